#pragma once

#include "frame/ContaContabil.h"
#include "frame/TF_DetailGrid2.h"
#include "platform/Sql.h"

namespace tulva::platform {
class DBEdit;
class DBText;
} // namespace tulva::platform

class QLabel;
class QPushButton;
class QWidget;

namespace tulva::entry_notes {
class DistribuicaoNotaEntrada;
}

namespace tulva::entry_notes::subforms {

// "Detalhes Distribuição Financeira": a line of the note's financial distribution, the current
// row of the detail window's distribution (through its source): the amount with the balance, the
// commitment, the cost object and, in commitment mode, the ledger account, each validated as the
// box is left. Under the unified chart (plano_contas_unificado 1) the commitment is a ledger
// account ("Conta Contábil"), which fixes, frees or clears the cost object; any other value is
// commitment mode ("Empenho": the user's commitments through his cost objects). A closed note's
// line is only shown. The line's checks before it is stored are the detail window's.
class TF_Nota_Entrada_Detalhe_Custo_Novo : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Custo_Novo(DistribuicaoNotaEntrada& detalhe);

    QWidget* Panel2 = nullptr;
    platform::DBEdit* DBEdit4 = nullptr; // VALOR
    platform::DBText* DBText5 = nullptr; // VALOR_DISTRIBUIDO
    platform::DBText* DBText4 = nullptr; // A_DISTRIBUIR
    QWidget* GroupBox1 = nullptr;
    QLabel* Label2 = nullptr;
    platform::DBEdit* DBEdit2 = nullptr; // CODIGO_EMPENHO
    QPushButton* b_empenho = nullptr;
    platform::DBText* DBText2 = nullptr; // DESCRICAO_EMPENHO
    platform::DBEdit* DBEdit1 = nullptr; // CODIGO_OBJETO_CUSTO
    QPushButton* b_ObjetoCusto = nullptr;
    platform::DBText* DBText1 = nullptr; // DESCRICAO_OBJETO_CUSTO
    QWidget* Panel1 = nullptr;
    platform::DBEdit* DBEdit3 = nullptr; // CONTA
    QPushButton* b_ContaContabil = nullptr;
    platform::DBText* DBText3 = nullptr; // DESCRICAO_CONTA_CONTABIL

    int plano_contas_unificado = 0;
    // The exits validate only while true: the detail window clears it before a change, so the
    // focus moves made while the window opens validate nothing.
    bool vchecaFormShow = false;
    double new_conta = 0, old_conta = 0;

    // The commitment's ledger account read again (Q_ContaContabil) for the note's company, and
    // on an editable note what it makes of the cost object: fixed to its single object, open, or
    // cleared and locked. The line is written only while inserting or after the commitment changed.
    void verifica_conta_contabil(const QVariant& codigoEmpenho);
    const frame::ContaContabil& Q_ContaContabil() const { return conta_; }

    void DBEdit2Enter();
    void DBEdit2Exit();
    void DBEdit1Exit();
    void DBEdit3Exit();
    // The lookups (F3 in their boxes): the commitments the mode allows, the user's cost objects
    // (of the commitment, or of the account when it has several), the company's leaf accounts.
    void b_empenhoClick();
    void b_ObjetoCustoClick();
    void b_ContaContabilClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Query& linha() const;
    platform::Query& nota() const;
    bool inserindoOuEditando() const;
    QString situacao() const;
    platform::Params ParametrosNota() const; // :empresa, :nota, :referenciada
    // The automatic account of the line's commitment and cost object (commitment mode): the
    // related notes' accounts for a note that lists related documents, else the plain statement.
    void ContaAutomatica();

    DistribuicaoNotaEntrada& detalhe_;
    frame::ContaContabil conta_;
};

} // namespace tulva::entry_notes::subforms
