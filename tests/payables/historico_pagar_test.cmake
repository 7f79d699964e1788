tulva_test(historico_pagar_test
           SOURCES HistoricoPagamentoTest.cpp
           LIBS tulva_payables_detail)
