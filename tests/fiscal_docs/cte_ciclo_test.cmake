# The CT-e lifecycle: its rules as tables, send, consult, resolve, discard, cancellation, XML and
# status headless on real PostgreSQL against the emission server's stand-in, and the console's
# CT-e tab (picture docs/edoc/cte.png); the cargo-insurance registration against a fake insurer.
tulva_test(cte_ciclo_test SOURCES RegrasCTeTest.cpp CicloCTeTest.cpp AbaCTeTest.cpp AverbacaoSeguroTest.cpp LIBS tulva_fiscal_docs_cte tulva_fiscal_docs_printing tulva_host)
