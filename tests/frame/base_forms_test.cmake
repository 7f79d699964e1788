tulva_test(base_forms_test SOURCES MostraFormularioTest.cpp BaseFormsTest.cpp PreviewTest.cpp TF_ErroTest.cpp
                                   TF_Login_ConfirmacaoTest.cpp ExportaGridTest.cpp PesquisaGlobalTest.cpp TF_NotifyTest.cpp
                                   FrameTestSupport.h LIBS tulva_frame)
