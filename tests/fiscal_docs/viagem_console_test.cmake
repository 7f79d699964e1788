# The console's trip tab on real PostgreSQL (seeds cte_tx2 and cte_viagem): trip and romaneio
# modes, the MDF-e tab they show, the button states by species and the undo of invoicing both
# ways (picture docs/edoc/viagem.png).
tulva_test(viagem_console_test SOURCES AbaViagemTest.cpp LIBS tulva_fiscal_docs_cte tulva_host)
