# The console's print and preview: the rules' tables, and the runs headless on real PostgreSQL
# against the emission server's stand-in, with the conference DANFE.
tulva_test(impressao_edoc_test
           SOURCES RegrasImpressaoTest.cpp ImpressaoEdocTest.cpp
           LIBS tulva_fiscal_docs_printing tulva_host)
