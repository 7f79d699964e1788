# The divergences of an entry note: the validation's situation, the workflow's view and lock and
# each control's state under it as tables; headless on real PostgreSQL through the detail window
# opened from the real console (the situation after validation and the list shown, settling by
# the session's user and by a supervisor, a wrong password and a user without permission refused,
# a workflow request and its lock, reopening); the justification dialog, the divergence list and
# the advance titles tied all or none.
tulva_test(entry_notes_divergences_test
           SOURCES ConsoleEntradaSupport.h DivergenciasNotaEntradaTest.cpp
           LIBS tulva_entry_notes_detail tulva_entry_notes_list)
