tulva_test(boleto_issuing_test
           SOURCES NossoNumeroTest.cpp InstrucaoBoletoTest.cpp BoletosGeradosTest.cpp BoletoIssuingSupport.h
           LIBS tulva_boleto_issuing)
