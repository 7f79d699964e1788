# The traceability document: its text from the model, read back element by element; the
# service's port as registered; an order's document built from the seed's rows (this unit's,
# another unit's through its link, a database without slaughter records).
tulva_test(rastreabilidade_test SOURCES DocumentoSafeTraceTest.cpp CatalogoSafeTraceTest.cpp MontaRomaneioSafeTraceTest.cpp
           LIBS tulva_integrations_traceability)
target_compile_definitions(rastreabilidade_test PRIVATE TULVA_GOLDEN_RASTREABILIDADE="${CMAKE_CURRENT_SOURCE_DIR}/golden/rastreabilidade")
