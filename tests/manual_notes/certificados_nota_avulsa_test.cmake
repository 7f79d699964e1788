# The certificate and transit-guide form headless on real PostgreSQL (seed `notas_manuais`, its
# printed note 10815), reached from the list's "e&Doc" and the console's "Certificados", through
# the layouts of a test export table: the company's defaults and SIF, preview then print, the
# DIVERSOS decision kept, the sinop report, the guides' geometry and the edible check by the
# note's key, a note not issued, a layout not configured, not exported or of another kind, a
# raising layout; the five totals blocks' golden pictures (golden/) read back by their positions.
tulva_test(certificados_nota_avulsa_test SOURCES CertificadoNotaAvulsaTest.cpp
           LIBS tulva_manual_notes)
target_compile_definitions(certificados_nota_avulsa_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
