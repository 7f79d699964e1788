# The observation and number-check dialogs (their rules as tables, the dialogs on real widgets over
# real PostgreSQL) and the console's e-Doc printer preference.
tulva_test(observacoes_layout_test
           SOURCES RegrasObservacaoTest.cpp ObservacaoDialogoTest.cpp
           LIBS tulva_fiscal_docs_dialogs tulva_host)
