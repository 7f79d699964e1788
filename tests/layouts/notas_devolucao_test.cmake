# The return-note forms on their frame, headless on real PostgreSQL (seed notas_devolucao): golden
# pictures of the seven forms read back at their positions, the frame's cases as tables (the item
# limits, the pages, the marking in the host's open transaction, the identities, the rural
# property, the discounts, the item observations, the references, the Itajai form's program tag),
# the hand-over by company.
tulva_test(notas_devolucao_test
           SOURCES NotasDevolucaoTest.cpp
           LIBS tulva_layouts_return_notes)
target_compile_definitions(notas_devolucao_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
