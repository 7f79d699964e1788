# The item prices on real PostgreSQL (seed `pedidos`): the price line per column, its wrappers,
# the agreement's discounts and the items waiting for a release; the post's price rules through the item window, the grid's
# minimum prices, "&Calcular" (the mix example, an error half-way), the discounts and commission tabs.
tulva_test(precos_test
           SOURCES LinhaPrecoTest.cpp PrecosPedidoTest.cpp
           LIBS tulva_orders tulva_host)
