tulva_test(custo_pagar_test
           SOURCES CustoTituloPagarTest.cpp
           LIBS tulva_payables_detail)
