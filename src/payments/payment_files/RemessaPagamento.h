#pragma once

#include "bank_files/RegistrosBanco.h"
#include "payments/payment_files/ContratoPagamentoEletronico.h"
#include "payments/payment_files/LinhaArquivo.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::payments {

// The frame every supplier-payment file of tulvafin runs on: the writers of the banks' layouts
// (ex_gera_pagamento_eletronico_<bank>) give it their checks and records, and it does the rest
// the same way for all:
//
//  1. the run's four numbers (ContadoresRemessaPagamento) start at 0;
//  2. the payment's items (Q_Arquivo, SQLArquivo with :SEQUENCIAL_PAGAMENTO and :DATA_PAGAMENTO
//     of Q_Pagamento) are read once, as they arrive from the server: every item is checked (a
//     blank modality, then the writer's own checks) and, when it passed them, its records are
//     built in memory; a value the layout cannot hold refuses its item, naming the field and the
//     title, as a fault of the item (so the log lists every fault of the payment at once);
//  3. the checks that need the database run once for all items: a title already settled
//     ("Título já está liquidado!") and, for the writers that check it, under the setting
//     validar_cnpj_cpf = 1, the supplier's CPF or CNPJ;
//  4. with any fault, every fault is logged (TULVA_FIN.LOG_REMESSA_PAGFOR, under the run's key,
//     on a connection of its own, so that the log is committed apart from the host's open work
//     and survives whatever follows), the log is shown ("Inconsistências Arquivo Remessa
//     Pag-For") and the run ends with "Envio do arquivo cancelado !" and the silent abort (also
//     when the report or its preview fails: the caller's open work is kept as it was);
//  5. a payment without items ends the run there, silently, for the writers that say so;
//  6. the name: "PG" + today's day and month + the payment date's next file number (Q_Remessa's
//     REMESSA, two digits or more) + the writer's extension (".REM"), in the account's remittance folder
//     (DIRETORIO_ARQUIVO_REMESSA; none: "É necessário parametrizar o diretório do arquivo de
//     remessa!" and the silent abort); folder and name are joined with a separator and the
//     name alone is upper-cased. While a file has that name: "O arquivo ... já existe no
//     diretório! Por favor, digite outro nome!" and OpenDialog1 on the path; a cancelled dialog
//     ends the run with the silent abort;
//  7. the records are written to a temporary file beside the name, closed and checked by
//     ValidaArquivoRemessa (each fault a message); a faulty file is removed and nothing is
//     recorded;
//  8. a sound file is put in place under its name (never over a file that took the name
//     meanwhile) and, in one transaction, the account's file counter rises by 1, the payment
//     takes the file's name and SITUACAO 'E'; then the writer's message ("Arquivo <path> gerado !").
//
// A database error, or an error writing the file, passes to the caller (the host); nothing is
// recorded and no file is left under the name. Statements carry the writer's program tag.

// The state of one run, shared by the frame, the writer and the validator.
class ExecucaoRemessaPagamento {
public:
    ExecucaoRemessaPagamento(JanelaPagamentoEletronico& pagamento, JanelaSenhaPagamento& senha);

    JanelaPagamentoEletronico& janelaPagamento;
    JanelaSenhaPagamento& janelaSenha;
    const QVariantMap Q_Pagamento;
    const QVariantMap Q_Parametro;
    ContadoresRemessaPagamento& contadores;

    // Detail records (titles) written; the file's path while it is written and checked; set when
    // the titles' log has rows or the validator found a fault.
    double QtdTitulosGerados = 0;
    QString ArquivoRemessa;
    bool ErroArquivoRemessa = false;

    // The moment of the generation (the header's date and time, the file name's day and month,
    // the daily discounts' "today").
    QDateTime agora;
    // Items read.
    int itens = 0;

    // A column of Q_Pagamento or Q_Parametro as text (Null: empty) and as a date.
    QString pagamento(const QString& coluna) const;
    QString parametro(const QString& coluna) const;
    QDate dataPagamento() const;

    // Logs a fault of an item: its title and supplier, and the message. The log lists the faults
    // by item, and an item's in the order of its checks.
    void falha(const LinhaArquivo& linha, const QString& mensagem);
    struct Falha {
        int item;  // the item's number among the payment's
        int ordem; // the check's place among the item's: the database's checks come first
        double titulo;
        double fornecedor;
        QString mensagem;
    };
    void falha(Falha falha);
    const std::vector<Falha>& falhas() const { return falhas_; }

private:
    std::vector<Falha> falhas_;
};

// What a bank's writer gives the frame.
class EscritorPagamento {
public:
    virtual ~EscritorPagamento() = default;

    // The program tag its statements carry ("/*PRG #7326*/").
    virtual QString programa() const = 0;
    // The width of the file's records.
    virtual int largura() const = 0;
    // The widths its records may have (a file of two kinds of records names both).
    virtual std::vector<int> larguras() const { return {largura()}; }
    // Whether the common checks (the blank modality included) look at transfers too (TIPO "T")
    // or at title rows only.
    virtual bool verificaTransferencias() const { return true; }
    // Whether the suppliers' CPF or CNPJ is checked (under the setting validar_cnpj_cpf = 1).
    virtual bool verificaDocumento() const { return true; }
    // Whether a payment without items ends the run before the file is named.
    virtual bool terminaSemItens() const { return true; }
    // The file's extension, and the message that announces a file sent.
    virtual QString extensao() const { return QStringLiteral(".REM"); }
    virtual QString mensagemGerado(const QString& caminho) const
    {
        return QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado !");
    }
    // The fault of an item without a modality.
    virtual QString mensagemSemModalidade() const { return QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"); }

    // Before the items are read (a batch layout reads the payment's batches here).
    virtual void comeca(ExecucaoRemessaPagamento&) {}
    // The writer's checks of one item that come before the common check of a blank modality
    // (Itaú's checks of a title), then its own checks after it: each fault through falha().
    virtual void verificaAntes(const LinhaArquivo&, ExecucaoRemessaPagamento&) {}
    virtual void verifica(const LinhaArquivo&, ExecucaoRemessaPagamento&) {}
    // The item's records, built (not yet written); raises bank_files::ArquivoRecusado when a
    // value does not fit, which the frame logs as the item's fault.
    virtual void item(const LinhaArquivo& linha, ExecucaoRemessaPagamento& execucao) = 0;
    // Once every item was read and checked, before the faults are looked at (a check of the
    // whole payment: a batch no item fills).
    virtual void terminaItens(ExecucaoRemessaPagamento&) {}
    // The whole file once every item is in: the records in their order.
    virtual bank_files::RegistrosBanco arquivo(ExecucaoRemessaPagamento& execucao) = 0;
};

// Runs the frame for the writer on the host's windows.
void ExecutaRemessaPagamento(JanelaPagamentoEletronico& pagamento, JanelaSenhaPagamento& senha, EscritorPagamento& escritor);
// The same from a writer export's two arguments (ContratoPagamentoEletronico.h).
void ExecutaRemessaPagamento(void* janelaPagamento, void* janelaSenha, EscritorPagamento& escritor);

// The clock of the runs (the moment a run takes as agora); tests set one of their own.
std::function<QDateTime()>& RelogioRemessaPagamento();

// The file's name of a run (step 6): "PG" + ddMM of hoje + the number at least two digits wide.
QString NomeArquivoPagamento(const QDate& hoje, qint64 remessa);
// The path of a name in a folder: joined with one separator, the name upper-cased.
QString CaminhoArquivoPagamento(const QString& diretorio, const QString& nome);

} // namespace tulva::payments
