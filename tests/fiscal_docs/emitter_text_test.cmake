# The outside emitter's NF-e text: its record layout over rows of real queries, and the generation
# run on real PostgreSQL over a test kind reading fixture rows.
tulva_test(emitter_text_test SOURCES LeiauteTextoNFeTest.cpp GeracaoTextoNFeTest.cpp LIBS tulva_fiscal_docs_emitter_text)
