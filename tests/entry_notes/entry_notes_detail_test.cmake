# The entry-note detail window headless on real PostgreSQL, opened from the real console over the
# seed notas_entrada: each situation's controls and close command, an imported note, the identity
# fields with items and payables, the commit hook over a scripted double of the outside peers
# (an answer other than "OK", no answer in time, "OK"), the two closing questions, the F3 keys and
# the lower panel.
tulva_test(entry_notes_detail_test
           SOURCES ConsoleEntradaSupport.h DetalheEntradaTest.cpp
           LIBS tulva_entry_notes_detail tulva_entry_notes_list)
