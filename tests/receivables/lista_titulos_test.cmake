tulva_test(lista_titulos_test
           SOURCES RegrasListaTitulosTest.cpp ExportaTitulosCsvTest.cpp TF_Titulo_Receber_NovoTest.cpp ListaTitulosSupport.h
           LIBS tulva_receivables)
target_compile_definitions(lista_titulos_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
