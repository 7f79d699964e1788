# The entry item's import tab, additions, trip expenses and remittance note headless on real
# PostgreSQL over the seed importacao_despesas_item_entrada, through the detail window's item query
# and the real item window: the tab's fields and lookups, the import check and the additions after
# the item's normal save; the trip-expense selection (list, marks, total, search, "Gravar" in one
# unit, a failure leaving nothing, a deleted line freeing its expense); the remittance note's check.
tulva_test(entry_notes_import_expenses_test
           SOURCES ConsoleEntradaSupport.h JanelaItemEntradaSupport.h ImportacaoDespesasItemJanelaTest.cpp
           LIBS tulva_entry_notes_items tulva_entry_notes_detail tulva_entry_notes_list)
