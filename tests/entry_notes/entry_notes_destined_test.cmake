# The destined documents' commands headless on real PostgreSQL over the seeds notas_entrada and
# destinadas_nota_entrada: the manifest of NF-e and CT-e keys, each answer, the forced download in
# each state, a lost connection mid-run; the manual load against the emission server's stand-in; the
# manifest dialog and the history window. Pictures into TULVA_SCREENSHOT_DIR (docs/entry_notes/).
tulva_test(entry_notes_destined_test SOURCES ConsoleEntradaSupport.h DestinadasTest.cpp CargaXmlManualTest.cpp JanelasDestinadasTest.cpp ComandosDestinadasTest.cpp LIBS tulva_entry_notes_list tulva_host)
