# The import's hand-over to the entry-note windows headless on real PostgreSQL: the NF-e 4.00
# fixture fetched by key from the emission server's stand-in through the dialog the console made,
# saved in the real import form, closed by the detail's close command, the console's list on the
# note with every situation and the detail opened on it; a refused close marking the note as
# imported with inconsistencies; a failed hand-over leaving one note and the form saving no more;
# a destined NF-e generated from the console through base/'s import slot handed over alike; an
# NF-e 3.10 saved in the middle form handed over open.
tulva_test(entry_notes_xml_import_handover_test
           SOURCES EntregaNotaImportadaTest.cpp
           LIBS tulva_entry_notes_xml_import tulva_entry_notes_items tulva_entry_notes_detail tulva_entry_notes_list tulva_host)
target_compile_definitions(entry_notes_xml_import_handover_test PRIVATE TULVA_XML_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/xml")
