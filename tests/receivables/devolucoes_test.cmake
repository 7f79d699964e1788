tulva_test(devolucoes_test
           SOURCES TransferenciaCaixasTest.cpp
           LIBS tulva_receivables_devolucoes)
