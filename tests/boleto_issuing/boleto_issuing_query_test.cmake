tulva_test(boleto_issuing_query_test
           SOURCES ConsultaBoletoTest.cpp RegistroBancosTest.cpp TextoCampo.h
           LIBS tulva_boleto_issuing tulva_boleto)
