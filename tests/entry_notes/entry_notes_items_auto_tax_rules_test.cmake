# The entry item's automatic taxes as tables, without a database: whether they apply (return
# category, configuration, the entry day against the start day), the tax controls' table, the three
# rules' positions with their fields, the given values, the credit flags and the blocks' messages.
tulva_test(entry_notes_items_auto_tax_rules_test
           SOURCES ImpostoAutomaticoItemTest.cpp
           LIBS tulva_entry_notes_items)
