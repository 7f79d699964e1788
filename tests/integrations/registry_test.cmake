# The integration registry's tables, the REST call frame, the rows-to-JSON converter and the
# webhook connection against the REST stand-in on real PostgreSQL.
tulva_test(registry_test SOURCES RegistroIntegracaoTest.cpp LinhasJsonTest.cpp TConexaoTest.cpp
           LIBS tulva_integrations_registry tulva_host)
