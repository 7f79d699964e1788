# The payable detail's modality tab with the real modality window, on the database.
tulva_test(detalhe_modalidade_test
           SOURCES ModalidadesDetalheTest.cpp
           LIBS tulva_payables_detail tulva_payables_modality tulva_boleto)
