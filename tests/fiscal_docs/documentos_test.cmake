# The Documents run's rules and the undo of a romaneio's invoicing on real PostgreSQL.
tulva_test(documentos_test
           SOURCES RegrasDocumentosTest.cpp DesfazerFaturamentoTest.cpp ExecucaoDocumentosTest.cpp VoucherTest.cpp
           LIBS tulva_fiscal_docs_outputs tulva_host)
