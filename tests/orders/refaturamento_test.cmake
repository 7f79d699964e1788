# Re-invoicing a return bulletin's goods on real PostgreSQL (seeds `pedidos`,
# `pedidos_refaturamento`): what is left to re-invoice per product and destination, the
# romaneio reused or made from the loading data, the link and the order's assignment as one unit,
# the undo, two sessions adding one bulletin product to two orders (the remainder once); the
# composition of an item, adding the bulletin's products (a credit refusal half-way, a refused
# romaneio), the return note, the re-delivery history and the bulletin-mode close through the
# order detail.
tulva_test(refaturamento_test
           SOURCES RefaturamentoSupport.h PedidosSupport.h RefaturamentoTest.cpp ComposicaoTest.cpp DevolucaoReentregaTest.cpp
           LIBS tulva_orders tulva_host)
# The re-invoicing's rules as tables, without a database: the romaneio's plates, the shipped
# units' rounding, the traceability rule.
tulva_test(refaturamento_regras_test
           SOURCES RegrasRefaturamentoTest.cpp
           LIBS tulva_orders)
