# The entry item's tax kernel as tables, without a database: the ICMS and the note's shares, the
# deferral edit, the exempted ICMS, the situation run over situation kinds and the callers' flags.
# The item form's field table (each field's pair, the boxes its change resets, its flags), the released
# boxes' routine, the CFOP, PIS/COFINS and quantity decisions of the field handlers.
# The rate differential and the DIFAL split with their roundings, the PIS/COFINS injunction deduction and
# the social-security withholding's rates, base and totals.
tulva_test(entry_notes_items_tax_rules_test
           SOURCES ImpostoItemEntradaTest.cpp DesoneracaoIcmsTest.cpp SituacaoTributariaItemTest.cpp CamposImpostoItemTest.cpp RegrasCamposItemTest.cpp DifalItemTest.cpp
           LIBS tulva_entry_notes_items)
