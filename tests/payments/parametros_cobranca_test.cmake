tulva_test(parametros_cobranca_test
           SOURCES ExportsFinanceiroTest.cpp ParametrosCobrancaTest.cpp ParametrosCobrancaSupport.h
           LIBS tulva_payments)
# The export test reads tulvafin's list of entry points.
target_include_directories(parametros_cobranca_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
