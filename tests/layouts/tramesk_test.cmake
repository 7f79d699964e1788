# The Tramesk form on the invoiced-notes browser, headless on real PostgreSQL (seed notas_layout):
# golden pictures read back at the form's positions, the pages as a table of row counts with their
# carry lines, the computed pauta, the billing type's port and the series the note is recorded with.
tulva_test(tramesk_test
           SOURCES TrameskTest.cpp
           LIBS tulva_layouts_outgoing_notes)
target_include_directories(tramesk_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(tramesk_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
