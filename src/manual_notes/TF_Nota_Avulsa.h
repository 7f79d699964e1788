#pragma once

#include "frame/TF_EntryGrid2.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/PrintDialog.h"

#include <QPointer>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace tulva::platform {
class Connection;
class Dataset;
class JitOff;
}

namespace tulva::manual_notes {

class TF_Nota_Avulsa_Detalhe;

// "Nota Fiscal de Saída Manual": the manual outgoing notes (ORIGEM 'M') of one company and period,
// filtered by situation. Q_Nota_Saida (the window's MainTable, data source DS_Nota_Saida, update
// object Upd_Nota_Saida) is the current note for every window of the family; it is read in one
// statement with JIT off, its situations by the ticked boxes through key 0 of TULVA.CLAUSULA_IN.
// Creating the window creates the header window, owned by it, into F_Nota_Avulsa_Detalhe;
// destroying it releases the header and clears both globals.
class TF_Nota_Avulsa : public frame::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa(QWidget* parent = nullptr);
    ~TF_Nota_Avulsa() override;

    platform::Query* Q_Nota_Saida = nullptr;
    platform::Query* Q_Empresa = nullptr;
    QComboBox* combo_empresas = nullptr; // item data: CODIGO_EMPRESA
    QDateEdit* ADTDataInicial = nullptr;
    QDateEdit* ADTDataFinal = nullptr;
    // In the order of SituacoesLista(): CkbAbertas, CkbDivergentes, CkbEmEmissao, CkbEmitidas,
    // CkbCanceladas, CkbDenegadas.
    std::array<QCheckBox*, 6> Caixas{};
    QPushButton* B_Localiza = nullptr;
    QPushButton* b_eDoc = nullptr;
    // Beside "e&Doc": the current note cancelled (the cancel dialog) or released for a new printing,
    // both with the program's update right.
    QPushButton* b_cancela = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* b_imprime_boleto = nullptr;
    QPushButton* b_imprime_duplicata = nullptr;

    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    double Incide_ISS = 0;
    QString sql_q_nota_saida;
    double id_propriedade = 0; // nothing sets it
    // The printer dialog the manual-note layouts that ask for the printer show, through
    // F_Nota_Avulsa; its answers are kept from one showing to the next.
    platform::PrintDialog PrintDialog1;
    // The window's matrix printer for the manual-note layouts handed it: 72 lines of 170 columns
    // at 6 lines per inch and 20 cpi, one copy, through the print system, no preview.
    platform::MatrixPrinter RDprint;
    // A print on RDprint cancelled: its job dropped unprinted and the run ended with the silent
    // abort (platform::Abort), nothing shown.
    void RDprintCancel();

    // The company chosen in the filter panel.
    double EmpresaEscolhida() const;
    // Closes and reopens the list with the filters as they stand.
    void B_LocalizaClick();
    // "e&Doc": the current note's NF-e handed to the document manager console, or, for a service
    // note, the NF-e of every row chosen in the grid (key 10); refused without an NF-e or for a
    // category transmitted outside the system. The list is read again after the console.
    void b_eDocClick();
    // The cancellation: a company whose NF-e goes through its own emitter in production cancels a
    // note that is not on paper there ("Emissor Tulva"); any other note through the cancel dialog,
    // the list read again on the same note afterwards.
    void b_cancelaClick();
    // The release for a new printing (SITUACAO 'G') of the current note, after its question;
    // refused for a cancelled or denied note and one whose NF-e is authorised.
    void SpeedButton1Click();
    // The current note's boletos: the boleto print window on its open collection titles, shown
    // modally (its base date enabled when a title of it is in an index).
    void b_imprime_boletoClick();
    // The current note's duplicatas through the routine named by CONFIG_TULVA's imprime_duplicata:
    // the note alone under key 0, the invoiced-notes browser (made for the call) carrying the
    // MetodoC duplicata text; a routine missing or not configured is told.
    void b_imprime_duplicataClick();
    // The list read again, back on the note it was on when it is still listed.
    void ReabreMantendoNota();
    // The row rule on the current note: Altera and Exclui (and their menu items), Incide_ISS.
    void AtualizaLinha();
    // The font colour of a situation box (the window's text colour when the database gave none).
    QColor CorDaCaixa(int caixa) const;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // The header's category numbering: a category with fiscal validity through the parameters,
    // the NF-e counter, the record key or MAX+1 (DecideNumeracao); one without, its own species
    // and series and MAX+1. They write ESPECIE, SERIE and NOTA_SAIDA of the current row.
    void ValidarCategoria_ComValidacao();
    void ValidarCategoria_SemValidacao();
    // The checks before a post (ChecaNota over what the row, the header and the database hold),
    // their values written into the row and their actions run in the save's transaction: the
    // tables locked for an NF-e production insert, the number of a new note reserved again, the
    // titles of a changed total deleted. A refusal is shown and stops the post.
    void AntesDeGravar(platform::Dataset& d);
    // A new row's defaults: ORIGEM 'M', its key from TULVA_MAT.SQ_NOTA_SAIDA, the server's date,
    // the chosen company, freight "C", purpose 1, situation 'P', zero totals, weights and flags,
    // the national currency of the settings.
    void PadroesNovaNota(platform::Dataset& d);

    // On closing: the current note's tax lines read again, and generated when a note of a
    // Brazilian company (country 55) has none.
    void GeraTributacaoAoFechar();

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;

private:
    platform::Connection& banco() const;
    void criaDatasets();
    void criaControles();
    void LegendasSituacoes();
    void GravaSituacoesMarcadas();

    std::unique_ptr<platform::JitOff> jitOff_;
    std::array<QColor, 6> cores_{};
};

// The list while it exists, empty otherwise: other windows test it to know they work for a
// manual note.
extern QPointer<TF_Nota_Avulsa> F_Nota_Avulsa;

} // namespace tulva::manual_notes
