tulva_test(detalhe_pagar_regras_test
           SOURCES RegrasDetalhePagarTest.cpp RegrasCustoPagarTest.cpp RegrasHistoricoPagarTest.cpp
           LIBS tulva_payables_detail)
