tulva_test(liquidacao_dialogos_test
           SOURCES LeitorChequeTest.cpp
           LIBS tulva_receivables_liquidacao)
