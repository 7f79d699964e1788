# The order list and the order detail headless on real PostgreSQL (seed `pedidos`): searches,
# visibility, the order row beside the detail's situation, the item level, marks, export,
# preferences, the rights, "&Novo" and "&Altera" with the detail's opening, modes, controls and
# close, reserved note numbers (two sessions), the delivery limit and the audit row; the checks
# before a save, step by step, with the SEFAZ situation against the emission server's stand-in;
# the credit figures, the save's credit refusals and two sessions spending one credit; "&Mover";
# "&Cancela" with its reason dialog and card step; the stock dialog and its report;
# the credit box's columns, logo and request button, and the credit-limit requests; closing and reopening
# (seed `pedidos_rede` for a distributed order, two sessions closing one), the card payment link against
# the scripted checkout and the card transactions' window.
tulva_test(pedidos_test
           SOURCES PedidosSupport.h ItensJanelaSupport.h ItensPedidoTest.cpp ItemPedidoEntradaTest.cpp DigitacaoPedidoTest.cpp DigitacaoPedidoDetalheTest.cpp ValidacaoPedidoTest.cpp CreditoPedidoTest.cpp MoverPedidoTest.cpp SolicitacaoCreditoTest.cpp CancelaPedidoTest.cpp ConsultaSaldoTest.cpp FechamentoPedidoTest.cpp
           LIBS tulva_orders tulva_host)
