tulva_test(frame_test
           SOURCES TextoTest.cpp TrechoSQLTest.cpp LeitorSerialTest.cpp SessaoRotinasTest.cpp ClausulaInTest.cpp
                   RotinaConfiguradaTest.cpp NotificacoesTest.cpp LogAuditoriaTest.cpp PreferenciasTest.cpp
                   ArquivosTest.cpp Rotinas7Test.cpp RecusaTest.cpp CoresTest.cpp ChaveAcessoTest.cpp FrameTestSupport.h
                   ParametrosEdocTest.cpp
           LIBS tulva_cob_base Qt6::SerialPort)
