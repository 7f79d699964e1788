tulva_test(boleto_issuing_key_test
           SOURCES HomologacaoBoletoTest.cpp NotificacaoBoletoTest.cpp BoletoIssuingSupport.h
           LIBS tulva_boleto_issuing)
