# The purchase orders of an entry note: the index factor, the header totals of the linked orders
# and the emission check as tables; on real PostgreSQL the supplier family over a table of
# suppliers, the eligible orders the picker offers and accepts, the link row's lookup, the totals'
# statement and the generation of one order's items.
tulva_test(entry_notes_orders_test
           SOURCES OrdensCompraNotaTest.cpp
           LIBS tulva_entry_notes_base)
