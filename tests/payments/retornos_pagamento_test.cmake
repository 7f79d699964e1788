# The supplier-payment return readers: the returns of our own remittances, and each layout's
# files made by hand, read into the host's stand-in return window.
tulva_test(retornos_pagamento_test
           SOURCES PagamentosSupport.h RetornosPagamentoSupport.h RetornosNossosTest.cpp RetornosLeiautesTest.cpp
           LIBS tulva_payments tulva_host)
target_include_directories(retornos_pagamento_test PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/collection_files)
target_compile_definitions(retornos_pagamento_test PRIVATE TULVA_REMESSA_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/golden")
