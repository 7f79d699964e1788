# The console's boleto steps on real PostgreSQL: the boleto form by remittance type, the web
# service against its fake on 127.0.0.1, and the send's and the e-mail re-send's call points.
tulva_test(boletos_console_test
           SOURCES BoletosConsoleTest.cpp
           LIBS tulva_fiscal_docs_integrations tulva_fiscal_docs_nfe tulva_fiscal_docs_printing tulva_host)
