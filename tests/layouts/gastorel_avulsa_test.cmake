# Gastorel's manual-note form of goods and services, headless on real PostgreSQL (seeds
# notas_avulsas_leiaute and notas_avulsas_servicos): golden pictures read back at the form's
# positions, its cases as tables.
tulva_test(gastorel_avulsa_test
           SOURCES GastorelAvulsaTest.cpp
           LIBS tulva_layouts_manual_notes)
target_compile_definitions(gastorel_avulsa_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
