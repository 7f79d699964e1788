tulva_test(remessa_test
           SOURCES RemessaFixture.h ConsultasRemessaTest.cpp RemessasTest.cpp AdicionaInstrucoesTest.cpp
                   ContratoRemessaTest.cpp XmlRemessaTest.cpp ArquivoRemessaJanelasTest.cpp
                   NossoNumeroBoleto.h NumeroTituloTest.cpp
           LIBS tulva_cob_remessa tulva_boleto)
