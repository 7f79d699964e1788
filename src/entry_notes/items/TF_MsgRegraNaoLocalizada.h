#pragma once

// "ATENÇÃO": not every automatic entry tax rule the item needs was found. Shows the item and the
// note, then one group per missing rule with the data that rule is looked up by. The item window
// makes it for one call of ChamaTela when a rule is missing on material entry.

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tulva::platform {
class Dataset;
}

namespace tulva::entry_notes::items {

// The texts the groups show for the note's establishment nature and framing (empty for any
// other value). The framing shows "Consumidor" in the ICMS group (1) and "Simples Nacional" in
// the PIS/COFINS group (2).
QString NaturezaEstabelecimentoTexto(int natureza);
QString EnquadramentoIcmsTexto(int enquadramento);
QString EnquadramentoPisCofinsTexto(int enquadramento);

class TF_MsgRegraNaoLocalizada : public QDialog {
    Q_OBJECT
public:
    // The item's and the note's current rows, read when ChamaTela fills the boxes.
    TF_MsgRegraNaoLocalizada(QWidget* owner, const platform::Dataset& item, const platform::Dataset& nota);

    // Shows exactly the groups of the missing rules, fills the boxes and shows the dialog modally.
    void ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS);

    QWidget* pnTop = nullptr;
    QWidget* pnBotom = nullptr;
    QGroupBox* gbItem = nullptr;
    QGroupBox* gbICMS = nullptr;
    QGroupBox* gbIPI = nullptr;
    QGroupBox* gbPISCOFINS = nullptr;
    QPushButton* cxButton1 = nullptr;
    // The item group.
    QLineEdit *edtCodigoMaterial = nullptr, *edtNomeMaterial = nullptr, *edtCategoria = nullptr, *edtNomeCategoria = nullptr,
              *edtDataEntrada = nullptr;
    // The ICMS group: the states, "Natureza" (DBEdit6), "Enquadramento" (DBEdit7), the NCM.
    QLineEdit *edtUfOrigem = nullptr, *edtUfDestino = nullptr, *DBEdit6 = nullptr, *DBEdit7 = nullptr, *edtNcmIcms = nullptr;
    // The IPI group: the supplier and the NCM.
    QLineEdit *edtFornecedorIpi = nullptr, *edtRazaoIpi = nullptr, *edtNcmIpi = nullptr;
    // The PIS/COFINS group: the supplier, the NCM and "Enquadramento" (DBEdit15).
    QLineEdit *edtFornecedorPis = nullptr, *edtRazaoPis = nullptr, *edtNcmPis = nullptr, *DBEdit15 = nullptr;

private:
    const platform::Dataset& item_;
    const platform::Dataset& nota_;
};

} // namespace tulva::entry_notes::items
