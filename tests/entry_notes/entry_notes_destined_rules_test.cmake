# The destined documents' commands as tables: the marked rows' kind, the key count, the event sent,
# the manifest answer's lines and the download's state.
tulva_test(entry_notes_destined_rules_test SOURCES RegrasDestinadasTest.cpp LIBS tulva_entry_notes_list)
