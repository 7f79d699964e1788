# The emission-server client: its readers' tables, and the client on real PostgreSQL against the
# server's stand-in (host::ServicoEmissaoLocal) and a TLS fake.
tulva_test(edoc_cliente_test
           SOURCES LeiturasTest.cpp ClienteEdocTest.cpp
           LIBS tulva_fiscal_docs_console tulva_host)
