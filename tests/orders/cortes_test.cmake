# The cuts on real PostgreSQL (seed `pedidos`): the cut, the discard and the rescue against the
# stored rows, a refused credit, the cut of an item in expedition refused, the credit box read
# again after each cut window, two sessions cutting one item and rescuing one cut.
tulva_test(cortes_test
           SOURCES PedidosSupport.h CortesPedidoTest.cpp
           LIBS tulva_orders tulva_host)
