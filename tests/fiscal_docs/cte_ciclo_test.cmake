# The CT-e lifecycle: its rules as tables, and send, consult, resolve, discard, cancellation, XML
# and status headless on real PostgreSQL against the emission server's stand-in.
tulva_test(cte_ciclo_test SOURCES RegrasCTeTest.cpp CicloCTeTest.cpp LIBS tulva_fiscal_docs_cte tulva_host)
