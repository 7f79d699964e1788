#pragma once

class QWidget;

namespace tulva::platform {
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::entry_notes {

// What the linked-record sub-windows use of the detail window (entry_notes/detail's window
// implements it): the note row, the freight apportionment's rows (TULVA_MAT.FRETE_NOTA_ENTRADA of
// this freight note) and the equipment history's rows (TULVA_MAT.HISTORICO_NOTA_EQUIPAMENTO of
// the note), each with its data source.
class VinculosNotaEntrada {
public:
    virtual ~VinculosNotaEntrada() = default;
    virtual QWidget* janelaVinculos() = 0;
    virtual platform::Query& NotaVinculos() = 0;
    virtual platform::Query& FreteNota() = 0;
    virtual platform::DataSource& FonteFreteNota() = 0;
    virtual platform::Query& HistoricoEquipamento() = 0;
    virtual platform::DataSource& FonteHistoricoEquipamento() = 0;
};

} // namespace tulva::entry_notes
