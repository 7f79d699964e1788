tulva_test(parametros_homologacao_test
           SOURCES HomologacaoTitulosTest.cpp HomologacaoSupport.h ParametrosCobrancaDetalheSupport.h
           LIBS tulva_payments)
