#pragma once

#include "frame/TF_DetailGrid2.h"

#include <QVariant>

class QLabel;
class QRadioButton;

namespace tulva::platform {
class Connection;
class DataSource;
class Dataset;
class DBDateEdit;
class DBEdit;
class DBMemo;
class Query;
} // namespace tulva::platform

namespace tulva::receivables::liquidacao {

// A ledger account of the local company or one of its branches, by its number: its code and
// description (both Null when there is none).
struct ContaContabil {
    QVariant codigo;
    QVariant descricao;
};
ContaContabil BuscaContaContabil(platform::Connection& banco, const QString& numero, const QVariant& empresaLocal);

// The account codes of a settlement row from the account numbers the user sees (CONTA_CA1 to
// CONTA_CD2 into CONTA_ACRESCIMO1 to CONTA_DESCONTO2): a number present and not 0 gives the code
// of that account of the local company or its branches (empty when there is none); an empty
// number empties the code. Run before a staged or a posted settlement row is written.
void DerivaContas(platform::Dataset& registro, const QVariant& empresaLocal);

// "Detalhes Recebimento Título": one settlement row (a staged title, or with the amounts locked
// a posted settlement): gross and net, two additions and two discounts with their ledger
// accounts, the date and a remark. Opened by AlteraRegistro on the row's query; afterwards Tag
// is 1 when the user confirmed with "Grava", 0 when the user left. In return mode nothing is
// written: the row keeps what it had and the dialog only confirms or refuses.
// The query edited carries the columns of the staging dataset: VALOR_BRUTO, VALOR_LIQUIDO,
// ACRESCIMO1/2, DESCONTO1/2, CONTA_CA1/CA2/CD1/CD2, DATA, OBSERVACAO, CODIGO_ESPECIE,
// NUMERO_TITULO, DATA_VENCIMENTO, VALOR and VALOR_ABERTO.
class TF_Recebimento_Titulo_Banco_Detalhe : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Banco_Detalhe(QWidget* parent = nullptr);

    int Tag = 0;
    bool devolucao = false;       // return mode: never posts
    bool valores_travados = false; // only the ledger accounts may change
    QVariant empresa_local;       // the Local choice: permissions and accounts

    // The amounts balanced from the one the user types (Atualiza_Valor).
    void Atualiza_Valor();
    void Verifica_Opcao();
    void B_SairClick() override;
    void B_GravaClick() override;
    // F3 or the button beside account field n (0 to 3): the local company's ledger accounts.
    void PesquisaConta(int n);

    platform::DataSource* DS_Registro = nullptr;
    QLabel* Label_Especie = nullptr;
    QLabel* Label_Titulo = nullptr;
    QLabel* Label_Vencimento = nullptr;
    QLabel* Label_Valor = nullptr;
    QLabel* Label_Aberto = nullptr;
    platform::DBEdit* DBEdit1 = nullptr;  // gross
    platform::DBEdit* DBEdit6 = nullptr;  // net
    platform::DBEdit* DBEdit7 = nullptr;  // addition 1
    platform::DBEdit* DBEdit8 = nullptr;  // addition 2
    platform::DBEdit* DBEdit9 = nullptr;  // discount 1
    platform::DBEdit* DBEdit10 = nullptr; // discount 2
    platform::DBEdit* Contas[4] = {};     // DBEdit11 to DBEdit14: CONTA_CA1, CONTA_CA2, CONTA_CD1, CONTA_CD2
    QPushButton* BotoesConta[4] = {};     // b_ca1, b_ca2, b_cd1, b_cd2
    QLabel* DescricoesConta[4] = {};
    platform::DBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    platform::DBMemo* DBMemo1 = nullptr;
    QRadioButton* RadioButton1 = nullptr; // "&Bruto"
    QRadioButton* RadioButton2 = nullptr; // "&Líquido"

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostraConta(int n);
    void preencheTotais();
};

// The ledger accounts of a posted settlement changed with its amounts locked: the dialog on the
// current row of `liquidacao` (a cached query with the columns above and its update object,
// DerivaContas run by its beforePost), the accounts and lookups open as the local company's
// parameters allow. True when the user confirmed with "Grava" (and, outside return mode, the
// row was saved). In return mode (devolucao) nothing is written.
bool AlteraContasLiquidacao(QWidget* parent, platform::Query& liquidacao, const QVariant& empresaLocal, bool devolucao = false);

} // namespace tulva::receivables::liquidacao
