tulva_test(collection_test
           SOURCES ExportsCobrancaTest.cpp Rotinas7CobTest.cpp DataControlTest.cpp BaseForms7Test.cpp PesquisaTest.cpp ComponentesTest.cpp Preview7Test.cpp CobTestSupport.h
           LIBS tulva_cob_base tulva_cob_remessa tulva_cob_retorno)
target_include_directories(collection_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
