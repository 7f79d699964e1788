# The entry item's stock room, direct application and cost distribution headless on real
# PostgreSQL over the seeds notas_entrada, itens_entrada and distribuicao_itens_entrada, through the
# detail window's item query and the real item window: the stock room's exit and lookup; direct
# application refused for a product and while lines exist, cleared with its lines in the item's
# save; the receptions' stock room for each material of the note; lines added, changed and deleted
# through the cost-object window, the balance, an orphan line, a trip expense freed, the commitment
# modes, the asset and order lookups against their checks; the pictures.
tulva_test(entry_notes_distribution_test
           SOURCES ConsoleEntradaSupport.h JanelaItemEntradaSupport.h DistribuicaoItemJanelaTest.cpp
           LIBS tulva_entry_notes_items tulva_entry_notes_detail tulva_entry_notes_list)
