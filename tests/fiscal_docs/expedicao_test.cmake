# The customer's shipping-data file: the writer of each kind on real PostgreSQL formats.
# The step over a romaneio's notes: layout tables and views, queueing, checks, folder and name.
tulva_test(expedicao_test SOURCES ArquivoExpedicaoTest.cpp EnvioExpedicaoTest.cpp LIBS tulva_fiscal_docs_printing)
