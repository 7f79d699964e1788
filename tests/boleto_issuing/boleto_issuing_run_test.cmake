tulva_test(boleto_issuing_run_test
           SOURCES GeracaoBoletoTest.cpp BoletoIssuingSupport.h
           LIBS tulva_boleto_issuing)
