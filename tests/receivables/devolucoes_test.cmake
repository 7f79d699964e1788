tulva_test(devolucoes_test
           SOURCES TransferenciaCaixasTest.cpp MotivoDevolucaoTest.cpp
           LIBS tulva_receivables_devolucoes)
