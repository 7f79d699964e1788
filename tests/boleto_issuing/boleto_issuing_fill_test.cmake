tulva_test(boleto_issuing_fill_test
           SOURCES PreencheBoletoTest.cpp DumpBoleto.h
           LIBS tulva_boleto_issuing)
# One golden dump per filled title; TULVA_UPDATE_GOLDEN=1 rewrites them, to be read against the
# filling's rules before they are committed.
target_compile_definitions(boleto_issuing_fill_test PRIVATE TULVA_PREENCHE_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/golden")
