# The romaneio rules as tables, without a database: marchant sorting of both windows, loading
# numbers (rules A and B, running numbers, the send's reversal), the routing guard, cost object,
# invoiced removal (the list's freight and overdue decisions: impressao_pedidos_test).
tulva_test(romaneio_regras_test
           SOURCES RegrasRomaneioTest.cpp
           LIBS tulva_orders)
