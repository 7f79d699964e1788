# The typed bill codes and the modality row's checks, without a database.
tulva_test(modalidade_codigos_test
           SOURCES CodigosDigitadosTest.cpp RegrasLinhaModalidadeTest.cpp
           LIBS tulva_payables_modality tulva_boleto)
