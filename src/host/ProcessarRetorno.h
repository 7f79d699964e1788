#pragma once

#include "payments/payment_returns/ContratoRetornoPagamento.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Database;
class MemDataset;
class Query;
}

namespace tulva::host {

// Finds a return reader export of the loaded library by name (nullptr when it has none).
using BuscaExportRetorno = std::function<payments::ExportRetornoPagamento(const QString& nome)>;

// "Processar Arquivo Retorno" (TF_Processar_Retorno), the host's return window as the stand-in
// host has it: the bank ("Banco", edtBanco) and the file ("Arquivo", Edit2, with its file dialog);
// "&Ler Arquivo" reads the bank's reader export name (Q_Banco, RETORNO_PAGAMENTO_ELETRONICO
// trimmed) and calls it with the address of the variable holding the window; the rows it listed
// (Q_Retorno, a work table of the reader's columns) in the grid, the texts of the current row's
// occurrence codes under it (TULVA_FIN.OCORRENCIA_RETORNO by the row's CODIGO_BANCO), the kind of
// return (Label8), and "&Processa Retorno" (b_processa), which in the stand-in tells what the
// list holds: the processing of the rows is the real host's. Its members are those the readers
// rely on (payments/payment_returns/ContratoRetornoPagamento.h is the whole contract).
class TF_Processar_Retorno : public QDialog, public payments::JanelaRetornoPagamento {
    Q_OBJECT
public:
    TF_Processar_Retorno(platform::Database& banco, BuscaExportRetorno busca, QWidget* parent = nullptr);
    ~TF_Processar_Retorno() override;

    QLineEdit* edtBanco = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* B_Arquivo = nullptr;
    QPushButton* b_le = nullptr;
    QLabel* Label8 = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    QLabel* LB_Ocorrencias = nullptr;
    QPushButton* b_processa = nullptr;
    QPushButton* B_Sair = nullptr;
    platform::MemDataset* Q_Retorno = nullptr;
    platform::DataSource* DS_Retorno = nullptr;
    platform::Query* Q_Banco = nullptr;
    platform::Query* Q_LocalizaPagamento = nullptr;
    platform::Query* Q_Ocorrencia = nullptr;
    int TipoConfirmacao = 0;

    void B_ArquivoClick();
    void b_leClick();
    void b_processaClick();

    QWidget* janela() override { return this; }
    QString arquivo() const override;
    void esvaziaRetorno() override;
    void acrescentaRetorno(const QVariantMap& linha) override;
    void primeiroRetorno() override;
    void repinta() override;
    void defineLegenda(const QString& legenda) override;
    int tipoConfirmacao() const override { return TipoConfirmacao; }
    void defineTipoConfirmacao(int tipo) override { TipoConfirmacao = tipo; }
    void habilitaProcessa(bool habilitado) override;
    QVariant localizaPagamento(const QVariant& idTituloPagarModalidade) override;

private:
    void MostraOcorrencias();

    BuscaExportRetorno busca_;
};

// The variable the host hands the readers the address of.
extern QPointer<TF_Processar_Retorno> F_Processar_Retorno;

} // namespace tulva::host
