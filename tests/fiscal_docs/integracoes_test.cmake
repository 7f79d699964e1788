# The console's payment and logistics steps around the NF-e send and cancellation, on real
# PostgreSQL with a scripted double of the outside peers and the supplier-pay package's stand-in.
tulva_test(integracoes_test
           SOURCES IntegracoesConsoleTest.cpp
           LIBS tulva_fiscal_docs_integrations tulva_fiscal_docs_outputs tulva_fiscal_docs_nfe tulva_fiscal_docs_printing tulva_host)
