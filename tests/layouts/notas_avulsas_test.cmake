# The manual-note layouts on their frame, headless on real PostgreSQL (seed notas_avulsas_leiaute):
# golden pictures read back at the forms' positions, the forms' cases as tables, the numbering and
# the marking in the job's unit (and under the Itajai form's program tag), two sessions printing at
# once, the hand-over by company, the notes left out named.
tulva_test(notas_avulsas_test
           SOURCES NotasAvulsasTest.cpp
           LIBS tulva_layouts_manual_notes)
target_compile_definitions(notas_avulsas_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
