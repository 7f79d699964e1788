# The price release windows headless on real PostgreSQL (seed `pedidos`): the list held hidden by
# the order detail, the posting rules of a release row, the detail window from the list and from
# an order.
tulva_test(liberacao_preco_test
           SOURCES PedidosSupport.h LiberacaoPrecoTest.cpp
           LIBS tulva_orders tulva_host)
