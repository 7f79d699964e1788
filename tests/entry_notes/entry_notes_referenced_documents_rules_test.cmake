# The referenced-documents row's check before its post as one table by page, without a database:
# the refusals with their text, page and control, the completed row, a romaneio's rows, the
# apportionment limit to the cent, the producer NF-e key's CNPJ part before the key.
tulva_test(entry_notes_referenced_documents_rules_test
           SOURCES DocumentosReferenciadosRegrasTest.cpp
           LIBS tulva_entry_notes_subforms)
