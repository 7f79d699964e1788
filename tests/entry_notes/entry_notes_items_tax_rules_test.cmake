# The entry item's tax kernel as tables, without a database: the ICMS and the note's shares, the
# deferral edit, the exempted ICMS, the situation run over situation kinds and the callers' flags.
tulva_test(entry_notes_items_tax_rules_test
           SOURCES ImpostoItemEntradaTest.cpp DesoneracaoIcmsTest.cpp SituacaoTributariaItemTest.cpp
           LIBS tulva_entry_notes_items)
