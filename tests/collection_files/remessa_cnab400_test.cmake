tulva_test(remessa_cnab400_test
           SOURCES RemessaFixture.h RemessaCnab400Test.cpp
           LIBS tulva_cob_remessa)
target_compile_definitions(remessa_cnab400_test PRIVATE TULVA_GOLDEN_CNAB400="${CMAKE_CURRENT_SOURCE_DIR}/golden/cnab400")
target_include_directories(remessa_cnab400_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
