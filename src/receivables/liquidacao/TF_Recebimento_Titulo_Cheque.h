#pragma once

#include "frame/TF_DetailGrid2.h"
#include "frame/TFilter.h"

#include <QList>
#include <QVariant>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tulva::frame {
class LeitorSerial;
}

namespace tulva::platform {
class DBDateEdit;
class DBEdit;
class DBGrid;
class Query;
class Transaction;
class UpdateSql;
} // namespace tulva::platform

namespace tulva::receivables::liquidacao {

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Cheque_Detalhe;

// "Detalhes Recebimento": the cheque settlement of the titles the console staged (type letter
// C): the deposit account, the staged titles, the cheques entered now. The whole dialog is one
// unit of work (a savepoint inside the caller's open transaction, a transaction of its own
// otherwise): each cheque is saved in it as its entry dialog is confirmed; "OK" writes the
// receipts and links, asks the settlement rule and keeps the unit in the caller's; "Cancela"
// (or any loss) discards every cheque and leaves the caller's earlier work as it was.
class TF_Recebimento_Titulo_Cheque : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Cheque(TF_Recebimento_Titulo* console);
    ~TF_Recebimento_Titulo_Cheque() override;

    QString operacao_cheque = QStringLiteral("N");
    QString operacao = QStringLiteral("N");
    double seq_conta = 0;

    void Prepara();
    // The deposit account's exit step; silencioso: no message (the opening's run).
    bool Edit3Exit(bool silencioso = false);
    void b_contaClick(); // the accounts' lookup
    void b_excluiClick();
    void SpeedButton1Click(); // "Adiciona"
    void SpeedButton2Click(); // "Modifica"
    void SpeedButton3Click(); // "Exclui"
    void B_OKClick() override;
    void B_CancelaClick() override;
    // "Modifica" of the titles (or a double click): the per-title dialog on the current staged
    // title, then the total read again.
    void b_modificaClick();

    // The console's staged titles and this dialog's cheques.
    int TitulosStaged() const;
    QList<double> Cheques() const { return cheques_; }
    double TotalStaged() const;
    TF_Recebimento_Titulo* console() const { return console_; }

    QLineEdit* Edit3 = nullptr;
    QLabel* Label_Conta = nullptr;
    QLabel* Label_Banco = nullptr;
    QLabel* Label_Total = nullptr;
    QLabel* lbTotalCheque = nullptr;
    platform::Query* Q_Titulos = nullptr;
    platform::Query* Q_Cheque_Pre = nullptr;
    platform::UpdateSql* UPD_Cheque_Pre = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    platform::DBGrid* DBGrid2 = nullptr;
    QPushButton* b_conta = nullptr;
    QPushButton* b_modifica = nullptr;
    QPushButton* b_exclui = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    TF_Recebimento_Titulo_Cheque_Detalhe* detalhe = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    friend class TF_Recebimento_Titulo_Cheque_Detalhe;
    void reabreTitulos();
    void reabreCheques();
    void aplicaRegraUmCheque();
    TF_Recebimento_Titulo* console_;
    std::unique_ptr<platform::Transaction> unidade_;
    QList<double> cheques_;
};

// "Detalhe Recebimento Cheque": one cheque of the cheque settlement, typed or read by the
// cheque reader (a serial device or a reader typing into the barcode field), saved into the
// settlement dialog's unit.
class TF_Recebimento_Titulo_Cheque_Detalhe : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Cheque_Detalhe(TF_Recebimento_Titulo_Cheque* dono);
    ~TF_Recebimento_Titulo_Cheque_Detalhe() override;

    int utiliza_leitor_cheque = 0;
    QString Tipo_Leitor;
    bool mostra_valor = false;

    // The workstation's reader parameters and the port opened with them (serial type only).
    void ConfiguraLeitor();
    // A line read or typed: bank, agency, cheque, account and the line; lines are dropped while
    // another window is active (ativa false).
    void LeLinha(const QString& linha, bool ativa = true);
    void DBEdit4Exit();
    bool VencimentoOriginalExit();
    bool VencimentoExit();
    void B_PortaClick();
    void BancoExit();
    // The species' lookup (F3 in its field) and its exit: the species' description.
    void B_EspecieClick();
    void EspecieExit();

    platform::DBEdit* DBEdit_Banco = nullptr;
    QLabel* Label_Banco = nullptr;
    platform::DBEdit* DBEdit_Agencia = nullptr;
    platform::DBEdit* DBEdit_Conta = nullptr;
    platform::DBEdit* DBEdit_Cheque = nullptr;
    platform::DBEdit* DBEdit_Especie = nullptr;
    QPushButton* B_Especie = nullptr;
    QLabel* Label_Especie = nullptr;
    platform::DBEdit* DBEdit4 = nullptr; // the cheque's line
    QPushButton* B_CodigoBarra = nullptr;
    QPushButton* b_banco = nullptr;
    platform::DBDateEdit* DBVencimentoOriginal = nullptr;
    platform::DBDateEdit* DBVencimento = nullptr;
    platform::DBEdit* DBEdit_Portador = nullptr;
    platform::DBEdit* DBEdit_Valor = nullptr;
    QLabel* Label_Cliente = nullptr;
    QLabel* Label_Empenho = nullptr;
    QPushButton* B_Porta = nullptr;
    QLabel* ComLed1 = nullptr;
    frame::LeitorSerial* leitor = nullptr;

    // Saves the cheque into the settlement dialog's unit (a line not of 30 characters refused
    // while inserting).
    void Grava() override;

protected:
    void FormShow() override;

private:
    TF_Recebimento_Titulo_Cheque* dono_;
};

} // namespace tulva::receivables::liquidacao
