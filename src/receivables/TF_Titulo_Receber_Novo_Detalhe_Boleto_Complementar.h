#pragma once

#include "frame/TF_Single_Form.h"

#include <QString>
#include <QVariant>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tulva::platform {
class DBRadioGroup;
class DataSource;
class Query;
class TNumEdit;
} // namespace tulva::platform

namespace tulva::receivables {

class TF_Titulo_Receber_Novo_Detalhe;

// "Título a Receber Detalhe - Boleto Complementar" (or "... - Boleto Substituto"): the list's
// current title, whose boleto was issued, converted into a new title with its own boleto
// (v_origem_processo "C" complementary, "S" substitute). The user confirms the proposed number
// (the next instalment free for the company, customer and title species), ledger account,
// charge species, bank, account, due date (the later of the title's and today) and which value
// the new title carries ("Aberto" VA, "Atualizado" VT).
//
// "&Gravar" makes the new title (PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR, a conversion of
// origin "B") and the settlement rule decides the origin title, in one unit; "&Desfazer" removes
// the new title while it has no recorded boleto (EXCLUI_TITULO_COMPLEMENTAR) and the rule
// decides the origin again, in one unit. "&Imprime" issues the new title's boleto through
// "Impressão Boleto", or shows its stored file, or registers and prints it through the web
// service; "&Detalhes" shows the new title read-only.
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public frame::TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TF_Titulo_Receber_Novo_Detalhe* detalhe);

    QString v_origem_processo = QStringLiteral("C");
    QString v_numero_titulo;
    double v_sequencial_conta_corrente = 0;
    double NewCodBanco = 0;
    double OldCodBanco = 0;

    QLabel* txtCliente = nullptr;
    QLineEdit* edtTitulo = nullptr;
    platform::TNumEdit* edtContaContabil = nullptr;
    platform::TNumEdit* edtEspecieCobranca = nullptr;
    platform::TNumEdit* edtBanco = nullptr;
    platform::TNumEdit* edtContaCorrente = nullptr;
    QPushButton* btnContaContabil = nullptr;
    QPushButton* btnEspecieCobranca = nullptr;
    QPushButton* btnBanco = nullptr;
    QPushButton* btnContaCorrente = nullptr;
    QLabel* txtDescricaoContaContabil = nullptr;
    QLabel* txtDescricaoEspecieCobranca = nullptr;
    QLabel* txtDescricaoBanco = nullptr;
    QLabel* txtDescricaoContaCorrente = nullptr;
    QDateEdit* edtDataVencimento = nullptr;
    platform::DBRadioGroup* cxRadioGroupValor = nullptr;
    QLabel* txtValor = nullptr;
    QPushButton* B_Gravar = nullptr;

    platform::Query* Q_TituloReceberGerado = nullptr;
    platform::DataSource* DS_TituloReceberGerado = nullptr;
    platform::Query* Q_VerificaBoleto = nullptr;

    // The exits and lookups, as leaving the edits and pressing the buttons run them.
    void edtContaContabilExit();
    void edtEspecieCobrancaExit();
    void edtBancoEnter();
    void edtBancoExit();
    void edtContaCorrenteExit();
    void btnContaContabilClick();
    void btnEspecieCobrancaClick();
    void btnBancoClick();
    void btnContaCorrenteClick();
    // The account lookup of the bank in the edit; the chosen row's column (1-based), Null when cancelled.
    QVariant pesquisaContaCorrente(int colunaRetorno);
    // The remittance type of a title's account.
    static QString TipoParametrizacao(double ATituloReceber);
    void B_GravarClick();
    void b_imprimeClick();
    void b_detalheClick();
    // The title generated from the current one (0 when none).
    double TituloGerado() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void cxRadioGroupValorClick();
    void ProximoNumeroTitulo(double titulo);
    void LimpaContaCorrente();
    void Modo(bool gravado);
    void ReabreGerado();
    QVariant linha(const char* campo) const;  // the detail's record
    QVariant lista(const char* campo) const;  // the titles list's current row
    QString condicaoEmpresa() const;

    TF_Titulo_Receber_Novo_Detalhe* detalhe_;
};

// "Detalhes Título Receber": the generated title, read-only, through the dialog's data source.
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public frame::TF_Consult_Form5 {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(QWidget* parent, platform::DataSource* fonte);
};

} // namespace tulva::receivables
