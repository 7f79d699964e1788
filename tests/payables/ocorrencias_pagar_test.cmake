tulva_test(ocorrencias_pagar_test
           SOURCES OcorrenciasPagarTest.cpp
           LIBS tulva_payables_detail)
