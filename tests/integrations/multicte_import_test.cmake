# The transport-management console's CT-e import pass through the real supplier-document import
# on real PostgreSQL, over the import tests' seed and session (tests/entry_notes/).
tulva_test(multicte_import_test SOURCES ImportacaoCTeMultiCTeTest.cpp
           LIBS tulva_integrations_tms_console tulva_entry_notes_list tulva_entry_notes_xml_import)
target_include_directories(multicte_import_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/entry_notes)
target_compile_definitions(multicte_import_test PRIVATE TULVA_XML_FIXTURES="${PROJECT_SOURCE_DIR}/tests/entry_notes/fixtures/xml")
