# The console's print and preview: the rules' tables.
tulva_test(impressao_edoc_test
           SOURCES RegrasImpressaoTest.cpp
           LIBS tulva_fiscal_docs_printing)
