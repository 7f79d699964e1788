# Storing an entry note headless on real PostgreSQL over the seed notas_entrada: the console's
# record commands through the detail window (a new note's defaults, its save, reopening by the
# partner's kind, the delete refusal), the closed note's bulletin mark, the save checks against
# the stored rows of the seed notas_entrada_gravacao; the SEFAZ check of a new NF-e's key against the
# emission server's stand-in and the save refusing every result but the authorisation.
tulva_test(entry_notes_storing_test
           SOURCES ConsoleEntradaSupport.h GravacaoNotaEntradaTest.cpp
           LIBS tulva_entry_notes_detail tulva_entry_notes_list tulva_host)
