# Coribanta's form on the invoiced-notes browser, headless on real PostgreSQL (seed
# notas_layout): its golden picture read back at the form's positions, the form's cases as a table,
# the one-job call's edges (three notes from the browser's number, a reprint, a failure on the
# second note, the dialog).
tulva_test(coribanta_test
           SOURCES CoribantaTest.cpp NavegadorNotas.h
           LIBS tulva_layouts_outgoing_notes)
target_include_directories(coribanta_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(coribanta_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
