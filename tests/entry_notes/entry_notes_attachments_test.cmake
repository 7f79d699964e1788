# The attachments, invoices and plain-box documents of an entry note headless on real PostgreSQL
# through the detail window over the seeds notas_entrada, itens_entrada and anexos_nota_entrada:
# attachments added with their bytes in one unit (a file gone before the save writing nothing),
# changed without a new file, deleted, opened through the tests' opener (a PDF opened, a script
# only saved, a title's attachment), the buttons of a closed note; invoices added through their
# lookup, a duplicate removed with its warning, deleted; the documents window relating an entry
# note and a romaneio's outgoing notes, its refusals and the company rule of its lookups.
tulva_test(entry_notes_attachments_test
           SOURCES ConsoleEntradaSupport.h JanelaItemEntradaSupport.h AnexosNotaEntradaJanelaTest.cpp
           LIBS tulva_entry_notes_items tulva_entry_notes_detail tulva_entry_notes_list)
