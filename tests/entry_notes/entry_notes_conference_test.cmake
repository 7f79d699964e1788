# The detail window's conference tab: its rules as tables (the console's pages, the pending-only
# filter, the analysis caption, the drawing of obligatory divergences and of a weight lost), and
# the real window headless on real PostgreSQL over the seeds notas_entrada and
# conferencia_nota_entrada: each page's rows, their colours, the page changes and the pictures.
tulva_test(entry_notes_conference_test
           SOURCES ConsoleEntradaSupport.h ConferenciaDetalheTest.cpp ConferenciaJanelaTest.cpp
           LIBS tulva_entry_notes_detail tulva_entry_notes_list)
