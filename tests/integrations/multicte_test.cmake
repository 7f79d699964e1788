# The transport-management console's rules as tables of cases, without a window or a database.
tulva_test(multicte_test SOURCES RegrasMultiCTeTest.cpp
           LIBS tulva_integrations_tms_console)
