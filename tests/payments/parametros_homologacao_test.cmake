tulva_test(parametros_homologacao_test
           SOURCES HomologacaoPassosTest.cpp HomologacaoTitulosTest.cpp HomologacaoFinalizaTest.cpp HomologacaoRetornoTest.cpp
                   HomologacaoWebTest.cpp HomologacaoSupport.h ParametrosCobrancaDetalheSupport.h
           LIBS tulva_payments)
