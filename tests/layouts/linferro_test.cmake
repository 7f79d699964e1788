# The Linferro and Urtanel forms on the invoiced-notes browser, headless on real PostgreSQL (seed
# notas_layout): golden pictures read back at the forms' positions, the sheets as a table of row
# counts with their carry lines, the titles, the forms' cases, the billing type's port and the
# recording of a printable preview.
tulva_test(linferro_test
           SOURCES LinferroTest.cpp
           LIBS tulva_layouts_outgoing_notes)
target_include_directories(linferro_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(linferro_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
