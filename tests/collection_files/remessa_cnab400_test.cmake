tulva_test(remessa_cnab400_test
           SOURCES RemessaFixture.h SicoobFixture.h NossoNumeroBoleto.h EscritoresFixture.h GoldenRemessa.h GeracaoSupport.h
                   RemessaCnab400Test.cpp RegrasCnab400Test.cpp RemessaBradescoTest.cpp
                   RemessaDaycovalTest.cpp RemessaRendimentoTest.cpp RemessaFactoringTest.cpp RemessaSofisaTest.cpp
                   RemessaFibraTest.cpp
                   RemessaSafraTest.cpp RemessaIndustrialTest.cpp
                   RemessaVotorantimTest.cpp RemessaTrendBankTest.cpp RemessaBancoNordesteTest.cpp
                   RemessaKoboldTest.cpp RemessaPaulistaTest.cpp RemessaAutbankTest.cpp
                   RemessaCaixaTest.cpp RemessaSicrediTest.cpp
           LIBS tulva_cob_remessa tulva_boleto)
target_compile_definitions(remessa_cnab400_test PRIVATE TULVA_REMESSA_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/golden")
target_include_directories(remessa_cnab400_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
