#pragma once

#include "frame/TFilter.h"

class QRadioButton;

namespace tulva::invoicing {

// The invoiced-notes browser's freight options, for a romaneio whose notes all have their freight
// bills: "Editar CTRC" opens the freight bill register on the romaneio's bills (the company of its
// first bill, from that bill's issue date to today, every situation); "Gerar CTRC" waits for the
// freight generation window and is disabled with a hint until then. "&OK" (SpeedButton2) runs the
// choice and closes.
class TF_Nota_Faturada_CTRC : public frame::TFilter5 {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada_CTRC(QWidget* parent = nullptr);

    double SequencialRomaneio = 0;
    double CodigoEmpresa = 0; // the browser's company, for a romaneio without bills

    QRadioButton* rbEditarCTRC = nullptr;
    QRadioButton* rbGerarCTRC = nullptr;

    void SpeedButton2Click();
};

} // namespace tulva::invoicing
