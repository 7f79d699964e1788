# The certificates and full-form transit guides with an observation area (duvesca plants, sertiva,
# sinop, sambira): the cycle's pure parts as tables, and the layouts headless on real PostgreSQL
# (seed certificados_duvesca over notas_manuais_certificados' note 10815, given n products)
# through the form's own dispatch, golden pictures read back at the forms' positions.
tulva_test(certificados_duvesca_test
           SOURCES CertificadosDuvescaTest.cpp
           LIBS tulva_layouts_certificates tulva_manual_notes)
target_include_directories(certificados_duvesca_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(certificados_duvesca_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
