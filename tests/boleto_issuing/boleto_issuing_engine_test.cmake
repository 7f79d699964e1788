tulva_test(boleto_issuing_engine_test
           SOURCES MotorBoletoTest.cpp BoletoIssuingSupport.h DumpBoleto.h TrabalhosImpressao.h
           LIBS tulva_boleto_issuing)
# The golden members of the outside engine's layer and the laser print's jobs
# (TULVA_UPDATE_GOLDEN=1 rewrites them).
target_compile_definitions(boleto_issuing_engine_test PRIVATE TULVA_MOTOR_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/golden"
                           TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
