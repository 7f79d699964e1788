tulva_test(detalhe_pagar_regras_test
           SOURCES RegrasDetalhePagarTest.cpp RegrasCustoPagarTest.cpp
           LIBS tulva_payables_detail)
