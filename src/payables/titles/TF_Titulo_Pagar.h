#pragma once

#include <QPixmap>

#include "frame/TF_EntryGrid2.h"
#include "payables/titles/JanelasTitulosPagar.h"
#include "payables/titles/RegrasTituloPagar.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tulva::platform {
class DBLookupComboBox;
class Dataset;
}

namespace tulva::payables::titles {

class ConsultaTitulosPagar;

// "Título a Pagar": the payable titles of the companies the session may see, filtered by
// company, status and one searched field; its dataset Q_TituloPagar is the payable being worked
// on, and its events are the title's rules (defaults, checks before post, after post, after edit,
// checks before delete), whoever drives it.
//
// Two lives. Shown as a window, its show step sets v_origem "T" and searches. Held hidden by the
// goods-return wizard or the entry-note detail (SequenciaDevolucao, AbreNoTitulo), v_origem stays
// "O" and the caller binds the parameters and opens the dataset.
//
// The detail window comes from the slot Fabricas().detalhe, made with the list; while the slot
// is empty "&Novo", "&Altera" and "&Exclui" are disabled and the rules that touch the detail
// skip it.
class TF_Titulo_Pagar : public frame::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar() override;

    // Public members other windows set or read.
    QString v_origem = QStringLiteral("O");
    int utiliza_devolucao = 0;
    double v_EmpresaDevolucao = 0, v_ClienteDevolucao = 0, v_ValorDevolucao = 0;
    bool titulo = false;
    bool v_atualiza_modalidade = false;
    QString sql_titulo_pagar;

    // The emission-date window of a typed title, for the detail window: the days back from today
    // (0 switches it off), whether the dataset's row may have its emission date typed, and the
    // check of the post's step (the "Atenção" box and false outside the window).
    int DiasEmissaoAvulso();
    bool habilitarDataEmissao(const platform::Dataset& titulo);
    bool ValidaDataEmissao(const platform::Dataset& titulo);

    platform::Query* Q_TituloPagar = nullptr;
    platform::DataSource* DS_TituloPagar = nullptr;
    platform::Query* Q_Empresa = nullptr;
    platform::DataSource* DS_Empresa = nullptr;
    platform::Query* Q_BloqueiaAlteracaoTitulo = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    platform::DBLookupComboBox* Combo_Empresa = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RB_Maiusculas = nullptr;
    QRadioButton* RB_Minusculas = nullptr;
    QRadioButton* RB_Identico = nullptr;
    QCheckBox* CB_Abertos = nullptr;
    QCheckBox* CB_Liquidados = nullptr;
    QCheckBox* CB_Vencidos = nullptr;
    QCheckBox* CB_PagFor = nullptr;
    QPushButton* B_Pesquisa = nullptr;
    // The "PagFor" cell's pictures: Image2 while an electronic payment awaits its return, else Image1.
    QPixmap Image1;
    QPixmap Image2;

    DetalheTituloPagar* F_Titulo_Pagar_Detalhe = nullptr; // from the slot; owned by the list
    QDialog* F_Titulo_Pagar_DataPagamento = nullptr;      // from the slot; owned by the list
    // "&Recibo": the payment receipt of the selected titles; shown only when the setting
    // RECIBO_TITULO_PAGAR is 1.
    QPushButton* B_Recibo = nullptr;

    ConsultaTitulosPagar& Consulta() const { return *consulta_; }

    // The search (button or F9): the statement restored from sql_titulo_pagar, the group's values
    // bound, the dataset opened.
    void Pesquisa();
    // The company chosen: reopened with it; the statement and RETORNO_PAGFOR as they were.
    void EmpresaEscolhida();

    // The callers' sequences. The goods-return wizard: the list opened on the first company of
    // Q_Empresa with CHAVE 0 (status parameters unset), the return's values set, a row inserted;
    // the caller shows the detail and then reads the current key.
    void SequenciaDevolucao(double empresa, double cliente, double valor);
    // The entry-note detail: the list opened on one title's key (EMPRESA 0, all three statuses
    // "S"); false when the user's filters hide it (not found).
    bool AbreNoTitulo(double chave);
    // The entry-note detail adding a due date: opened with CHAVE 1, `titulo` set, a row inserted;
    // the new key.
    double SequenciaNovoVencimento();
    // After the added title was posted: reopened on its key with block CRITERIO-01 on, in edit.
    bool ReabreEmEdicao(double chave);
    // Deleting a due date: v_origem "O" and the current title deleted through the dataset and
    // applied in a transaction; the refusals of the rules pass on.
    void ExcluiTituloDaNota();

    void B_AlteraClick() override;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CampoEscolhido();
    void Q_TituloPagarAfterOpen();
    void Q_TituloPagarAfterInsert();
    void Q_TituloPagarBeforePost();
    void Q_TituloPagarAfterPost();
    void Q_TituloPagarAfterEdit();
    void Q_TituloPagarBeforeDelete();
    void Recusa(const titles::Recusa& recusa);
    double EmpresaEscolhidaOuPrimeira() const;

    std::unique_ptr<ConsultaTitulosPagar> consulta_;
    std::unique_ptr<DetalheTituloPagar> detalhe_;
    std::unique_ptr<QDialog> dataPagamento_;
};

// The window's global: set while a list lives.
extern QPointer<TF_Titulo_Pagar> F_Titulo_Pagar;

} // namespace tulva::payables::titles
