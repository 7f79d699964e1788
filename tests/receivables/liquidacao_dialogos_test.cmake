tulva_test(liquidacao_dialogos_test
           SOURCES LeitorChequeTest.cpp PostagensLiquidacaoTest.cpp
           LIBS tulva_receivables_liquidacao)
