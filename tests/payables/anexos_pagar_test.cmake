tulva_test(anexos_pagar_test
           SOURCES AnexosPagarTest.cpp
           LIBS tulva_payables_detail)
