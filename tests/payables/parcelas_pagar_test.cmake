tulva_test(parcelas_pagar_test
           SOURCES ParcelasPagarTest.cpp
           LIBS tulva_payables_instalments tulva_payables_detail)
