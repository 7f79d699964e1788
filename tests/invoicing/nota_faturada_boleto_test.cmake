# The boleto print window of invoiced notes headless on real PostgreSQL: the list and its
# selection, the checks of the first number and the bank, the bank's print routine (a test
# routine in a test export table) reading the selection under key 0, the browser's button.
tulva_test(nota_faturada_boleto_test
           SOURCES DetalheImpressaoBoletoTest.cpp
           LIBS tulva_invoicing tulva_host)
