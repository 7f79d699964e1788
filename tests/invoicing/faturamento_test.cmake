# Outgoing invoicing: its rules' table, what printing a note records, and the three windows
# headless on real PostgreSQL (the console's list and hand-overs, the openers' checks, the print
# dispatch, a note's titles made and changed through the title detail).
tulva_test(faturamento_test
           SOURCES RegrasFaturamentoTest.cpp FaturamentoTest.cpp
           LIBS tulva_invoicing)
