tulva_test(detalhe_pagar_regras_test
           SOURCES RegrasDetalhePagarTest.cpp
           LIBS tulva_payables_detail)
