tulva_test(detalhe_regras_test
           SOURCES TravasTituloTest.cpp RegrasGravacaoTituloTest.cpp ContaCorrenteTituloTest.cpp ParcelasTituloTest.cpp
                   DocumentoTituloTest.cpp
           LIBS tulva_receivables)
