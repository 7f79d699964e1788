# The older import forms' average-cost refresh headless on real PostgreSQL: the NF-e 3.10 and 2.00
# fixtures fetched by key from the emission server's stand-in through the dialog the console made,
# saved in their forms, the credited items' unit costs recomputed through the real detail and item
# windows (inside the unit, and after the commit), an import without credits untouched, a refresh
# failing in the middle form leaving no note.
tulva_test(entry_notes_xml_import_average_cost_test
           SOURCES CustoMedioImportacaoTest.cpp
           LIBS tulva_entry_notes_xml_import tulva_entry_notes_items tulva_entry_notes_detail tulva_entry_notes_list tulva_host)
target_compile_definitions(entry_notes_xml_import_average_cost_test PRIVATE TULVA_XML_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/xml")
