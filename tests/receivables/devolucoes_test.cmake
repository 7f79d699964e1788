tulva_test(devolucoes_test
           SOURCES TransferenciaCaixasTest.cpp InstrucaoTituloTest.cpp MotivoDevolucaoTest.cpp ExportacaoManualTest.cpp DetalhesDevolucaoTest.cpp ContextoDevolucaoTest.cpp
           LIBS tulva_receivables_devolucoes)
