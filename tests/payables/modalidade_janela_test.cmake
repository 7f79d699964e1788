# The modality window: its rules, the supplier-bank members, the choosers and the PAGFOR and HSBC
# arrangements as tables, and the window headless on the seed "pagar".
tulva_test(modalidade_janela_test
           SOURCES TF_Titulo_Pagar_Detalhe_ModalidadeTest.cpp RegrasJanelaModalidadeTest.cpp BancosFornecedorTest.cpp
                   EscolhasModalidadeTest.cpp ArranjoPagforHsbcTest.cpp ArranjoBancosVistaTest.cpp
           LIBS tulva_payables_modality)
