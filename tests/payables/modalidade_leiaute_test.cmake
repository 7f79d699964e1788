tulva_test(modalidade_leiaute_test
           SOURCES LeiauteBoletoTest.cpp
           LIBS tulva_payables_modality)
