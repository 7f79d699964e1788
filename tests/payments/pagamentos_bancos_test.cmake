# The supplier-payment files of Real, Itaú, Santander and HSBC (CNAB 240), Citibank and Unibanco:
# the amounts of an item and the control number, and each writer through the host's stand-in
# windows, against golden files read back by position.
tulva_test(pagamentos_bancos_test
           SOURCES PagamentosSupport.h PagamentosBancosSupport.h CamposPagamentoTest.cpp PagamentoRealTest.cpp PagamentoItauTest.cpp PagamentoSantanderTest.cpp PagamentoHsbcTest.cpp PagamentoCitibankTest.cpp PagamentoUnibancoTest.cpp
           LIBS tulva_payments tulva_host)
target_include_directories(pagamentos_bancos_test PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/collection_files)
target_compile_definitions(pagamentos_bancos_test PRIVATE TULVA_REMESSA_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/golden")
