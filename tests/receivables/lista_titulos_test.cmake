tulva_test(lista_titulos_test
           SOURCES RegrasListaTitulosTest.cpp ExportaTitulosCsvTest.cpp ListaTitulosSupport.h
           LIBS tulva_receivables)
