# The Quiravel form on the invoiced-notes browser, headless on real PostgreSQL (seed notas_layout):
# golden pictures read back at the form's positions, its continuation pages as a table of row
# counts, the dialog asked once, the body observation's lines, the customer without a state, the
# carrier's document and the recording with the parameters' series.
tulva_test(quiravel_test
           SOURCES QuiravelTest.cpp
           LIBS tulva_layouts_outgoing_notes)
target_include_directories(quiravel_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(quiravel_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
