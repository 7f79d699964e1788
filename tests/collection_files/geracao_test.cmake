tulva_test(geracao_test
           SOURCES RemessaFixture.h SicoobFixture.h GeracaoSupport.h HomologacaoRemessaTest.cpp GeracaoArquivoTest.cpp GeracaoJanelasTest.cpp
           LIBS tulva_cob_remessa tulva_boleto)
target_include_directories(geracao_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
