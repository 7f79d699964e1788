# Outgoing invoicing: its rules' table, what printing a note records, and the three windows
# headless on real PostgreSQL (the console's list and hand-overs, the openers' checks, the print
# dispatch, a note's titles made and changed through the title detail, the freight button and its
# options opening the freight bill register of the romaneio).
tulva_test(faturamento_test
           SOURCES RegrasFaturamentoTest.cpp FaturamentoTest.cpp FreteNotaFaturadaTest.cpp
           LIBS tulva_invoicing tulva_host)
