# The stub lists on real PostgreSQL: the selected notes' stubs read back from their PDF with
# pdftotext and zbarimg, the pending stubs by the company's settings, and the Documents run
# through the console showing them.
tulva_test(canhotos_test
           SOURCES RelacaoCanhotosTest.cpp
           LIBS tulva_fiscal_docs_outputs tulva_fiscal_docs_printing tulva_host)
