#pragma once

#include "platform/FormBuilder.h"

#include <QVariant>

class QGroupBox;
class QPushButton;
class QWidget;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
}

namespace tulva::receivables {

// The tab "Serasa/PEFIN": the group " Origem " (`Q_OrigemSerasa`, the titles of the
// credit-bureau items of communication "B" that hold the title) and the group "Boleto Destino"
// (`Q_BoletoSerasa`, those items with their batch) with its "Visualiza", enabled while an item
// is listed.
class AbaSerasa {
public:
    AbaSerasa(const platform::FormBuilder& ui, platform::Area pagina);

    // Reopens both lists on the title (the tab's activation).
    void Ativa(const QVariant& titulo);
    // "Visualiza": the negotiation boleto of the current item, through the boleto form, for a
    // temporary title made by GERA_BOLETO_PEFIN; the boleto is stored on the item. One unit: the
    // temporary title is deleted and the item cleared before the commit, and any failure leaves
    // neither the title nor the boleto behind. Refused (error dialog, silent abort) while the
    // item's batch is not closed.
    void VisualizaClick(QWidget* pai, bool pelaTela, const QVariant& empresa);

    QGroupBox* gbOrigemSerasa = nullptr;
    QGroupBox* gbBoletoSerasa = nullptr;
    QPushButton* B_VisualizaSerasa = nullptr;
    platform::Query* Q_OrigemSerasa = nullptr;
    platform::Query* Q_BoletoSerasa = nullptr;
    platform::DataSource* DS_OrigemSerasa = nullptr;
    platform::DataSource* DS_BoletoSerasa = nullptr;
    platform::DBGrid* GridOrigemSerasa = nullptr;
    platform::DBGrid* GridBoletoSerasa = nullptr;

private:
    QVariant titulo_;
};

} // namespace tulva::receivables
