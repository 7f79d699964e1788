tulva_test(boleto_web_test
           SOURCES ClienteTest.cpp ServicoFalso.h
           LIBS tulva_boleto_web)
