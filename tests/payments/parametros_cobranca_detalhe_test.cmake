tulva_test(parametros_cobranca_detalhe_test
           SOURCES ParametrosCobrancaDetalheTest.cpp PropagacaoFaixaTest.cpp ParametrosCobrancaSupport.h
           LIBS tulva_payments)
