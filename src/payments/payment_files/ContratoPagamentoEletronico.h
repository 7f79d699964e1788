#pragma once

// The host's payment windows as tulvafin's payment-file writers see them: the one header both
// sides compile. The host and the library each carry their own copy of the platform classes, so
// nothing of those crosses: the windows are reached through the two interfaces below, whose
// calls run in the host's code, and what they hand over are plain values (a row as a map of
// its columns, a statement as its text, four numbers, a file name). Qt is one library in the
// process, so its value types and QWidget pointers are the same on both sides; a row's values are
// plain Qt values (texts, numbers, dates; an amount as its decimal text), never a type of either
// side's platform.
#include <QString>
#include <QVariantMap>

class QWidget;

namespace tulva::payments {

// The four numbers of the password window, for one run of a writer: the writer sets them and
// the file's validator reads them. Each run starts them at 0.
struct ContadoresRemessaPagamento {
    double ValorTotalGerado = 0;     // the amounts written, one per title
    double ValorTotalPagamento = 0;  // the payment's total as the database computes it
    double QtdRegistrosControle = 0; // headers and trailers written (batch layouts)
    double QtdRegistrosArquivo = 0;  // records of any kind written (batch layouts)
};

// The payment window "Enviar Pagamento Eletrônico para o Banco" (TF_Enviar_Pagamento_Banco).
class JanelaPagamentoEletronico {
public:
    // The window itself (the owner of what a writer shows on top of it).
    virtual QWidget* janela() = 0;
    // The current row of Q_Pagamento (TULVA_FIN.V_PAGAMENTO_ELETRONICO, plus
    // DATA_PAGAMENTO_ARQUIVO, the payment date as "yyyyMMdd"): column names in upper case.
    virtual QVariantMap linhaPagamento() const = 0;
    // The current row of Q_Parametro, the payment parameters of the payment's account with its
    // company, bank and agency; empty when the account has none.
    virtual QVariantMap linhaParametro() const = 0;
    // The statement of Q_Arquivo (the window's SQLArquivo): the payment's items, one row each,
    // with the parameters :SEQUENCIAL_PAGAMENTO and :DATA_PAGAMENTO.
    virtual QString sqlArquivo() const = 0;
    // The statement of Q_Remessa: the next file number (REMESSA) of a payment date, :data.
    virtual QString sqlRemessa() const = 0;
    // The statement of Q_Lote: the batches of the payment (NUMERO_LOTE, QTDE_LOTES,
    // FINALIDADE_DOC, MODALIDADE_PAGAMENTO), :SEQUENCIAL_PAGAMENTO.
    virtual QString sqlLote() const = 0;

protected:
    ~JanelaPagamentoEletronico() = default;
};

// The password window "Confirme a senha para cancelar ..." (TF_Enviar_Pagamento_Banco_Senha),
// from which the host calls the writer.
class JanelaSenhaPagamento {
public:
    virtual QWidget* janela() = 0;
    // The run's four numbers, held by the window while the call lasts.
    virtual ContadoresRemessaPagamento& contadores() = 0;
    // OpenDialog1 (default extension "REM") opened on the proposed path: the path chosen, or an
    // empty text when the user cancelled.
    virtual QString escolheArquivo(const QString& proposto) = 0;

protected:
    ~JanelaSenhaPagamento() = default;
};

// A writer's export: ex_gera_pagamento_eletronico_<bank>(address of the host's variable holding
// its JanelaPagamentoEletronico*, the JanelaSenhaPagamento* that calls). The host finds its name
// in TULVA_FIN.BANCO.REMESSA_PAGAMENTO_ELETRONICO (trimmed) of the payment's bank. It returns
// normally when the file was written and recorded or the payment had nothing to send, and
// raises otherwise: a std::exception whose text is the failure, or, after the writer has told
// the user why (the log of the titles' faults, a missing folder, a refused file), one whose text
// is "Operação abortada", the silent abort.
using ExportPagamentoEletronico = void (*)(void* janelaPagamento, void* janelaSenha);

} // namespace tulva::payments
