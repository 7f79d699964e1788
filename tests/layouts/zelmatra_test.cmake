# The Zelmatra form on the invoiced-notes browser, headless on real PostgreSQL (seed notas_layout,
# company 1 made "OUTR"): golden pictures read back at the form's positions, its page breaks as a
# table of row counts, the index factor as a table of indexes, the rural property, the numbering
# before print, the declaration's settings, the cancelled Setup, the empty list, a failure.
tulva_test(zelmatra_test
           SOURCES ZelmatraTest.cpp
           LIBS tulva_layouts_outgoing_notes)
target_include_directories(zelmatra_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(zelmatra_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
