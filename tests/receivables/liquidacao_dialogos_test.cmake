tulva_test(liquidacao_dialogos_test
           SOURCES LeitorChequeTest.cpp PostagensLiquidacaoTest.cpp DialogosLiquidacaoTest.cpp
           LIBS tulva_receivables_liquidacao)
