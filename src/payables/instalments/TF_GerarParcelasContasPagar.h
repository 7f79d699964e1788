#pragma once

#include "frame/TF_Single_Form.h"
#include "payables/instalments/ParcelasPagar.h"
#include "payables/titles/JanelasTitulosPagar.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tulva::payables::titles {
class TF_Titulo_Pagar;
}

namespace tulva::payables::instalments {

// Fills the payables list's slot titles::Fabricas().gerarParcelas with this dialog.
void RegistraGerarParcelas();

// "Gerar Parcelas Contas Pagar": the instalments of the list's current title (the source), made
// from its stored row. The detail window fills it (Prepara: one instalment of the title's value
// from its first due date, "Projeção Dias") and hands it its save and its cost-split check.
// "&OK" asks, saves the title while the detail may change it, checks the split and the forecast's
// fields, then makes every instalment in one unit (GeraParcelasPagar); the dialog stays open, and
// v_new_sequencial holds the last instalment made (0 when none).
class TF_GerarParcelasContasPagar : public frame::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarParcelasContasPagar(titles::TF_Titulo_Pagar& lista, QWidget* parent = nullptr);

    // The opener's defaults and services.
    void Prepara(const titles::ChamadaParcelas& chamada);

    double v_new_sequencial = 0;
    QString v_numero_titulo;

    QLineEdit* Edit1 = nullptr;             // "Parcelas"
    QLabel* Label7 = nullptr;               // "Valor Parcela"
    QRadioButton* rbDataFixa = nullptr;     // "Prazo" 0
    QRadioButton* rbDiaFixo = nullptr;      // "Prazo" 1
    QRadioButton* rbProjecaoDias = nullptr; // "Prazo" 2
    QDateEdit* cxDateEdit1 = nullptr;       // the base date
    QLineEdit* edtDiaFixo = nullptr;        // "Dia Fixo"'s day
    QLineEdit* Edit2 = nullptr;             // "Projeção Dias"' days
    QRadioButton* rbManterOrigem = nullptr; // "Origem" 0: "Manter  Origem"
    QRadioButton* rbPrevisao = nullptr;     // "Origem" 1: "Previsão"
    QWidget* pnlPrevisao = nullptr;         // "Local" and "Emissão"
    QLineEdit* EditEmpresaLocal = nullptr;
    QPushButton* btnEmpresaLocal = nullptr;
    QLabel* Label10 = nullptr;              // the local company's name
    QDateEdit* cxDateEdit2 = nullptr;       // "Emissão"
    QPushButton* B_OK = nullptr;

    void B_OKClick();
    void EditEmpresaLocalExit();
    void btnEmpresaLocalClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PrazoEscolhido();
    void OrigemEscolhida();
    // Leaving "Parcelas" empty is refused at once and keeps the focus there.
    void Edit1Exit();
    QVariant titulo(const char* coluna) const;

    titles::TF_Titulo_Pagar& lista_;
    titles::ChamadaParcelas chamada_;
};

} // namespace tulva::payables::instalments
