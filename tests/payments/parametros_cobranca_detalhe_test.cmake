tulva_test(parametros_cobranca_detalhe_test
           SOURCES ParametrosCobrancaDetalheTest.cpp PropagacaoFaixaTest.cpp RetornoContaTest.cpp ParametrosCobrancaDetalheSupport.h
           LIBS tulva_payments)
