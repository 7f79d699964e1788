# The manual-note list's rules as tables, no database: the situations' order and codes, the box a
# row is drawn in, the row rule, the colour names.
tulva_test(notas_manuais_regras_test SOURCES RegrasNotaAvulsaTest.cpp LIBS tulva_manual_notes)
