# The store-network distribution: its rules as tables (a ticked store, the stores' columns, a row's
# total) and, on real PostgreSQL (seed `pedidos`), the stores' confirmation and the rows prepared
# before the grid loads, each under the order row's lock; the detail's tab "Distribuição Rede"
# (seed `pedidos_rede`): its store columns and captions, refused cells and rows, the stores carried
# to a later item, a cancelled order, the box, a weight item without an average, Enter and the
# cells taking the focus, the stores' widths and the captions' height, the dialog's current row.
tulva_test(distribuicao_rede_test
           SOURCES PedidosSupport.h DistribuicaoRedeTest.cpp DistribuicaoRedeGradeTest.cpp
           LIBS tulva_orders tulva_host)
