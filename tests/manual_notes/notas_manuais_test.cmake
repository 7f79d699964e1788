# The manual-note list headless on real PostgreSQL (seed `notas_manuais`): situations and key 0,
# captions and colours, the derived columns, the row rule, the delete checks and the delete, the
# window's globals and parameters; the numbering (next numbers, the six-zero rule, each branch, the
# NF-e counter under two sessions); the divergence check, the freight apportionment, the automatic
# titles and tax lines.
tulva_test(notas_manuais_test SOURCES NotaAvulsaTest.cpp NumeracaoNotaAvulsaTest.cpp FechamentoNotaAvulsaTest.cpp ItensNotaAvulsaTest.cpp GrupoIcmsItemNotaAvulsaTest.cpp
           CabecalhoNotaAvulsaTest.cpp CancelamentoNotaAvulsaTest.cpp
           LIBS tulva_manual_notes tulva_receivables)
