# The Sambiras firm's Massaranduba plant's manual-note form, headless on real PostgreSQL (seeds
# notas_avulsas_leiaute and notas_avulsas_servicos): the golden picture of two sheets read back at
# the form's positions, its cases as a table.
tulva_test(sambiras_avulsa_test
           SOURCES SambirasAvulsaTest.cpp
           LIBS tulva_layouts_manual_notes)
target_compile_definitions(sambiras_avulsa_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
