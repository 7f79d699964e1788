# The price release windows headless on real PostgreSQL (seed `pedidos`): the list held hidden by
# the order detail, the posting rules of a release row, the detail window from the list and from
# an order; the release sheet (its three sets, update or insert, "Rede", deletion, the default
# products, the selected company) and two sessions posting one product.
tulva_test(liberacao_preco_test
           SOURCES PedidosSupport.h LiberacaoPrecoTest.cpp LiberacaoPrecoPlanilhaTest.cpp
           LIBS tulva_orders tulva_host)
