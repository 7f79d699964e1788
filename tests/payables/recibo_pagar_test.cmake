tulva_test(recibo_pagar_test
           SOURCES RegrasReciboPagarTest.cpp
           LIBS tulva_payables_titles)
