# The import save's entry items and cost objects through the newest window on real PostgreSQL:
# an NF-e's items against its det values with their credits, bases and credit codes, the cost
# objects with the stock-room fallback, a CT-e's bases by the note total, the unattended Multi
# CT-e distribution row, refused rows leaving the database as it was.
tulva_test(entry_notes_xml_import_items_test
           SOURCES GravacaoItensImportacaoTest.cpp
           LIBS tulva_entry_notes_xml_import)
target_compile_definitions(entry_notes_xml_import_items_test PRIVATE TULVA_XML_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/xml")
