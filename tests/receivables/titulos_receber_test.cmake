tulva_test(titulos_receber_test
           SOURCES ConsultaTitulosReceberTest.cpp
           LIBS tulva_receivables tulva_boleto_issuing)
