# The payment modality room: the codes and the dispatch as tables without a database, the bank
# pages built offscreen against the modality row's columns, and every modality the pages store
# through its bank's payment writer.
tulva_test(modalidade_pagamento_test
           SOURCES DespachoModalidadeTest.cpp
           LIBS tulva_payables_modality)
