tulva_test(nota_promissoria_test
           SOURCES NotaPromissoriaTest.cpp
           LIBS tulva_receivables)
