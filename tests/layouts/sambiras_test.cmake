# Sambiras' service note on a stand-in of the manual-note form, headless on real PostgreSQL (seed
# notas_layout's manual notes): its golden picture read back at the form's positions, the form's
# cases as a table, the job's edges through the export's body and the host's printer.
tulva_test(sambiras_test
           SOURCES SambirasTest.cpp
           LIBS tulva_layouts_outgoing_notes)
target_compile_definitions(sambiras_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
