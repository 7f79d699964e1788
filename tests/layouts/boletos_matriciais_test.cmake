# The pre-printed boletos (the four banks' forms and Morvelo's boleto form) from both callers,
# the invoicing console and the boleto print window, headless on real PostgreSQL (seed
# boletos_matriciais): golden pictures read back at the forms' positions, the titles' numbers from
# the typed first one, the observation line by the cooperative setting, and a refused job keeping
# no number while the caller's transaction stays open.
tulva_test(boletos_matriciais_test
           SOURCES BoletosMatriciaisTest.cpp
           LIBS tulva_layouts_duplicatas_boletos tulva_invoicing)
target_compile_definitions(boletos_matriciais_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
