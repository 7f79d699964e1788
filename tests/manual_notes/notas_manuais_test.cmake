# The manual-note list headless on real PostgreSQL (seed `notas_manuais`): situations and key 0,
# captions and colours, the derived columns, the row rule, the delete checks and the delete, the
# window's globals and parameters.
tulva_test(notas_manuais_test SOURCES NotaAvulsaTest.cpp LIBS tulva_manual_notes)
