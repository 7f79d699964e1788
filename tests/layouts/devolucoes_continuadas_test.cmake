# The return-note forms whose returns run over several pages, headless on real PostgreSQL (seed
# notas_devolucao): golden pictures of multi-page returns read back at their places, the page
# breaks, carry lines, observations, references, hand-overs, numbering, units, carriers, discounts and
# SUFRAMA cases as tables (Iguatemi, Jiparana, Tramesk, TrameskCP, Quiravel, Linferro, Urtanel).
tulva_test(devolucoes_continuadas_test
           SOURCES DevolucoesContinuadasTest.cpp
           LIBS tulva_layouts_return_notes)
target_compile_definitions(devolucoes_continuadas_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
