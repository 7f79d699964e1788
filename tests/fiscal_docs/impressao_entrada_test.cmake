# The entry-note prints: their rules as tables, "Impressão" under each billing method, the
# destination company and its report, the materials receipt after the password confirmation, on
# a stand-in entry-note window over real PostgreSQL.
tulva_test(impressao_entrada_test
           SOURCES RegrasImpressaoEntradaTest.cpp ImpressaoEntradaTest.cpp
           LIBS tulva_fiscal_docs_entry_prints)
