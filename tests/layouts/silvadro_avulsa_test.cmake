# The Silvadro routine's one-page manual-note forms (Silvadro, Pexinda, Fulvaro), headless on real
# PostgreSQL (seeds notas_avulsas_leiaute and notas_avulsas_servicos): golden pictures read back
# at the forms' positions, their cases as tables, the hand-over of company 3 to Pomtera's form.
tulva_test(silvadro_avulsa_test
           SOURCES SilvadroAvulsaTest.cpp
           LIBS tulva_layouts_manual_notes)
target_compile_definitions(silvadro_avulsa_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
