#pragma once

#include "entry_notes/base/JanelaDivergencias.h"
#include "frame/TF_Single_Form.h"

namespace tulva::platform {
class Database;
class DBGrid;
class Query;
struct CellStyle;
} // namespace tulva::platform

namespace tulva::entry_notes::subforms {

// "Detalhes Divergências": the note's divergences and warnings its validation recorded that are
// neither resolved nor taken by a purchasing occurrence, read-only; a divergence (TIPO "O") in
// red, a warning in black, the selected row white on dark blue.
class TF_Consulta_Divergencia_Detalhe_Novo : public frame::TF_Single_Form, public JanelaDivergencias {
    Q_OBJECT
public:
    TF_Consulta_Divergencia_Detalhe_Novo(platform::Database& banco, QWidget* parent = nullptr);

    platform::Query* Q_Compra = nullptr;
    platform::DBGrid* grdDivergencias = nullptr;

    void AbreDivergencias(const QVariant& sequencialNota) override;

    // How a cell is drawn by its row's type and selection (grdDivergenciasDBTableView1CustomDrawCell).
    static void EstiloCelula(const QVariant& tipo, bool selecionada, platform::CellStyle& estilo);

protected:
    void showEvent(QShowEvent* evento) override;
};

} // namespace tulva::entry_notes::subforms
