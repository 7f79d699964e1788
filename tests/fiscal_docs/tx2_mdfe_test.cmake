# The MDF-e text: its groups on real rows against golden/mdfe/, read back by field and checked
# against the published MDF-e layouts.
tulva_test(tx2_mdfe_test SOURCES TextoMDFeTest.cpp LIBS tulva_fiscal_docs_text)
target_compile_definitions(tx2_mdfe_test PRIVATE TULVA_GOLDEN_TX2="${CMAKE_CURRENT_SOURCE_DIR}/golden/mdfe")
