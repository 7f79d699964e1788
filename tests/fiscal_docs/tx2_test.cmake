# The TX2 text: the row writer on real queries, the batch number, the technical responsible's hash.
tulva_test(tx2_test SOURCES EscritorTx2Test.cpp BlocosTx2Test.cpp TextoNFeTest.cpp LIBS tulva_fiscal_docs_text)
