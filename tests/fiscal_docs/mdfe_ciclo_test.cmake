# The MDF-e lifecycle headless on real PostgreSQL against the emission server's stand-in: send,
# consult, resolve, discard, cancellation, closing, the XML export and the status.
tulva_test(mdfe_ciclo_test SOURCES CicloMDFeTest.cpp LIBS tulva_fiscal_docs_mdfe tulva_host)
