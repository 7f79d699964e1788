tulva_test(detalhe_titulo_test
           SOURCES TF_Titulo_Receber_Novo_DetalheTest.cpp
           LIBS tulva_receivables)
