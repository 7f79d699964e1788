# Tramesk's manual-note forms (the main form, its company-6 form and TrameskCP), headless on real
# PostgreSQL (seed notas_avulsas_leiaute): golden pictures of two-sheet notes read back at the
# forms' positions, the paging, item-line, lower-block and due-date cases as tables, the hand-over.
tulva_test(tramesk_avulsa_test
           SOURCES TrameskAvulsaTest.cpp
           LIBS tulva_layouts_manual_notes)
target_compile_definitions(tramesk_avulsa_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
