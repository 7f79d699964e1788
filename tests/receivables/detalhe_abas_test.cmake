tulva_test(detalhe_abas_test
           SOURCES AbasDetalheTituloTest.cpp
           LIBS tulva_receivables)
