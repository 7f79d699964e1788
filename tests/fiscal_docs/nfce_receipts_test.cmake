# The point-of-sale receipt: its readers' tables, and its public operations on real PostgreSQL
# against the emission server's stand-in (and a second instance as the PDV's SAT).
tulva_test(nfce_receipts_test
           SOURCES LeiturasNFCeTest.cpp LeiturasSATTest.cpp NFCeEdocTest.cpp CFeSATTest.cpp
           LIBS tulva_fiscal_docs_receipts tulva_host)
target_compile_definitions(nfce_receipts_test PRIVATE TULVA_GOLDEN_TX2="${CMAKE_CURRENT_SOURCE_DIR}/golden/tx2")
