# The SOAP trip-monitoring service: its catalogue's rows, a load's trip document against its
# golden requests on real PostgreSQL, and the sender against the SOAP stand-in.
tulva_test(monitoramento_test SOURCES CatalogoMonitoramentoTest.cpp MontaViagemTest.cpp IntegracaoMonitoramentoTest.cpp
           LIBS tulva_integrations tulva_host)
target_compile_definitions(monitoramento_test PRIVATE TULVA_GOLDEN_MONITORAMENTO="${CMAKE_CURRENT_SOURCE_DIR}/golden/monitoramento")
