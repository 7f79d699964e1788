# The Multi CT-e import through the real import engine on real PostgreSQL over the seed
# importacao_xml: a CT-e 3.00 and a 4.00 saved unattended by the newest form with the row's
# emission day as the entry date, refusals by schema and well-formedness storing nothing, a retry
# refused by the save's key guard, the settings of a branch whose account is its head office's.
tulva_test(entry_notes_multicte_import_test
           SOURCES ImportacaoMultiCteMotorTest.cpp
           LIBS tulva_entry_notes_list tulva_entry_notes_xml_import)
target_compile_definitions(entry_notes_multicte_import_test PRIVATE TULVA_XML_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/xml")
