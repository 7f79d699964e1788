tulva_test(modalidades_pagar_test
           SOURCES ModalidadesTituloPagarTest.cpp
           LIBS tulva_payables_detail)
