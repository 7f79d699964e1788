# The order entry's rules as tables, without a database: the list's periods, situation filter,
# search conditions, change checks, new-order dates and delivery limit; the detail's
# alterarPedido, control states, colours and item buttons; the header's freight, customer order
# number and species minimum, the typed condition, table and species, the default species; the credit roundings, limits,
# maximum price, freight type, SEFAZ situations and agreement choice; the cancel's card step
# against the scripted checkout peer; the credit-limit request's document masks, permissions and button; the items' mix rest,
# scroll states, colours, average, total, shipped check, expedition mode, opening locks and commission; the item posting steps;
# the item prices: the post's price rules, the proposed price, its quantities and moments, the per-item table's checks, the
# discounts tab; the close's and the reopen's checks, a closed mix order's planned quantity, the payment link's decisions.
tulva_test(pedidos_regras_test
           SOURCES RegrasPrecoItemTest.cpp RegrasDigitacaoPedidoTest.cpp RegrasDigitacaoPedidoDetalheTest.cpp RegrasCabecalhoPedidoTest.cpp RegrasCreditoTest.cpp RegrasCancelamentoTest.cpp RegrasSolicitacaoCreditoTest.cpp RegrasItemPedidoTest.cpp PostagemItemPedidoTest.cpp RegrasFechamentoPedidoTest.cpp
           LIBS tulva_orders)
