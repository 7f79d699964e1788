tulva_test(bancos_test
           SOURCES TF_BancoTest.cpp TipoCodBarTest.cpp
           LIBS tulva_payables_banks tulva_payments_cheques tulva_boleto)
