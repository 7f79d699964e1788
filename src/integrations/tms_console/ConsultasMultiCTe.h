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
// The two queries whose edits are posted at once. Their rows are read once per send (the item
// rows of every order of the load, by order), and a post writes one row through its insert or
// update, prepared once for the console's life; editing without a row inserts, the key taken
// from the table's sequence inside the insert itself.
// The load's current item rows (cancelled integrations left out), by order. :sequencial_romaneio.
extern const char* const Q_ItemMultiCTe;
extern const char* const Q_ItemMultiCTe_Insert;
extern const char* const Q_ItemMultiCTe_Update;
// The load's current integration row. :sequencial_romaneio.
extern const char* const Q_RomaneioMultiCTe;
extern const char* const Q_RomaneioMultiCTe_Insert;
extern const char* const Q_RomaneioMultiCTe_Update;

} // namespace tulva::integrations::tms_console
