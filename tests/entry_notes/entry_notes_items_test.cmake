# The entry-item window headless on real PostgreSQL, opened through the base's record operations on
# the detail window's item query over the seeds notas_entrada and itens_entrada: each opening case
# (new, edit, closed, cancelled, imported, value-less, origin "R", the 5860 layout) with its height
# and place, the state loaded from the row, the note-discount edit; Save, New and Exit, the close's
# checks and question, the batch proposal, the fuel columns; the material by code, by lookup and by
# the supplier's code, the unit value's exit; the window's pictures. The item's tax checks against
# the fiscal tables, the DIFAL form over its ranks, the DIFAL functions and ROUND on halves. The tax and
# value fields over the seed campos_item_entrada: the CFOP, the ICMS fields, the PIS/COFINS situation and
# credit rate, the quantities, the released boxes, the IPI situation, the IVA fields; the tax tabs' pictures.
# The rate differential through the database functions, "Calcular" over both forms, the missing-rate
# warning and a closed note, the injunction's PIS/COFINS deduction by the company's flags; the
# rate-differential group's controls by CFOP type, the internal rate's and the base's exits, the base's
# box, nothing on a closed or cancelled note, the DIFAL tab's focus and the poverty fund's exit; the
# social-security withholding through its procedure, a released principal and the totals, the tax type by
# the supplier's regime and the category, the base the box proposes. The batch tab over the seed
# lotes_itens_entrada: the grid with the transferred batches, the total, add, change and delete. The CIAP
# instalments generated, checked and cleared. The existing asset chosen, the apportionment table applied
# in the item's save unit, the code row's panels, a "T" item's stored instalment count on opening. The asset tab over the seed bens_itens_entrada: a new item's
# assets made in its post (a taken initial code renumbered), a later refusal leaving none, operation "T"
# rewriting its asset with series and plates stored at once, "R" touching none, the locations' footer
# check, two sessions from one taken code getting two codes.
tulva_test(entry_notes_items_test
           SOURCES ConsoleEntradaSupport.h JanelaItemEntradaSupport.h JanelaItemEntradaTest.cpp SituacaoItemJanelaTest.cpp CamposItemJanelaTest.cpp ChecagemImpostoItemBancoTest.cpp DifalItemJanelaTest.cpp RetencaoItemJanelaTest.cpp
                   LoteItemJanelaTest.cpp CiapItemJanelaTest.cpp BemExistenteItemJanelaTest.cpp PatrimonioItemJanelaTest.cpp
           LIBS tulva_entry_notes_items tulva_entry_notes_detail tulva_entry_notes_list)
