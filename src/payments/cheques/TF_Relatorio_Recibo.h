#pragma once

#include "frame/TF_Print_Form.h"

namespace tulva::payments::cheques {

class TF_Impressao_Cheque_Brovanta;

// "Impressão de Recibos": the receipts of the cheques chosen in the cheque window's grid.
// "&Visualiza" and "&Imprime" both show the form's print dialog first (printer, copies and pages;
// cancelled: nothing happens), then gather the chosen cheques; "&Imprime" shows it once more
// (cancelled: nothing is printed) and prints the pages chosen there, "&Visualiza" shows the
// receipts in the preview.
class TF_Relatorio_Recibo : public frame::TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_Relatorio_Recibo(TF_Impressao_Cheque_Brovanta& janela, QWidget* parent = nullptr);

protected:
    void B_VisualizaClick(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override;

private:
    void Imprime(QObject* sender);

    TF_Impressao_Cheque_Brovanta& janela_;
};

} // namespace tulva::payments::cheques
