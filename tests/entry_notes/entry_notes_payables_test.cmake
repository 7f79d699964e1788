# The entry note's payables group: the three commands' rules on a move in the list and by the
# category, the withheld taxes' warning with one and two types, the payment protocol's number
# formats (tables, no database); headless on real PostgreSQL through the detail window over the
# seeds notas_entrada, itens_entrada and titulos_pagar_nota_entrada: both kinds of payables, the
# commands through the scrolls, a payable of a forbidden company refused; with the seed
# contrato_boletim_nota_entrada the expense contract's instalment, the sales-commission closing and
# the return bulletins' link and unlink; over titulos_frete_nota_entrada with the real payables
# windows: the carrier's instalments in one unit, a prepared title (saved at once under
# insere_titulo_automatico_nf, with the bulletins' due date and discount), modify, delete and unlink.
tulva_test(entry_notes_payables_test
           SOURCES JanelaItemEntradaSupport.h TitulosPagarDetalheTest.cpp TitulosPagarJanelaTest.cpp ProtocoloPagamentoTest.cpp
                   ContratoBoletimJanelaTest.cpp TitulosFreteJanelaTest.cpp
           LIBS tulva_entry_notes_items tulva_entry_notes_detail tulva_entry_notes_list tulva_payables_detail)
