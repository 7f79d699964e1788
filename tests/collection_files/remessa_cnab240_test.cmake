tulva_test(remessa_cnab240_test
           SOURCES RemessaFixture.h SicoobFixture.h NossoNumeroBoleto.h EscritoresFixture.h GoldenRemessa.h GeracaoSupport.h
                   RemessaCnab240Test.cpp RemessaSicoobTest.cpp RemessaGrandeTest.cpp
           LIBS tulva_cob_remessa tulva_boleto)
target_compile_definitions(remessa_cnab240_test PRIVATE TULVA_REMESSA_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/golden")
target_include_directories(remessa_cnab240_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
