# The entry item's import data as tables, without a database: the ten fields of the import check in
# their order with their messages, pages and controls; the transport-way and intermediation codes
# against the NF-e layout's enumerations; what the intermediation and the way show.
tulva_test(entry_notes_import_item_rules_test
           SOURCES ImportacaoItemTest.cpp
           LIBS tulva_entry_notes_items)
