# The XML import dialog: its rules as tables (version, generation, the service's exception, the
# character table, the server address, the folder's choice), and the dialog headless on real
# PostgreSQL against the emission server's stand-in (host::ServicoEmissaoLocal) and a TLS fake;
# the DANFE of the import forms.
tulva_test(entry_notes_xml_dialog_test
           SOURCES RegrasDadosXmlTest.cpp DadosXmlTest.cpp
           LIBS tulva_entry_notes_xml_import tulva_fiscal_docs_lookups tulva_host)
target_compile_definitions(entry_notes_xml_dialog_test PRIVATE TULVA_XML_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/xml")
