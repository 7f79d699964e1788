# The traceability document: its text from the model, read back element by element; the
# service's port as registered.
tulva_test(rastreabilidade_test SOURCES DocumentoSafeTraceTest.cpp CatalogoSafeTraceTest.cpp LIBS tulva_integrations_traceability)
