#pragma once
// The console's queries, one text each, their values bound by name.
namespace tulva::integrations::tms_console {

// The load's header: the load, its carrier, its operation type and its current integration row.
// The cancellation test stands in the outer join, so a load whose only row is cancelled still
// shows (as not sent) and can be sent again; filtered after the join the load showed nothing and
// could never be sent again. :sequencial_romaneio.
extern const char* const Q_Romaneio;
// The load's outgoing notes with their order, addressee, driver, delivery sector and the order's
// item row (rows of cancelled integrations left out); an order sent again only on the load its
// delivery control names. By note number. :sequencial_romaneio.
extern const char* const Q_NotasFiscais;
// :codigo_empresa.
extern const char* const Q_DadosAPI;
extern const char* const Q_Remetente;
// :sequencial_transportadora.
extern const char* const Q_Transportadora;
// The tractor and its trailers, with their fleet equipment and type, rows without a plate left
// out, in ORDEM order. :sequencial_romaneio.
extern const char* const Q_Veiculo;
// The note's items with their group and cargo type. :id_nota_fiscal.
extern const char* const Q_ItensNotaFiscal;
// The order's item row of the current integration. :sequencial_romaneio, :sequencial_pedido.
extern const char* const Q_ItemMultiCTe;

} // namespace tulva::integrations::tms_console
