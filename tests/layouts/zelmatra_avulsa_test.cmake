# Zelmatra's manual-note forms, headless on real PostgreSQL (seed notas_avulsas_leiaute): golden
# pictures read back at the forms' positions; the numbering, paging, observations, titles and the
# packaging declaration as tables.
tulva_test(zelmatra_avulsa_test
           SOURCES ZelmatraAvulsaTest.cpp
           LIBS tulva_layouts_manual_notes)
target_compile_definitions(zelmatra_avulsa_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
