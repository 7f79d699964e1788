#pragma once

#include "frame/TFilter.h"

#include <QVariant>

class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace tulva::platform {
class DBGrid;
class Query;
} // namespace tulva::platform

namespace tulva::receivables::liquidacao {

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Banco_Detalhe;

// "Recebimento Título": the bank settlement of the titles the console staged (type letter B):
// account, history, species, document and date, the staged titles with their total; "&OK"
// posts one movement and a receipt per title (PostaRecebimentoBanco) in one unit of work inside
// the caller's transaction; leaving discards only this dialog's work.
class TF_Recebimento_Titulo_Banco : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Banco(TF_Recebimento_Titulo* console);

    double seq_conta = 0;
    QVariant seq_movimento_bancario;
    QString operacao = QStringLiteral("N"); // "N" a new receipt; any other: the movement EditaMovimento opened

    // As the console prepares it: the base date, the staged total, the document proposal and the
    // settlement type's account and history.
    void Prepara();
    // Opens the dialog on an existing movement instead (operacao "A"): its account, history,
    // species, document and date shown; account, species, date and "Exclui" locked; "&OK"
    // writes the history, document and the staged total into it (AlteraMovimentoRecebimento).
    void EditaMovimento(double movimento);
    void Edit3Exit();
    void Edit5Exit();
    void Edit7Exit();
    // The lookups (F3 in the field, or its button, when enabled): the accounts the type may
    // receive into, the bank histories, the credit species of a movement.
    void b_contaClick();
    void b_historicoClick();
    void b_especieClick();
    // "Modifica": the per-title dialog on the current staged title, then the total again.
    void b_modificaClick();
    void b_excluiClick();
    void B_OKClick() override;

    QLineEdit* Edit3 = nullptr; // account number
    QPushButton* b_conta = nullptr;
    QLabel* Label_Conta = nullptr;   // account name
    QLabel* Label_Banco = nullptr;   // bank code and name
    QLabel* Label_Agencia = nullptr; // agency code and name
    QLineEdit* Edit5 = nullptr; // history
    QPushButton* b_historico = nullptr;
    QLabel* Label_Historico = nullptr;
    QLineEdit* Edit6 = nullptr; // movement species
    QPushButton* b_especie = nullptr;
    QLineEdit* Edit7 = nullptr; // document
    QDateEdit* DateEdit1 = nullptr;
    QLabel* Label9 = nullptr;   // total
    QLabel* Label14 = nullptr;  // the company's index
    platform::Query* Q_Selecionados = nullptr; // the console's staging dataset
    platform::DBGrid* DBGrid1 = nullptr;
    QPushButton* b_modifica = nullptr;
    QPushButton* b_exclui = nullptr;
    QMenu* PopupMenu1 = nullptr;
    TF_Recebimento_Titulo_Banco_Detalhe* Detalhe = nullptr; // owned: lives as long as this dialog

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void atualizaTotal();
    void leHistorico(); // the history's description and species, without a message
    void mostraConta();
    TF_Recebimento_Titulo* console_;
    bool documentoSequencial_ = false;
};

} // namespace tulva::receivables::liquidacao
