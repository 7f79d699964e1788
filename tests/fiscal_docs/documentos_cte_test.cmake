# The CT-e documents dialog and the trip's fuel orders: the dialog's rules as tables; contracts,
# declarations, freight letters and fuel orders on real PostgreSQL over seed cte_tx2, printed to
# the tests' queue folder and read with pdftotext; the dialog opened by the console's "Documentos".
tulva_test(documentos_cte_test SOURCES DocumentosCTeTest.cpp LIBS tulva_fiscal_docs_outputs tulva_fiscal_docs_cte tulva_host)
