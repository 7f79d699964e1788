# The trip-monitoring console over the integration registry on real PostgreSQL: its resource
# lookup, the stored token's validity, its log writer, the step runner and authentication against
# the REST stand-in; the risk-management trip document against its golden file.
tulva_test(monitoramento_console_test SOURCES RecursoConsoleTest.cpp PassoConsoleTest.cpp PassosRoteirizadorTest.cpp PassosRiscoTest.cpp ViagemRiscoTest.cpp PassosEntregasTest.cpp CadastrosEntregasTest.cpp PassosRotasTest.cpp
           OperacoesConsoleTest.cpp RotinasConsoleTest.cpp TF_IntegracaoMonitoramentoViagensTest.cpp
           LIBS tulva_integrations tulva_integrations_monitoring_console tulva_integrations_registry tulva_fiscal_docs_console tulva_host)
target_compile_definitions(monitoramento_console_test PRIVATE TULVA_GOLDEN_MONITORAMENTO_RISCO="${CMAKE_CURRENT_SOURCE_DIR}/golden/monitoramento_risco")
