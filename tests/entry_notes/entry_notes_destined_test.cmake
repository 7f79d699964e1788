# The destined documents' commands headless on real PostgreSQL over the seeds notas_entrada and
# destinadas_nota_entrada: the manifest of NF-e and CT-e keys, each answer, a lost connection mid-run.
tulva_test(entry_notes_destined_test SOURCES DestinadasTest.cpp LIBS tulva_entry_notes_list)
