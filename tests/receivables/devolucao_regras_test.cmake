tulva_test(devolucao_regras_test
           SOURCES RegrasAssistenteDevolucaoTest.cpp RegrasPedidoDevolucaoTest.cpp
           LIBS tulva_receivables_devolucoes)
