#pragma once

class QWidget;

namespace tulva::platform {
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::entry_notes {

// What the purchase-order picker uses of the detail window: the note, its delivered-order links
// and their source, whether saving a link generates the note's items (GERAR_ITEM_ENTRADA 1 with
// the items tab shown), the items read again after a generation, and the header's discount and
// expense exits the orders' totals run.
class OrdensNotaEntrada {
public:
    virtual ~OrdensNotaEntrada() = default;
    virtual QWidget* janelaDetalhe() = 0;
    virtual platform::Query& NotaOrdens() = 0;
    virtual platform::Query& OrdensEntregues() = 0;
    virtual platform::DataSource& FonteOrdensEntregues() = 0;
    virtual bool GeraItensDasOrdens() = 0;
    virtual void ReabreItensNota() = 0;
    virtual void SaiDescontos() = 0;
    virtual void SaiDespesasAcessorias() = 0;
};

} // namespace tulva::entry_notes
