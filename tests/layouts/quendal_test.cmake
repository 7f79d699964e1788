# Quendal's two forms on the invoiced-notes browser, headless on real PostgreSQL (seed
# notas_layout): golden pictures read back at the forms' positions, the forms' cases as a table,
# the one-job call's edges (dialogs, preview, two notes, the six-zero number).
tulva_test(quendal_test
           SOURCES QuendalTest.cpp NavegadorNotas.h
           LIBS tulva_layouts_outgoing_notes)
target_include_directories(quendal_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(quendal_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
