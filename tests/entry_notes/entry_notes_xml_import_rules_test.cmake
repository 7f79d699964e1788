# The supplier-document import's item rules without a database: the item dataset's field pipeline
# (its order, a refusal keeping the old value, a change handler's error after the store) and the
# mapping's values (net value, IPI addition, PIS/COFINS recomputation, keys, the freight row), an
# order line's year and number, the charge value of a share and the save's distribution check; the
# payable titles of the document (duplicates, carrier plan, invoice, advances), the category's panels
# and the automatic-tax and financial-return dates; the save's checks, the merge of the item rows and the
# remembered mappings' keys; a referenced entry note item's share of a CT-e's freight.
tulva_test(entry_notes_xml_import_rules_test
           SOURCES RegrasItensImportacaoTest.cpp TitulosImportacaoTest.cpp RegrasGravacaoImportacaoTest.cpp FreteCteTest.cpp
           LIBS tulva_entry_notes_xml_import)
