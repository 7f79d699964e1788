# Order printing and the list's romaneio hand-over: the print window's rules and the matrix
# layout's pages as tables (golden pictures in golden/, read back by their positions; no
# database), the print window headless on seed `pedidos` (options, the three page reports, PDF,
# two per page, the divergence note, "Somente Pedidos não Impressos", IMPRESSO after a print and
# not after a preview, the matrix job), "&Gerar Romaneio" with its call point, and the freight
# and overdue checks.
tulva_test(impressao_pedidos_test
           SOURCES PedidosSupport.h RegrasImpressaoPedidoTest.cpp ImpressaoPedidoTest.cpp GerarRomaneioPedidoTest.cpp
           LIBS tulva_orders tulva_host)
target_compile_definitions(impressao_pedidos_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
