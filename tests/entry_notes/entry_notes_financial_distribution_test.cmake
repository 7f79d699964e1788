# The note's financial distribution headless on real PostgreSQL through the detail window and its
# cost window over the seeds notas_entrada, itens_entrada and financeiro_nota_entrada.
tulva_test(entry_notes_financial_distribution_test
           SOURCES ConsoleEntradaSupport.h JanelaItemEntradaSupport.h DistribuicaoFinanceiraJanelaTest.cpp
           LIBS tulva_entry_notes_items tulva_entry_notes_detail tulva_entry_notes_list)
