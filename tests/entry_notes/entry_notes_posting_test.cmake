# The item post and the item deletes headless on real PostgreSQL over the seeds notas_entrada,
# itens_entrada and postagem_itens_entrada, through the detail window's item query and the real item window: the row, the
# automatic tax summary and the totals in one unit; a refusal and a failing regeneration writing
# nothing; a tick writing nothing; the selection deleted as one unit, a failure midway keeping it
# all; the last item's DIFAL titles, a paid one refusing; the order items generated on the items tab; a
# bulletin note's items by their bulletin's reasons; a freight note's distribution from its covered
# notes on the financial tab; the referenced-notes answer. The note's totals over totais_nota_entrada:
# the header's sums and weights, the assessments, the distribution check and the items'
# recalculation as one unit; the other taxes through their window (added, refused, changed, by the
# note's situation, a failing apply or regeneration). The linked records over vinculos_nota_entrada:
# the freight apportionment through its window (one note, the choice, refusals, the date question)
# and the equipment history (a charged asset taken, another refused); cattle and supply orders added
# and removed, a closed note's left alone; the order-history dialog. The related documents over
# relacionados_nota_entrada: the tab's rows, kind lock and rule, delete in one unit, freight footer,
# the unresolved import row, the pop-up's modify, a new row's split, the origin note.
tulva_test(entry_notes_posting_test
           SOURCES ConsoleEntradaSupport.h JanelaItemEntradaSupport.h PostagemItemJanelaTest.cpp TotaisNotaJanelaTest.cpp
                   OutraTributacaoJanelaTest.cpp VinculosNotaJanelaTest.cpp DocumentosRelacionadosJanelaTest.cpp
           LIBS tulva_entry_notes_items tulva_entry_notes_detail tulva_entry_notes_list)
