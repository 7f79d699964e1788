# The Dolmira form on the invoiced-notes browser, headless on real PostgreSQL (seed notas_layout,
# company 1 made "OUTR"): golden pictures read back at the form's positions, its page breaks as a
# table of row counts, titles, rates and numbers, the cancelled Setup, the empty list, a failure.
tulva_test(dolmira_test
           SOURCES DolmiraTest.cpp
           LIBS tulva_layouts_outgoing_notes)
target_include_directories(dolmira_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(dolmira_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
