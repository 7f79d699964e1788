#pragma once

#include "frame/TFilter.h"
#include "platform/printing/MatrixPrinter.h"

#include <QDate>
#include <QPointer>
#include <QString>

class QCheckBox;
class QDateEdit;
class QLabel;

namespace tulva::platform {
class DataSource;
class DBGrid;
class Query;
class TNumEdit;
} // namespace tulva::platform

namespace tulva::invoicing {

// "Detalhe Nota Faturada": the boletos of the open collection titles (species of type 'CO') of a
// romaneio's notes, printed on the bank's pre-printed forms by the bank's routine ("&Imprimir")
// or on plain paper ("Impressão a &Laser", boleto_issuing's laser print of notes). The invoiced
// notes' browser opens it on its romaneio (Abre), the manual-note list on one note
// (AbreNotaAvulsa); while the manual-note list exists
// (receivables::F_Nota_Avulsa) the boleto statements are the manual notes' (a title reaches its
// note through its own relation rows, with its own species and representative).
//
// The selected notes go under key 0 of TULVA.CLAUSULA_IN (one statement) and the statements read
// them from there; the bank is the typed one, or with 0 the one bank of the selected notes
// (RegrasFaturamento: BancoImpressaoBoletos).
class TF_Nota_Faturada_Detalhe_Impressao : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada_Detalhe_Impressao(QWidget* parent = nullptr);

    // What the opener does: the company of its current note, the marchant list when the
    // romaneio has marchant orders or is distributed, the romaneio's notes, and the base date
    // enabled (the server's date) only when an order of the romaneio uses an index price table.
    void Abre(double empresa, double romaneio, bool marchant);
    // What the manual-note list does: the list is its current note's open collection titles
    // (Q_Nota_Avulsa's statement), the base date enabled only when a title of it is in an index.
    void AbreNotaAvulsa(double empresa, double nota);

    double Empresa = 0;          // 0: the session's company
    QString Metodo_Faturamento;  // CALCULO_FATURAMENTO of TULVA.CONFIG_TULVA, empty when none
    QString Calculo_Mora, Calculo_Multa;
    QString RamoAtividade;
    double banco = 0;            // the bank whose routine the last print called
    QString sql_impressao_boleto, sql_boleto_laser, sql_boleto_avulso;

    platform::Query* Q_Nota = nullptr;
    platform::DataSource* DS_Nota = nullptr;
    platform::Query* Q_Nota_Avulsa = nullptr; // never opened: its statement replaces Q_Nota's
    platform::Query* Q_Indice = nullptr;
    platform::Query* Q_Impressao_Boleto = nullptr;
    platform::Query* Q_SequenciaBoleto = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    platform::TNumEdit* CurrencyEdit1 = nullptr;
    QPushButton* b_banco = nullptr;
    QLabel* lbl_nome_banco = nullptr;
    QDateEdit* AdrockDateTimeEdit1 = nullptr;
    platform::TNumEdit* boleto_1 = nullptr;
    platform::TNumEdit* boleto_2 = nullptr;
    QPushButton* b_sair = nullptr;
    QPushButton* b_imprimir = nullptr;
    QPushButton* b_laser = nullptr;
    // Handed to the bank routines: an Epson matrix form of 24 lines of 82 columns.
    platform::MatrixPrinter RDprint;

    // The selected rows' notes and their banks, in the list's order.
    QList<std::pair<double, double>> NotasSelecionadas() const;
    // "Selecionar Todos": every row chosen, each time (it never clears the choice).
    void SelecionaTodos();
    // The bank code's exit: its name, or "<Todos>" for 0.
    void CurrencyEdit1Exit();
    void b_bancoClick();
    void b_imprimirClick();
    void b_laserClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The checked bank and the selection under key 0; refusals shown, and the print stops.
    double PreparaSelecao();
    // Q_Indice for an invoiced romaneio ('F') or a manual note ('A'), and the base date with it.
    void AbreIndice(const QString& origem, double romaneio, double nota);
    bool manual_ = false;
    QString sqlNota_, sqlNotaMarchant_;
};

} // namespace tulva::invoicing
