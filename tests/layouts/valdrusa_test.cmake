# The Valdrusa forms on the invoiced-notes browser, headless on real PostgreSQL (seed
# notas_valdrusa over notas_layout, romaneio 652): golden pictures read back at the form's positions, the form's
# cases as a table, the numbering before print, the empty and the refused lists.
tulva_test(valdrusa_test
           SOURCES ValdrusaTest.cpp
           LIBS tulva_layouts_outgoing_notes)
target_include_directories(valdrusa_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(valdrusa_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
