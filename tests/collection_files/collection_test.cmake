tulva_test(collection_test
           SOURCES ExportsCobrancaTest.cpp Rotinas7CobTest.cpp DataControlTest.cpp BaseForms7Test.cpp PesquisaTest.cpp ComponentesTest.cpp Preview7Test.cpp CobTestSupport.h
           LIBS tulva_collection_files)
target_include_directories(collection_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
