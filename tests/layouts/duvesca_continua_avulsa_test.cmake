# Duvesca's continuous manual-note forms (continuous, Iguatemi, Jiparana), headless on real
# PostgreSQL (seed notas_avulsas_leiaute): golden pictures of two-form notes read back at the
# forms' positions, the body, carry-over and lower blocks' cases as tables, the hand-over.
tulva_test(duvesca_continua_avulsa_test
           SOURCES DuvescaContinuaAvulsaTest.cpp
           LIBS tulva_layouts_manual_notes)
target_compile_definitions(duvesca_continua_avulsa_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
