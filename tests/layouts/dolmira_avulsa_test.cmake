# Dolmira's manual-note form, headless on real PostgreSQL (seed notas_avulsas_leiaute): a golden
# picture read back at the form's positions, the paging, observations, instalments, rates and
# numbering as tables.
tulva_test(dolmira_avulsa_test
           SOURCES DolmiraAvulsaTest.cpp
           LIBS tulva_layouts_manual_notes)
target_compile_definitions(dolmira_avulsa_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
