# The CT-e text: the state code and pre-send checks as tables, the text's blocks on real rows in
# its three layouts (golden/cte/) and the 4.00 text against the published layout.
tulva_test(cte_texto_test SOURCES RegrasTextoCTeTest.cpp TextoCTeTest.cpp LIBS tulva_fiscal_docs_text)
target_compile_definitions(cte_texto_test PRIVATE TULVA_GOLDEN_TX2="${CMAKE_CURRENT_SOURCE_DIR}/golden/cte")
