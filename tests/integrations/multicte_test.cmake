# The transport-management console: its rules as tables of cases, and its call path and call log
# on real PostgreSQL against the platform's stand-in, and its window offscreen.
tulva_test(multicte_test SOURCES RegrasMultiCTeTest.cpp ChamadaMultiCTeTest.cpp EnvioMultiCTeTest.cpp TF_MultiCTeTest.cpp
           TF_MultiCTePdfTest.cpp
           LIBS tulva_integrations_tms_console tulva_host)
target_compile_definitions(multicte_test PRIVATE TULVA_GOLDEN_MULTICTE="${CMAKE_CURRENT_SOURCE_DIR}/golden/multicte")
# The platform catalogue tests' helpers (tests/tms_client/TmsTeste.h) read their golden folder.
target_compile_definitions(multicte_test PRIVATE TULVA_TMS_GOLDEN="${PROJECT_SOURCE_DIR}/tests/tms_client/golden")
# "Resolve" and the cancellation of a load, on real PostgreSQL against the stand-in.
target_sources(multicte_test PRIVATE ResolucaoMultiCTeTest.cpp CancelamentoMultiCTeTest.cpp)
