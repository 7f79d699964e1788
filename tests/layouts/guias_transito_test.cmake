# The transit guides of the certificate room headless on real PostgreSQL (seed
# certificados_sanitarios over notas_manuais_certificados' note 10815, given n products): the form
# opened as the console's "Certificados" makes it, printing through its own guide dispatch; the
# guides' cases as tables, golden pictures read back at the forms' positions.
tulva_test(guias_transito_test
           SOURCES GuiasTransitoTest.cpp
           LIBS tulva_layouts_certificates tulva_manual_notes tulva_fiscal_docs_console)
target_include_directories(guias_transito_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(guias_transito_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
