tulva_test(boleto_titulo_test
           SOURCES BoletoTituloTest.cpp
           LIBS tulva_receivables)
