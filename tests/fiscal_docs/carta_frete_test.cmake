# Freight letters: the second-copy rule and the CIOT texts as tables; first prints, reprints,
# header removal and entry notes on real PostgreSQL, the PDF read with pdftotext and zbarimg.
tulva_test(carta_frete_test SOURCES CartaFreteTest.cpp LIBS tulva_fiscal_docs_cte tulva_host)
