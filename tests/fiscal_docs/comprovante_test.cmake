# The delivery proof: its pages at a fixed date and read from its PDF, the receipt choice, the
# selection's check and the console's buttons, on real PostgreSQL.
tulva_test(comprovante_test
           SOURCES ComprovanteEntregaTest.cpp
           LIBS tulva_fiscal_docs_printing tulva_host)
