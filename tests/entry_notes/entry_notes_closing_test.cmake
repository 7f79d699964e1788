# The close and reopen command headless on real PostgreSQL through the detail window over the
# seeds notas_entrada, itens_entrada, postagem_itens_entrada, totais_nota_entrada and
# conferir_nota_entrada: closed to "F", "D" and "V" and reopened, a refusal, a failing save and webhook
# writing nothing, the "CO" manifest, other suppliers' receptions untouched, the lost update; the
# save closing through the checks; the divergences sent to analysis and brought back; the title
# approvals by the approval hierarchy; an import's refusal as an error and its savepoint.
tulva_test(entry_notes_closing_test
           SOURCES ConsoleEntradaSupport.h JanelaItemEntradaSupport.h ConferirNotaJanelaTest.cpp
           LIBS tulva_entry_notes_items tulva_entry_notes_detail tulva_entry_notes_list)
