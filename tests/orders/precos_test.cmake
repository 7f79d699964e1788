# The item prices on real PostgreSQL (seed `pedidos`): the price line per column, its wrappers,
# the agreement's discounts and the items waiting for a release; the post's price rules through the item window, the grid's
# minimum prices, "&Calcular" (the mix example, an error half-way), the discounts and commission tabs; the item window's
# proposed price, its campaign and the per-item table's checks.
tulva_test(precos_test
           SOURCES LinhaPrecoTest.cpp PrecosPedidoTest.cpp PrecoItemJanelaTest.cpp
           LIBS tulva_orders tulva_host)
