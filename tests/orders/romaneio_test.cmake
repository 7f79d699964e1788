# The romaneio on real PostgreSQL (seeds `pedidos` and `romaneios`): the offered lists of both
# windows, the romaneio list, assignment with the customer check, renumbering, moves, removal,
# deletion, the send and its reversal, cost object, routing, freight; the send's SEFAZ refusal
# and release; two sessions assigning one order to two romaneios; the order list's "&Gerar
# Romaneio" through the registered windows.
tulva_test(romaneio_test
           SOURCES PedidosSupport.h RomaneioPedidosTest.cpp RomaneioJanelaTest.cpp
           LIBS tulva_orders tulva_host)
