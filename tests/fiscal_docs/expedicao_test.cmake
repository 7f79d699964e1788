# The customer's shipping-data file: the writer of each kind on real PostgreSQL formats.
tulva_test(expedicao_test SOURCES ArquivoExpedicaoTest.cpp LIBS tulva_fiscal_docs_printing)
