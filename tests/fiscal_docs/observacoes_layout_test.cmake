# The observation and number-check dialogs (their rules as tables, the dialogs on real widgets over
# real PostgreSQL) and the console's e-Doc printer preference on the console against the emission
# server's stand-in.
tulva_test(observacoes_layout_test
           SOURCES RegrasObservacaoTest.cpp ObservacaoDialogoTest.cpp PreferenciaImpressoraTest.cpp ObservacaoConsoleTest.cpp ImpressaoLayoutTest.cpp CadastroLayoutTest.cpp
                   FontesLayoutTest.cpp
           LIBS tulva_fiscal_docs_nfe tulva_fiscal_docs_printing tulva_host)
