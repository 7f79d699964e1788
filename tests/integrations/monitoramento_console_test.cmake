# The trip-monitoring console over the integration registry on real PostgreSQL: its resource
# lookup, the stored token's validity, its log writer, the step runner and authentication against
# the REST stand-in.
tulva_test(monitoramento_console_test SOURCES RecursoConsoleTest.cpp PassoConsoleTest.cpp PassosRoteirizadorTest.cpp PassosRiscoTest.cpp
           OperacoesConsoleTest.cpp RotinasConsoleTest.cpp TF_IntegracaoMonitoramentoViagensTest.cpp
           LIBS tulva_integrations tulva_integrations_monitoring_console tulva_integrations_registry tulva_fiscal_docs_console tulva_host)
