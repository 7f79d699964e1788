tulva_test(abas_titulo_test
           SOURCES AbasTituloTest.cpp
           LIBS tulva_receivables)
