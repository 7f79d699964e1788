# The price release rules as tables, without a database: the authority walks of the list and of
# the sheet, the posting steps of a release row.
tulva_test(liberacao_preco_regras_test
           SOURCES RegrasLiberacaoPrecoTest.cpp
           LIBS tulva_orders)
