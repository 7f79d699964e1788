# The TX2 text: the row writer on real queries, the batch number, the technical responsible's hash,
# the NF-e blocks and their golden texts (golden/tx2/).
tulva_test(tx2_test SOURCES EscritorTx2Test.cpp BlocosTx2Test.cpp TextoNFeTest.cpp TextoNFeGoldenTest.cpp
           LIBS tulva_fiscal_docs_text)
target_compile_definitions(tx2_test PRIVATE TULVA_TX2_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden/tx2")
