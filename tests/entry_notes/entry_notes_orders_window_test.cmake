# The purchase-order links headless on real PostgreSQL through the detail window and its picker,
# seed ordens_compra_nota: typed orders checked by the lookup's rule, the link with its order's
# items and the header totals in one unit, a failing generation leaving nothing, the single-order
# parameter and the emission rule; the header's requester, commission and freight closings and
# physical reception with their refusals.
tulva_test(entry_notes_orders_window_test
           SOURCES ConsoleEntradaSupport.h JanelaItemEntradaSupport.h OrdensCompraJanelaTest.cpp VinculosCabecalhoJanelaTest.cpp
           LIBS tulva_entry_notes_items tulva_entry_notes_detail tulva_entry_notes_list)
