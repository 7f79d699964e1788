# The outgoing-note cycle and the Colbrente form on the invoiced-notes browser, headless on real
# PostgreSQL (seed notas_layout): golden pictures read back at the form's positions, the form's
# cases as a table, the cycle's edges (dialogs, preview, printed notes, form numbers, refusals).
tulva_test(colbrente_test
           SOURCES ColbrenteTest.cpp
           LIBS tulva_layouts_outgoing_notes)
target_include_directories(colbrente_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(colbrente_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
