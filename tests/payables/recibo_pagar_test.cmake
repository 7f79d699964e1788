tulva_test(recibo_pagar_test
           SOURCES RegrasReciboPagarTest.cpp ReciboPagarTest.cpp
           LIBS tulva_payables_titles)
