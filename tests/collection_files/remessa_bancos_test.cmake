tulva_test(remessa_bancos_test
           SOURCES RemessaFixture.h NossoNumeroBoleto.h RemessaBancos400Test.cpp
           LIBS tulva_cob_remessa tulva_boleto)
target_compile_definitions(remessa_bancos_test PRIVATE REMESSA400_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/remessa400")
target_include_directories(remessa_bancos_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
