tulva_test(pedido_devolucao_test
           SOURCES CabecalhoPedidoDevolucaoTest.cpp AtualizacaoPedidoDevolvidoTest.cpp ItemPedidoDevolucaoTest.cpp
                   DigitacaoPedidoDevolucaoTest.cpp
           LIBS tulva_receivables_devolucoes)
