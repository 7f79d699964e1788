# The item's expedition rules as tables, without a database: the criteria's total against the
# item's units (composition), the criterion's kind, radios and checks, the export tab's
# visibility, the indirect export's check, the reservations' figures and the pallet walk.
tulva_test(expedicao_regras_test
           SOURCES RegrasExpedicaoItemTest.cpp
           LIBS tulva_orders)
