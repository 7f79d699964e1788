# The console's MDF-e tab on real PostgreSQL and real widgets (offscreen) against the emission
# server's stand-in: the entry, the selection buttons, the mode combo, send and closing through
# the buttons; picture docs/edoc/mdfe.png.
tulva_test(mdfe_console_test SOURCES ConsoleMDFeTest.cpp LIBS tulva_fiscal_docs_mdfe tulva_fiscal_docs_printing tulva_host)
