# The cuts' rules as tables, without a database: the cut window's checks and the item after a
# cut, the lists' boxes and kilos, a cut's value, what a rescue takes from a remainder.
tulva_test(cortes_regras_test
           SOURCES RegrasCortePedidoTest.cpp
           LIBS tulva_orders)
