# The entry item's automatic taxes in the item window headless on real PostgreSQL, over the seeds
# notas_entrada, itens_entrada and impostos_automaticos_item: a material entered with its three
# rules found (given values locked, empty ones editable, the credit flags), with the ICMS rule
# missing (the dialog, every tax field cleared and locked), before the start day and on a return
# category (nothing applied), a block that fails with its message; the rule-not-found dialog; the
# asset and material lookups; the processes window over the company's and its head office's processes;
# the "Previdência" tab over the seed retencao_item_entrada (PrevidenciaItemJanelaTest.cpp: the box
# switching the tab, the tax and service types' lookups, the processes opened after the item's save).
tulva_test(entry_notes_items_auto_tax_test
           SOURCES ConsoleEntradaSupport.h JanelaItemEntradaSupport.h ImpostoAutomaticoJanelaTest.cpp PrevidenciaItemJanelaTest.cpp
           LIBS tulva_entry_notes_items tulva_entry_notes_detail tulva_entry_notes_list)
