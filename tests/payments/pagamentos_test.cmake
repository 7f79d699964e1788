# The supplier-payment files: the frame and its log, the validator, the text routines, and each
# bank's writer through the host's stand-in windows, against golden files read back by position.
tulva_test(pagamentos_test
           SOURCES PagamentosSupport.h TextosPagamentoTest.cpp ValidaArquivoRemessaTest.cpp PagamentoBradescoTest.cpp
                   PagamentoSafraTest.cpp PagamentoBrasilTest.cpp
           LIBS tulva_payments tulva_host)
target_include_directories(pagamentos_test PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/collection_files)
target_compile_definitions(pagamentos_test PRIVATE TULVA_REMESSA_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/golden")
