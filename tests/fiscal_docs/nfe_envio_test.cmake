# The NF-e send and resolve: the mode tables and readers, the billing-date and ICMS-ST controls,
# and the send and resolve headless through the console on real PostgreSQL against the emission
# server's stand-in.
tulva_test(nfe_envio_test
           SOURCES ModosEmissaoTest.cpp EnvioNFeTest.cpp ControlesFaturamentoTest.cpp TermoCompromissoTest.cpp ModosConsoleTest.cpp
           LIBS tulva_fiscal_docs_nfe tulva_host)
