# The store-network distribution: its rules as tables (a ticked store, the stores' columns, a row's
# total) and, on real PostgreSQL (seed `pedidos`), the stores' confirmation and the rows prepared
# before the grid loads, each under the order row's lock.
tulva_test(distribuicao_rede_test
           SOURCES PedidosSupport.h DistribuicaoRedeTest.cpp
           LIBS tulva_orders tulva_host)
