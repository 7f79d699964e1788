# The traceability document: its text from the model, read back element by element; the
# service's port as registered; an order's document built from the seed's rows (this unit's,
# another unit's through its link, a database without slaughter records); the sender through the
# outside library's stand-in and the REST stand-in.
tulva_test(rastreabilidade_test SOURCES DocumentoSafeTraceTest.cpp CatalogoSafeTraceTest.cpp MontaRomaneioSafeTraceTest.cpp
           EnviaSafeTraceTest.cpp RastreabilidadeSupport.h
           LIBS tulva_integrations_traceability tulva_host)
target_compile_definitions(rastreabilidade_test PRIVATE TULVA_GOLDEN_RASTREABILIDADE="${CMAKE_CURRENT_SOURCE_DIR}/golden/rastreabilidade")
add_dependencies(rastreabilidade_test DLLSafeTrace)
