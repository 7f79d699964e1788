#pragma once

#include "frame/TFilter.h"
#include "integrations/freight/TF_GerarFrete.h"

class QRadioButton;

namespace tulva::invoicing {

// The invoiced-notes browser's freight options, for a romaneio whose notes all have their freight
// bills: "Editar CTRC" opens the freight bill register on the romaneio's bills (the company of its
// first bill, from that bill's issue date to today, every situation); "Gerar CTRC" opens the
// freight generation on the browser's load (Carga). "&OK" (SpeedButton2) runs the choice and
// closes.
class TF_Nota_Faturada_CTRC : public frame::TFilter5 {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada_CTRC(QWidget* parent = nullptr);

    double SequencialRomaneio = 0;
    double CodigoEmpresa = 0; // the browser's company, for a romaneio without bills
    integrations::freight::CargaGerarFrete Carga; // the browser's romaneio and chosen notes

    QRadioButton* rbEditarCTRC = nullptr;
    QRadioButton* rbGerarCTRC = nullptr;

    void SpeedButton2Click();
};

} // namespace tulva::invoicing
