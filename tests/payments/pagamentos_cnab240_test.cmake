# The CNAB 240 supplier-payment files of Bradesco and the bank registry, one procedure on Banco do
# Brasil's records: each writer through the host's stand-in windows, against golden files read
# back by position, and the items and registries the files cannot carry.
tulva_test(pagamentos_cnab240_test
           SOURCES PagamentosSupport.h PagamentoCnab240Test.cpp
           LIBS tulva_payments tulva_host)
target_include_directories(pagamentos_cnab240_test PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/collection_files)
target_compile_definitions(pagamentos_cnab240_test PRIVATE TULVA_REMESSA_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/golden")
