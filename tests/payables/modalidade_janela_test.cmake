tulva_test(modalidade_janela_test
           SOURCES TF_Titulo_Pagar_Detalhe_ModalidadeTest.cpp RegrasJanelaModalidadeTest.cpp BancosFornecedorTest.cpp
                   EscolhasModalidadeTest.cpp ArranjoPagforHsbcTest.cpp
           LIBS tulva_payables_modality)
