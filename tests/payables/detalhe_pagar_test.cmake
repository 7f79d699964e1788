tulva_test(detalhe_pagar_test
           SOURCES TF_Titulo_Pagar_DetalheTest.cpp
           LIBS tulva_payables_detail)
