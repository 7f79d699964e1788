#pragma once

#include "frame/TF_Single_Form.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tulva::receivables {

class TF_Titulo_Receber_Novo_Detalhe;

// "Gerar Parcelas Contas Receber": the instalments of the title open in its detail, made from the
// title as stored (its save first when it is being edited). "&OK" asks, then makes them one unit
// each; the dialog stays open, and v_new_sequencial holds the last instalment made (0 when none).
class TF_GerarParcelasContasReceber : public frame::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarParcelasContasReceber(TF_Titulo_Receber_Novo_Detalhe* detalhe);

    double v_new_sequencial = 0;
    QString v_numero_titulo;

    QLineEdit* Edit1 = nullptr;            // "Parcelas"
    QRadioButton* rbFixo = nullptr;        // "Prazo": "Fixo"
    QRadioButton* rbProjecaoDias = nullptr; // "Prazo": "Projeção Dias"
    QLineEdit* Edit2 = nullptr;            // the day step
    QLabel* Label3 = nullptr;              // the first due date
    QLabel* Label7 = nullptr;              // "Valor Parcela"
    QLabel* LabelValorTotal = nullptr;
    QLabel* LabelValorContrato = nullptr;
    QPushButton* B_OK = nullptr;

    void B_OKClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrazoEscolhido();
    // Leaving "Parcelas": an empty count is refused at once and keeps the focus; a count shows
    // "Valor Parcela".
    void Edit1Exit();
    TF_Titulo_Receber_Novo_Detalhe* detalhe_;
};

} // namespace tulva::receivables
