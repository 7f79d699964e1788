# The item window's pages "Critério Expedição" and "Exportação" headless on real PostgreSQL (seed
# `pedidos`): the criteria with their dialog (criterio-expedicao.png), the sales order and market,
# the export tab with its dialog (exportacao-nota.png), the box and pallet dialogs' free stock and
# reservations (reserva-caixas.png, reserva-pallets.png); two sessions reserving one box and one
# pallet beyond its quantity, a two-product pallet, the note lookup's balance taken at save, two
# items linking one note's last balance.
tulva_test(expedicao_item_test
           SOURCES PedidosSupport.h ExpedicaoItemTest.cpp
           LIBS tulva_orders tulva_host)
