#pragma once

#include "frame/TF_Print_Form.h"

class QLineEdit;

namespace tulva::platform {
class Connection;
}

namespace tulva::fiscal_docs::entry_prints {

class JanelaNotaEntrada;

// "Nota de Entrada": the entry-note window's current note printed for a destination company.
// Showing fills the note's number and origin company; the destination (EmpresaDestinoID, a whole
// number) is typed or chosen in the company lookup, and leaving it shows the company's name and
// sets EmpresaDestinoOK when the company exists. "&Visualiza" and "&Imprime" refuse an empty
// destination ("A empresa destino deve ser informada!") and an unknown one ("A empresa %s não
// existe."), the focus back in the field; otherwise they preview the report, or print it after the
// print dialog is confirmed.
class TF_Rel_Nota_Entrada_Unica : public frame::TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_Rel_Nota_Entrada_Unica(JanelaNotaEntrada& janela, QWidget* parent = nullptr);

    QLineEdit* edtNotaEntrada = nullptr;
    QLineEdit* edtEmpresaOrigem = nullptr;
    QLineEdit* edtRazaoSocialOrigem = nullptr;
    QLineEdit* EmpresaDestinoID = nullptr;
    QPushButton* btnEmpresaDestino = nullptr;
    QLineEdit* edtRazaoSocialDestino = nullptr;

    bool EmpresaDestinoOK = false;

    void btnEmpresaDestinoClick();
    void EmpresaDestinoIDExit();

protected:
    void FormShow() override;
    void B_VisualizaClick(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override { B_VisualizaClick(sender); }

private:
    platform::Connection& banco();

    JanelaNotaEntrada& janela_;
};

} // namespace tulva::fiscal_docs::entry_prints
