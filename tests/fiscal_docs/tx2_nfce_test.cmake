# The NFC-e text and the NF-e payment groups, against golden files and the published layout.
tulva_test(tx2_nfce_test SOURCES PagamentosNFeTest.cpp TextoNFCeTest.cpp LIBS tulva_fiscal_docs_text)
target_compile_definitions(tx2_nfce_test PRIVATE TULVA_GOLDEN_TX2="${CMAKE_CURRENT_SOURCE_DIR}/golden/tx2")
