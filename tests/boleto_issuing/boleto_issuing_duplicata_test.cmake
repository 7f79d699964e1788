tulva_test(boleto_issuing_duplicata_test
           SOURCES DuplicataTest.cpp TextoCampo.h
           LIBS tulva_boleto_issuing)
