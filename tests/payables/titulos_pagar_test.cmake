tulva_test(titulos_pagar_test
           SOURCES RegrasListaPagarTest.cpp ConsultaTitulosPagarTest.cpp
           LIBS tulva_payables_titles)
