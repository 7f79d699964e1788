# The entry note's payables group: the three commands' rules on a move in the list and by the
# category, the withheld taxes' warning with one and two types, the payment protocol's number
# formats (tables, no database).
tulva_test(entry_notes_payables_test
           SOURCES TitulosPagarDetalheTest.cpp
           LIBS tulva_entry_notes_detail)
