# The fiscal documents' e-mail re-send against the emission server's stand-in on real PostgreSQL.
tulva_test(email_reenvio_test SOURCES ReenvioEmailTest.cpp LIBS tulva_fiscal_docs_text tulva_host)
