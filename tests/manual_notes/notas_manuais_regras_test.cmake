# The manual-note rules as tables, no database: the situations' order and codes, the box a
# row is drawn in, the row rule, the colour names; the 22 checks before a post (each refusal, its
# message, focus and page; the completed values; the emission purpose); the titles' sum warning and
# the tax-line rules; the referenced access keys; the exported-quantity check and a reference's checks.
tulva_test(notas_manuais_regras_test SOURCES RegrasNotaAvulsaTest.cpp ChecagemNotaAvulsaTest.cpp CalculoItemNotaAvulsaTest.cpp SituacaoItemNotaAvulsaTest.cpp ChecagemItemNotaAvulsaTest.cpp RegrasItemNotaAvulsaTest.cpp RegrasTitulosTributacaoTest.cpp
                                             ChaveAcessoReferenciadaTest.cpp RegrasCabecalhoNotaTest.cpp
                                             SaidasCabecalhoNotaTest.cpp RegrasCertificadoTest.cpp ExportacaoItemNotaAvulsaTest.cpp
           LIBS tulva_manual_notes)
