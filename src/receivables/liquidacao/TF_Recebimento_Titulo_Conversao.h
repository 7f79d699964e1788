#pragma once

#include "frame/TFilter.h"
#include "receivables/liquidacao/PostagemConversao.h"

#include <QList>

#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tulva::platform {
class DBGrid;
class Query;
class Transaction;
} // namespace tulva::platform

namespace tulva::receivables::liquidacao {

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Conversao_Detalhe;

// The promissory notes of the titles given, previewed (selection key 0 emptied and filled with
// them); returns the notes read.
int ImprimeNotasPromissorias(platform::Connection& banco, const QList<double>& titulos);

// "Detalhes Recebimento": the conversion of the staged titles (type letter V, one customer) into
// new destination titles. The whole dialog is one unit of work (a savepoint inside the caller's
// open transaction, a transaction of its own otherwise): each destination title is saved in it
// as its dialog is confirmed; "OK" writes the conversion, asks the settlement rule for the
// origins and keeps the unit in the caller's; "Cancela" (or any loss) discards every destination
// and leaves the caller's earlier work as it was.
class TF_Recebimento_Titulo_Conversao : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Conversao(TF_Recebimento_Titulo* console);
    ~TF_Recebimento_Titulo_Conversao() override;

    double valor_novo_titulo = 0;

    void Prepara();
    void b_exclui_origemClick();
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void B_ImprimeClick();
    void B_OKClick() override;
    void B_CancelaClick() override;

    double TotalOrigens() const;
    QList<double> Destinos() const { return destinos_; }

    QLabel* lbCliente = nullptr;
    QLabel* Label_Total = nullptr;
    QLabel* Total_Titulo = nullptr;
    platform::Query* Q_Origem = nullptr;
    platform::Query* Q_Titulo_Destino = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    platform::DBGrid* DBGrid2 = nullptr;
    QPushButton* b_exclui_origem = nullptr;
    QPushButton* b_adiciona = nullptr;
    QPushButton* b_modifica = nullptr;
    QPushButton* b_exclui = nullptr;
    QPushButton* B_Imprime = nullptr;
    TF_Recebimento_Titulo_Conversao_Detalhe* detalhe = nullptr;

private:
    void reabreOrigens();
    void reabreDestinos();
    TF_Recebimento_Titulo* console_;
    std::unique_ptr<platform::Transaction> unidade_;
    QList<double> destinos_;
};

// "Detalhes Recebimento": one destination title of a conversion, saved into the conversion
// dialog's unit by "Grava".
class TF_Recebimento_Titulo_Conversao_Detalhe : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Conversao_Detalhe(QWidget* parent);

    int plano_contas_unificado = 0;

    // Shows the title; true when "Grava" saved it (t then holds what was saved).
    bool Edita(TituloDestino& t, bool novo);
    // Fills the title from the controls, checks the cost account and saves it (false and the
    // message when refused).
    bool Grava();
    void DataVencimentoOriginalExit();

    QLineEdit* Edit_Local = nullptr;
    QLineEdit* Edit_Empresa = nullptr;
    QLineEdit* Edit_Especie = nullptr;
    QLineEdit* Edit_Numero = nullptr;
    QLineEdit* Edit_Agente = nullptr;
    QLabel* Label_Cliente = nullptr;
    QLabel* Label_Empenho = nullptr;
    QLineEdit* Edit_Empenho = nullptr;
    QLineEdit* Edit_Especie_Cobranca = nullptr;
    QLineEdit* Edit_Banco = nullptr;
    QDateEdit* DateEmissao = nullptr;
    QDateEdit* DateVencimentoOriginal = nullptr;
    QDateEdit* DateVencimento = nullptr;
    QLineEdit* Edit_Indice = nullptr;
    QLineEdit* Edit_Valor = nullptr;
    QLineEdit* Edit_Multa = nullptr;
    QLineEdit* Edit_Mora = nullptr;
    QLineEdit* Edit_Desconto = nullptr;
    QDateEdit* DateDesconto = nullptr;
    QLineEdit* Edit_Numero_Banco = nullptr;
    QLineEdit* Edit_Despesas = nullptr;
    QPlainTextEdit* Memo_Observacao = nullptr;

protected:
    void B_OKClick() override;

private:
    TituloDestino titulo_;
    bool novo_ = false;
};

} // namespace tulva::receivables::liquidacao
