tulva_test(cheques_test
           SOURCES ImpressaoChequeTest.cpp JanelaChequeTest.cpp RelatoriosChequeTest.cpp ChequesSupport.h
           LIBS tulva_payments_cheques)
target_compile_definitions(cheques_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
