# The outside emitter's NF-e text: its record layout over rows of real queries, the generation
# run on real PostgreSQL over a test kind reading fixture rows, and the system's kinds over the
# seeds' notes against their golden files (golden/emissor/).
tulva_test(emitter_text_test SOURCES LeiauteTextoNFeTest.cpp GeracaoTextoNFeTest.cpp TextoEmissorFaturamentoTest.cpp
           LIBS tulva_fiscal_docs_emitter_text)
target_compile_definitions(emitter_text_test PRIVATE TULVA_EMISSOR_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden/emissor")
