tulva_test(titulos_pagar_test
           SOURCES RegrasListaPagarTest.cpp RegrasTituloPagarTest.cpp ConsultaTitulosPagarTest.cpp
           LIBS tulva_payables_titles)
