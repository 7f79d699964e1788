# The XML-document service's client against the emission server's stand-in (its destined-note
# mirror): envelopes against the goldens, the answer read field by field, the bound addresses,
# the WSDL, https with a verified peer and the failures.
tulva_test(entry_notes_xml_document_service_test
           SOURCES ServicoDocumentosXmlTest.cpp
           LIBS tulva_entry_notes_xml_document_service tulva_host)
target_compile_definitions(entry_notes_xml_document_service_test PRIVATE TULVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
