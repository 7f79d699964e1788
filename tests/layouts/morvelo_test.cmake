# Morvelo's form on the invoiced-notes browser, headless on real PostgreSQL (seed notas_layout):
# the golden picture read back at the form's positions, the form's cases as a table (the exit
# mark, the IPI columns, the discount block and the observations under many items, the ICMS
# block's freight rows and the transport service, the retained ICMS, the fixed texts), the one
# job of several notes, the dialog and an empty selection.
tulva_test(morvelo_test
           SOURCES MorveloTest.cpp NavegadorNotas.h
           LIBS tulva_layouts_outgoing_notes)
target_include_directories(morvelo_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(morvelo_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
