# The item prices on real PostgreSQL (seed `pedidos`): the price line per column, its wrappers,
# the agreement's discounts and the items waiting for a release.
tulva_test(precos_test
           SOURCES LinhaPrecoTest.cpp
           LIBS tulva_orders tulva_host)
