# The boleto web service's roads of the remittance: the wizard, the web road of "Gerar Arquivo" and
# the alteration and write-off batches, against the service's fake on 127.0.0.1.
tulva_test(remessa_web_test
           SOURCES RemessaFixture.h LotesPlugBoletoTest.cpp AssistentePlugBoletoTest.cpp
           LIBS tulva_cob_remessa tulva_boleto_web tulva_host)
target_compile_definitions(remessa_web_test PRIVATE TULVA_REMESSA_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/golden")
