tulva_test(lista_titulos_test
           SOURCES RegrasListaTitulosTest.cpp ExportaTitulosCsvTest.cpp TF_Titulo_Receber_NovoTest.cpp ListaTitulosSupport.h
           LIBS tulva_receivables)
