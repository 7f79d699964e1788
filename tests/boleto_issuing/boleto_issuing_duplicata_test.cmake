tulva_test(boleto_issuing_duplicata_test
           SOURCES DuplicataTest.cpp
           LIBS tulva_boleto_issuing)
