# The point-of-sale receipt: its readers' tables, and its public operations on real PostgreSQL
# against the emission server's stand-in.
tulva_test(nfce_receipts_test
           SOURCES LeiturasNFCeTest.cpp LeiturasSATTest.cpp NFCeEdocTest.cpp
           LIBS tulva_fiscal_docs_receipts tulva_host)
