# The return-note forms that number their returns with the company's form serial, headless on real
# PostgreSQL (seeds notas_devolucao and notas_devolucao_serie): golden pictures read back at the
# forms' positions, the numbering and the marking as tables (the setting, the situations, the
# missing sequence, the print dialog, Zelmatra's set-up window), the item limits, the observation's
# lines, the page breaks, Zelmatra's batches, the host's open transaction left as it was.
tulva_test(notas_devolucao_serie_test
           SOURCES SerieDevolucaoTest.cpp
           LIBS tulva_layouts_return_notes)
target_compile_definitions(notas_devolucao_serie_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
