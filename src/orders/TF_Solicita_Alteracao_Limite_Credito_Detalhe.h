#pragma once

#include "orders/PainelCredito.h"

#include "frame/TF_DetailGrid5.h"

#include <QVariant>

class QGroupBox;
class QLabel;

namespace tulva::platform {
class DBEdit;
class DBText;
class DBMemo;
class DataSource;
class Field;
class Query;
class TNumEdit;
}

namespace tulva::orders {

class TF_Solicita_Alteracao_Limite_Credito;

// "Detalhes Solicitação de Limite de Crédito": one credit-limit request on the request list's
// query: the customer (code and lookup, its document and names), the value asked for and the
// reason (128 characters), the request's situation, users, date and origin, and the customer's
// live credit figures ("Situação do Cliente", without a category's tolerance; the network column
// only for a customer with a head office). An approved request is shown read-only and cannot be
// saved; an order's request keeps its customer.
class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Solicita_Alteracao_Limite_Credito_Detalhe(TF_Solicita_Alteracao_Limite_Credito& lista, QWidget* parent = nullptr);
    ~TF_Solicita_Alteracao_Limite_Credito_Detalhe() override;

    TF_Solicita_Alteracao_Limite_Credito& lista;

    platform::Query* Q_Situacao_Cliente = nullptr;
    platform::DataSource* DS_Situacao_Cliente = nullptr;

    platform::DBEdit* DBE_Codigo = nullptr;
    QPushButton* B_ProcuraCliente = nullptr;
    QLabel* LBL_CNPJ = nullptr;
    QLabel* DBT_CNPJ = nullptr; // the customer's document in its person type's mask
    QLabel* LBL_RazaoSocial = nullptr;
    platform::DBText* DBT_RazaoSocial = nullptr;
    platform::DBText* DBT_NomeFantasia = nullptr;
    platform::TNumEdit* DBE_LimiteSolicitado = nullptr;
    platform::DBMemo* DBM_Motivo = nullptr;
    QGroupBox* GB_EstaSolicitacao = nullptr; // "Esta Solicitação"
    platform::DBText* DBT_Situacao = nullptr;
    platform::DBText* DBT_User = nullptr;
    platform::DBText* DBT_DataUser = nullptr;
    platform::DBText* DBT_AprovadoPor = nullptr;
    platform::DBText* DBT_Origem = nullptr;
    QGroupBox* GB_SituacaoCliente = nullptr; // "Situação do Cliente"
    PainelCredito painel;
    platform::DBText* DBT_SituacaoCliente = nullptr;

    QString mascaraDocumento; // the CGC's mask of the customer's person type

    // A new request of this customer and origin, shown modally: the customer cannot be changed.
    void DadosCliente(const QString& origem, double codigoCliente);

    void B_ProcuraClienteClick();
    void DBE_CodigoExit();
    void ConfiguraMascaraValorSolicitado();
    void ConfiguraTipoPessoa(const QString& tipoPessoa);
    void ConfiguraDocumento(const QString& documento, const QString& nome, const QString& mascara);
    void ConfiguraColunasRede();

protected:
    void Novo() override;
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;

private:
    platform::Field* campo(const char* nome) const;
    QVariant valor(const char* nome) const;
    void Q_Situacao_ClienteAfterOpen();
    void ExibeDocumento();
    void HabilitaCliente(bool habilita);
    // Every box open again, as a new opening starts.
    void LiberaControles();
    void Altera() override;

    // What DadosCliente hands to the new row.
    QString origemDados_;
    QVariant clienteDados_;
};

} // namespace tulva::orders
