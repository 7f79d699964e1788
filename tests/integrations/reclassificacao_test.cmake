# The reclassification document of each kind against its golden JSON, its post through the
# webhook connection, and the system's peers installed for the undo of an invoicing.
tulva_test(reclassificacao_test SOURCES TReclassificacaoTest.cpp
           LIBS tulva_integrations tulva_fiscal_docs_outputs tulva_host)
target_compile_definitions(reclassificacao_test PRIVATE TULVA_GOLDEN_RECLASSIFICACAO="${CMAKE_CURRENT_SOURCE_DIR}/golden/reclassificacao")
