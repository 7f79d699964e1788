tulva_test(assistente_devolucao_test
           SOURCES AssistenteDevolucaoTest.cpp
           LIBS tulva_receivables_assistente tulva_receivables_liquidacao)
