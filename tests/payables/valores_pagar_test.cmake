tulva_test(valores_pagar_test
           SOURCES ValoresTituloPagarTest.cpp
           LIBS tulva_payables_detail tulva_payables_titles)
