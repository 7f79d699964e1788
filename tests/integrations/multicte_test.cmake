# The transport-management console: its rules as tables of cases, and its call path and call log
# on real PostgreSQL against the platform's stand-in.
tulva_test(multicte_test SOURCES RegrasMultiCTeTest.cpp ChamadaMultiCTeTest.cpp EnvioMultiCTeTest.cpp
           LIBS tulva_integrations_tms_console tulva_host)
