# The sanitary-certificate layouts headless on real PostgreSQL (seed certificados_sanitarios over
# notas_manuais_certificados' note 10815, given n products): the certificate form opened as the
# console's "Certificados" makes it, printing through its own dispatch to the library's layouts;
# the cycle's cases as tables, golden pictures read back at the forms' positions.
tulva_test(certificados_sanitarios_test
           SOURCES CertificadosSanitariosTest.cpp
           LIBS tulva_layouts_certificates tulva_manual_notes tulva_fiscal_docs_console)
target_include_directories(certificados_sanitarios_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(certificados_sanitarios_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
