# The MDF-e e-mail re-send against the emission server's stand-in on real PostgreSQL.
tulva_test(email_mdfe_test SOURCES ReenvioEmailMDFeTest.cpp LIBS tulva_fiscal_docs_text tulva_host)
