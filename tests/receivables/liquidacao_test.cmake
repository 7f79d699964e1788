tulva_test(liquidacao_test
           SOURCES RecebimentoTituloTest.cpp
           LIBS tulva_receivables_liquidacao)
