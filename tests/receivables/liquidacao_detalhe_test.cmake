tulva_test(liquidacao_detalhe_test
           SOURCES RecebimentoDetalheTest.cpp
           LIBS tulva_receivables_liquidacao)
