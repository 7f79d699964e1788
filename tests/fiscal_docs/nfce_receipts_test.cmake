# The point-of-sale receipt's readers and rules as tables.
tulva_test(nfce_receipts_test
           SOURCES LeiturasNFCeTest.cpp
           LIBS tulva_fiscal_docs_receipts)
