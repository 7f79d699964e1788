# The payment modality room: the codes and the dispatch as tables without a database, the bank
# pages built offscreen against the modality row's columns, and every modality the pages store
# through its bank's payment writer (the payments' seeds and the host's stand-in windows), with a few rows
# of each chooser's main kinds as the choosers leave them and new rows of the view-based pages as
# their arrangements and adjustments leave them.
tulva_test(modalidade_pagamento_test
           SOURCES DespachoModalidadeTest.cpp PaginasModalidadeTest.cpp ModalidadesEscritoresTest.cpp
           LIBS tulva_payables_modality tulva_payments tulva_host)
target_include_directories(modalidade_pagamento_test PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/collection_files
                           ${PROJECT_SOURCE_DIR}/tests/payments)
