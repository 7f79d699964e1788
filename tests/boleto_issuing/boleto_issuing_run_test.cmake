tulva_test(boleto_issuing_run_test
           SOURCES GeracaoBoletoTest.cpp BoletoIssuingSupport.h DumpBoleto.h TrabalhosImpressao.h
           LIBS tulva_boleto_issuing)
# The golden dumps of titles filled from the real title query (TULVA_UPDATE_GOLDEN=1 rewrites them);
# the print jobs' helpers read the same folder.
target_compile_definitions(boleto_issuing_run_test PRIVATE TULVA_PREENCHE_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/golden"
                           TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
