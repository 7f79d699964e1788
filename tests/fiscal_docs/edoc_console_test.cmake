# The document manager console: its rules' tables, the cancellation guards on small fixtures, and
# the window headless on real PostgreSQL against the emission server's stand-in.
tulva_test(edoc_console_test
           SOURCES RegrasConsoleTest.cpp GuardasCancelamentoTest.cpp ConsoleEdocTest.cpp
           LIBS tulva_fiscal_docs_console tulva_host)
