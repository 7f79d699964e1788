# The taxpayer registry: its readers' tables, and the query on real PostgreSQL against the
# emission server's stand-in (host::ServicoEmissaoLocal).
tulva_test(cadastro_sefaz_test
           SOURCES CadastroSefazTest.cpp ConsultaSefazTest.cpp ConsultaClienteSefazTest.cpp ConsultaCepTest.cpp TF_SEFAZTest.cpp
           LIBS tulva_fiscal_docs_lookups tulva_frame tulva_host)
target_compile_definitions(cadastro_sefaz_test PRIVATE TULVA_CEP_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/cep/")
