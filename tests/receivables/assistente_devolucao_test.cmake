tulva_test(assistente_devolucao_test
           SOURCES AssistenteDevolucaoTest.cpp AssistenteDevolucaoPassosTest.cpp
           LIBS tulva_receivables_assistente tulva_receivables_liquidacao tulva_receivables)
