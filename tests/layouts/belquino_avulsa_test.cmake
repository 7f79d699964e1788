# Belquino's manual-note form, headless on real PostgreSQL (seeds notas_avulsas_leiaute and
# notas_avulsas_servicos): the sheet's bytes from the print folder read back line by line, a
# golden byte file, the carry lines, the numbering, a refused job.
tulva_test(belquino_avulsa_test
           SOURCES BelquinoAvulsaTest.cpp
           LIBS tulva_layouts_manual_notes)
target_compile_definitions(belquino_avulsa_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
