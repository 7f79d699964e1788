# The import save's entry-item values without a database: credits by the situations, the completed
# bases, a CT-e's bases by the note total and the recomputed IPI, PIS and COFINS.
tulva_test(entry_notes_xml_import_item_values_test
           SOURCES ValoresItemImportacaoTest.cpp
           LIBS tulva_entry_notes_xml_import)
