# The referenced-documents window headless on real PostgreSQL over the detail window, seeds
# notas_entrada, itens_entrada and referenciados_nota_entrada.
tulva_test(entry_notes_referenced_documents_test
           SOURCES ConsoleEntradaSupport.h JanelaItemEntradaSupport.h DocumentosReferenciadosJanelaTest.cpp
           LIBS tulva_entry_notes_items tulva_entry_notes_detail tulva_entry_notes_list)
