tulva_test(boleto_web_test
           SOURCES ClienteTest.cpp DocumentosTest.cpp BoletosTest.cpp RemessaTest.cpp RetornoTest.cpp ServicoFalso.h Cadastros.h
           LIBS tulva_boleto_web)
target_compile_definitions(boleto_web_test PRIVATE TULVA_BOLETO_WEB_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/golden")
