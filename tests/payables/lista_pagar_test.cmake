tulva_test(lista_pagar_test
           SOURCES TF_Titulo_PagarTest.cpp
           LIBS tulva_payables_titles)
