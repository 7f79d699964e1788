# A whole NF-e 4.00 import through the newest window on real PostgreSQL, the save's every phase
# its own: the items against the document's det, the purchase orders of the memo linked each once,
# a direct-application item's cost objects as distributed, the titles summing to the document's
# total with an advance attached, each title's cost split over the cost objects and its approval;
# the unattended Multi CT-e import of a CT-e 4.00 without window or box, a closing failure raising
# the wrapped inconsistency with the note kept once and the unattended flag cleared.
tulva_test(entry_notes_xml_import_whole_test
           SOURCES ImportacaoNfeCompletaTest.cpp MultiCteDesacompanhadaTest.cpp
           LIBS tulva_entry_notes_xml_import)
target_compile_definitions(entry_notes_xml_import_whole_test PRIVATE TULVA_XML_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/xml")
