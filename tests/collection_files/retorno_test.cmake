tulva_test(retorno_test SOURCES DecisaoRetornoTest.cpp RetornoTest.cpp RetornoSicoobTest.cpp RetornoConsoleTest.cpp RetornoSupport.h LIBS tulva_cob_retorno)
target_compile_definitions(retorno_test PRIVATE RETORNO_SICOOB_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/retorno_sicoob"
                                                RETORNO_240_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/retorno240")
