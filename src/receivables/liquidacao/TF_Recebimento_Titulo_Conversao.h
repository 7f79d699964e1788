#pragma once

#include "frame/TF_DetailGrid2.h"
#include "frame/TFilter.h"
#include "receivables/liquidacao/PostagemConversao.h"

#include <QList>

#include <memory>

class QLabel;
class QPushButton;

namespace tulva::platform {
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBMemo;
class DBRadioGroup;
class Query;
class Transaction;
class UpdateSql;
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
    platform::Query* Q_Titulo_Destino = nullptr; // the destination titles saved in the dialog's unit
    platform::UpdateSql* Upd_Titulo_Destino = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    platform::DBGrid* DBGrid2 = nullptr;
    QPushButton* b_exclui_origem = nullptr;
    QPushButton* b_adiciona = nullptr;
    QPushButton* b_modifica = nullptr;
    QPushButton* b_exclui = nullptr;
    QPushButton* B_Imprime = nullptr;
    TF_Recebimento_Titulo_Conversao_Detalhe* detalhe = nullptr;

private:
    friend class TF_Recebimento_Titulo_Conversao_Detalhe;
    void reabreOrigens();
    void reabreDestinos();
    TF_Recebimento_Titulo* console_;
    std::unique_ptr<platform::Transaction> unidade_;
    QList<double> destinos_;
};

// "Detalhes Recebimento": one destination title of a conversion, the current row of the
// conversion dialog's Q_Titulo_Destino. A new row is proposed from the current staged title
// (PropoeTituloDestino) with the remaining amount; "Grava" checks the cost account and saves the
// title into the conversion dialog's unit.
class TF_Recebimento_Titulo_Conversao_Detalhe : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Conversao_Detalhe(TF_Recebimento_Titulo_Conversao* dono);
    ~TF_Recebimento_Titulo_Conversao_Detalhe() override;

    int plano_contas_unificado = 0;

    // Exit steps of the fields (while the row is edited, the descriptions they show).
    void LocalExit();
    void EmpresaExit();
    void EspecieExit();
    void RepresentanteExit();
    void EmpenhoExit();
    void EspecieCobrancaExit();
    void BancoExit();
    void VencimentoOriginalExit();
    void IndiceExit();
    void DescontoEnter();
    void DataDescontoEnter();

    // Checks the cost account and saves the title into the conversion dialog's unit.
    void Grava() override;

    platform::DBRadioGroup* RadioGroup_Origem = nullptr;
    platform::DBEdit* DBEdit_Local = nullptr;
    platform::DBEdit* DBEdit_Empresa = nullptr;
    platform::DBEdit* DBEdit_Especie = nullptr;
    platform::DBEdit* DBEdit_Numero = nullptr;
    platform::DBEdit* DBEdit_Agente = nullptr;
    platform::DBEdit* DBEdit_Cliente = nullptr;
    platform::DBEdit* DBEdit_Empenho = nullptr;
    platform::DBEdit* DBEdit_Especie_Cobranca = nullptr;
    platform::DBEdit* DBEdit_Banco = nullptr;
    platform::DBDateEdit* DBEmissao = nullptr;
    platform::DBDateEdit* DBVencimentoOriginal = nullptr;
    platform::DBDateEdit* DBVencimento = nullptr;
    platform::DBEdit* DBEdit_Indice = nullptr;
    platform::DBEdit* DBEdit_Valor = nullptr;
    platform::DBEdit* DBEdit_Multa = nullptr;
    platform::DBEdit* DBEdit_Mora = nullptr;
    platform::DBEdit* DBEdit_Desconto = nullptr;
    platform::DBDateEdit* DBDataDesconto = nullptr;
    platform::DBEdit* DBEdit_Numero_Banco = nullptr;
    platform::DBEdit* DBEdit_Despesas = nullptr;
    platform::DBMemo* DBMemo_Observacao = nullptr;
    QPushButton* b_Local = nullptr;
    QPushButton* b_empresa = nullptr;
    QPushButton* B_Especie = nullptr;
    QPushButton* b_representante = nullptr;
    QPushButton* b_empenho = nullptr;
    QPushButton* b_Especie_Cobranca = nullptr;
    QPushButton* b_banco = nullptr;
    QPushButton* b_indice = nullptr;
    QLabel* Label_Local = nullptr;
    QLabel* Label_Empresa = nullptr;
    QLabel* Label_Especie = nullptr;
    QLabel* Label_Agente = nullptr;
    QLabel* Label_Cliente = nullptr;
    QLabel* Label_Empenho = nullptr;
    QLabel* Label_Descricao_Empenho = nullptr;
    QLabel* Label_Especie_Cobranca = nullptr;
    QLabel* Label_Banco = nullptr;
    QLabel* Label_Indice = nullptr;

protected:
    void FormShow() override;

private:
    // A lookup's answer put in the field, its exit step run and the field focused.
    void escolhe(platform::DBEdit* campo, const QVariant& codigo);
    bool editando() const;
    TF_Recebimento_Titulo_Conversao* dono_;
};

} // namespace tulva::receivables::liquidacao
