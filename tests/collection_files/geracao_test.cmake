tulva_test(geracao_test
           SOURCES RemessaFixture.h SicoobFixture.h GeracaoSupport.h NossoNumeroBoleto.h RemessaCnab240Test.cpp RemessaSicoobTest.cpp HomologacaoRemessaTest.cpp GeracaoArquivoTest.cpp GeracaoJanelasTest.cpp
           LIBS tulva_cob_remessa tulva_boleto)
target_compile_definitions(geracao_test PRIVATE TULVA_REMESSA_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/golden")
target_include_directories(geracao_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
