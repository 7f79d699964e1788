#pragma once

// "Regras de Impostos de Entrada": the ICMS, IPI and PIS/COFINS entry tax rules applied to one
// item, side by side, read-only. The windows that offer it (the import forms, the entry-note
// item form) create the shared instance when they are created (CriaRegrasImposto) and open it
// with the item's three rule ids (ChamaTela); an id of 0 (no rule) leaves its grid empty. The
// shared instance lives until the library unloads (LiberaRegrasImposto): no window that asks for
// it releases it.

#include "frame/TF_Single_Form.h"

#include <QPointer>

class QGroupBox;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
}

namespace tulva::entry_notes::tax_rules {

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto : public frame::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Item_RegrasImposto(QWidget* parent = nullptr);

    // Stores the ids in the shared instance and shows it modally (created first when no window
    // created it yet).
    static void ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI, double ID_ParametroPISCOFINS);

    double vID_ParametroICMS = 0;
    double vID_ParametroIPI = 0;
    double vID_ParametroPISCOFINS = 0;

    QGroupBox* GroupBoxICMS = nullptr;
    QGroupBox* GroupBoxIPI = nullptr;
    QGroupBox* GroupBoxPISCOFINS = nullptr;
    platform::DBGrid* cxDBVerticalGridICMS = nullptr;
    platform::DBGrid* cxDBVerticalGridIPI = nullptr;
    platform::DBGrid* cxDBVerticalGridPISCOFINS = nullptr;
    platform::Query* Q_ICMS = nullptr;
    platform::Query* Q_IPI = nullptr;
    platform::Query* Q_PISCOFINS = nullptr;
    platform::DataSource* DS_ICMS = nullptr;
    platform::DataSource* DS_IPI = nullptr;
    platform::DataSource* DS_PISCOFINS = nullptr;

protected:
    // Each query closed, given its id and opened: ICMS, IPI, then PIS/COFINS.
    void FormShow() override;
    // The three group boxes share the width (LarguraGrupoRegras).
    void resizeEvent(QResizeEvent* event) override;
};

// The width of each group box in a window this wide: trunc((width - 100) / 3).
int LarguraGrupoRegras(int larguraJanela);

// The shared instance: created by the first window that offers the view, kept until the
// library unloads.
extern QPointer<TF_Nota_Entrada_Detalhe_Item_RegrasImposto> F_Nota_Entrada_Detalhe_Item_RegrasImposto;
TF_Nota_Entrada_Detalhe_Item_RegrasImposto* CriaRegrasImposto();
void LiberaRegrasImposto();

// The view's statements, by rule id (:id_parametro).
QString SqlRegraICMS();
QString SqlRegraIPI();
QString SqlRegraPISCOFINS();

} // namespace tulva::entry_notes::tax_rules
