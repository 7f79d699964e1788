#pragma once

#include "payments/payment_files/ContratoPagamentoEletronico.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Database;
class Query;
}

namespace tulva::host {

// The host's windows for sending supplier payments to the bank, as the stand-in host has them:
// the payment window and the password window from which the bank's writer export of the loaded
// library is called. Their members are those the writers rely on (payments/payment_files/
// ContratoPagamentoEletronico.h is the whole contract); everything else is the host's.

// Q_Arquivo's statement (SQLArquivo): the payment's items, payable titles through their modality
// (TIPO "D") and transfers to the company's own accounts (TIPO "T"), with every column the
// writers read, VALOR_MORA, QTD_PAGAMENTOS and VALOR_TOTAL; by TIPO and item.
QString SqlArquivoPagamento();
// Q_Pagamento: the electronic payments of the session's company in a situation (:SITUACAO), with
// DATA_PAGAMENTO_ARQUIVO.
QString SqlPagamentos();
// Q_Parametro: an account's payment parameters with its company, bank and agency
// (:SEQUENCIAL_CONTA_CORRENTE).
QString SqlParametroPagamento();
// Q_Remessa: the next file number of a payment date (:data): the largest number the last two
// characters of the day's file names make, plus 1; 0 without one. A name that does not end in
// two digits (one chosen in the dialog) counts for nothing.
QString SqlRemessaPagamento();
// Q_Lote: the payment's batches, the distinct FINALIDADE_DOC and MODALIDADE_PAGAMENTO of its
// items that have a FINALIDADE_DOC, numbered in that order (:SEQUENCIAL_PAGAMENTO).
QString SqlLotePagamento();

// Finds a writer export of the loaded library by name (nullptr when it has none).
using BuscaExportPagamento = std::function<payments::ExportPagamentoEletronico(const QString& nome)>;

class TF_Enviar_Pagamento_Banco;

// "Confirme a senha para cancelar ...": its OK reads the payment's bank export name (Q_Banco,
// REMESSA_PAGAMENTO_ELETRONICO trimmed) and calls it with the address of the variable holding
// the payment window and itself. The stand-in takes the password typed without checking it: the
// real host does.
class TF_Enviar_Pagamento_Banco_Senha : public QDialog, public payments::JanelaSenhaPagamento {
    Q_OBJECT
public:
    TF_Enviar_Pagamento_Banco_Senha(platform::Database& banco, TF_Enviar_Pagamento_Banco& pagamento,
                                    BuscaExportPagamento busca, QWidget* parent = nullptr);
    ~TF_Enviar_Pagamento_Banco_Senha() override;

    QLineEdit* EDT_Senha = nullptr;
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancelar = nullptr;
    platform::Query* Q_Banco = nullptr;
    payments::ContadoresRemessaPagamento Contadores;

    void B_OKClick();

    QWidget* janela() override { return this; }
    payments::ContadoresRemessaPagamento& contadores() override { return Contadores; }
    // OpenDialog1: a file dialog on the proposed path (default extension "REM").
    QString escolheArquivo(const QString& proposto) override;

private:
    TF_Enviar_Pagamento_Banco& pagamento_;
    BuscaExportPagamento busca_;
};

// "Enviar Pagamento Eletrônico para o Banco": the company's payments approved ("Aprovados") or
// sent ("Enviados"); "&Enviar" opens the password window on the current payment.
class TF_Enviar_Pagamento_Banco : public QDialog, public payments::JanelaPagamentoEletronico {
    Q_OBJECT
public:
    TF_Enviar_Pagamento_Banco(platform::Database& banco, BuscaExportPagamento busca, QWidget* parent = nullptr);
    ~TF_Enviar_Pagamento_Banco() override;

    QRadioButton* RB_Aprovados = nullptr;
    QRadioButton* RB_Enviados = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    QPushButton* B_Enviar = nullptr;
    QPushButton* B_Sair = nullptr;
    platform::Query* Q_Pagamento = nullptr;
    platform::DataSource* DS_Pagamento = nullptr;
    platform::Query* Q_Parametro = nullptr;
    platform::Query* Q_Arquivo = nullptr;
    platform::Query* Q_Remessa = nullptr;
    platform::Query* Q_Lote = nullptr;
    QString SQLArquivo;

    // The payments of the situation chosen.
    void AbrePagamentos();
    void B_EnviarClick();

    QWidget* janela() override { return this; }
    QVariantMap linhaPagamento() const override;
    QVariantMap linhaParametro() const override;
    QString sqlArquivo() const override { return SQLArquivo; }
    QString sqlRemessa() const override;
    QString sqlLote() const override;

private:
    platform::Database& banco_;
    BuscaExportPagamento busca_;
};

// The variable the host hands the writers the address of.
extern QPointer<TF_Enviar_Pagamento_Banco> F_Enviar_Pagamento_Banco;

} // namespace tulva::host
