#pragma once

// The posting of a bank settlement: the session's staged titles become one bank movement and one
// receipt per title, and the settlement rule writes the titles, all in one unit of work (a
// savepoint inside the caller's open transaction, a transaction of its own otherwise).

#include <QDate>
#include <QString>
#include <QVariant>

namespace tulva::platform {
class Connection;
} // namespace tulva::platform

namespace tulva::receivables::liquidacao {

struct MovimentoRecebimento {
    double contaCorrente = 0; // SEQUENCIAL_CONTA_CORRENTE
    QDate data;
    QVariant historico;       // CODIGO_HISTORICO
    QString especie;          // CODIGO_ESPECIE_MOVIMENTO
    QString documento;
    QVariant movimento;       // a key drawn in advance (sequential documents); Null: drawn here
};

// Posts the staged titles (tulva_fin.work_recebimento of this session): the movement's value is
// the sum of their net amounts, its company the staged titles' company; the staged rows take the
// movement's key and date; each becomes a RECEBIMENTO_TITULO row (an empty account written as 0);
// the titles are then decided by the settlement rule. Nothing staged, or an account, date,
// species or history missing: platform::Error "Falta Dados !", nothing written. Any failure
// leaves the database as it was (the caller's earlier work kept). Returns the movement's key.
double PostaRecebimentoBanco(platform::Connection& banco, const MovimentoRecebimento& movimento);

// Posts the staged titles of a cash, payroll or cancellation settlement (letters D, F and N):
// each becomes a RECEBIMENTO_FATURA row (an empty account written as 0, its key the database's)
// and the settlement rule decides the titles, in one unit of work inside the caller's
// transaction. Nothing staged: platform::Error "Falta Dados !". Returns the rows written.
int PostaRecebimentoFatura(platform::Connection& banco);

// An existing movement's history, document and the others given, its value the staged net
// total, in one unit of work inside the caller's transaction (its company and receipts kept).
// Nothing staged, data missing or no such movement: platform::Error "Falta Dados !", nothing
// written.
void AlteraMovimentoRecebimento(platform::Connection& banco, const MovimentoRecebimento& movimento);

// True when a movement of the account already carries the document under the species (the
// check of sequential documents); `exceto`, a movement left out (the one being changed).
bool DocumentoDuplicado(platform::Connection& banco, double contaCorrente, const QString& documento, const QString& especie,
                        const QVariant& exceto = {});

// The condition on an account `c` (tulva_fin.conta_corrente) the settlement type :tipo may
// receive into: active, permitted to the type and, with utiliza_empresa_local 1, of the local
// company :local or one of its branches.
QString CondicaoContaRecebimento();

// The active account of that number the settlement type may receive into (and, with the setting
// utiliza_empresa_local 1, of the local company or one of its branches): its key, or Null.
QVariant ContaRecebimento(platform::Connection& banco, const QString& numero, double tipoBaixa, const QVariant& empresaLocal);

} // namespace tulva::receivables::liquidacao
