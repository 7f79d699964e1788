#pragma once

#include "receivables/RegrasGravacaoTitulo.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::receivables {

// The current account of a receivable title: the columns of the titles list's row that the
// account rules read and write (the window copies them in and back).
struct ContaTitulo {
    QVariant dataBaixa;
    QVariant codigoEmpresa;
    QVariant codigoEmpresaLocal;
    QVariant codigoBanco;
    QVariant sequencialContaCorrente;
    QVariant numeroConta;
    QVariant nomeContaCorrente;
    QVariant seqContaCorrespondente;
    QVariant bancoCorrespondente;
    QVariant numeroContaCorres;
    QVariant nomeBancoCorrespondente;
    QVariant nomeContaCorres;
};

// What the detail remembers between its show and its saves: the bank and account as they were
// (old_banco, old_conta) and whether the typed number is still to be resolved (PesquisarConta).
struct MemoriaConta {
    QVariant oldBanco;
    QVariant oldConta;
    bool pesquisarConta = false;
};

// The save-time account check. A settled title is never checked. A changed account must belong
// to the title's bank (and, with utilizaEmpresaLocal, to the title's local company); a bank that
// collects through a correspondent moves the title to the account's correspondent account and
// keeps the chosen bank and account in the correspondent columns. Without a change, an account
// of a title that has a correspondent bank must be active (ATIVA "S"). An empty account number
// clears the account and the correspondent columns. On a refusal the account key (and name) are
// cleared and pesquisarConta is set; on success the memory takes the saved bank and account, so
// a second save in the same showing keeps a correspondent move as it is.
std::optional<Recusa> ValidaContaCorrente(platform::Connection& banco, ContaTitulo& t, MemoriaConta& m,
                                          bool utilizaEmpresaLocal);

// A typed account number resolved within the title's bank and the company filter (the local
// company's accounts, or those of the companies it is a branch of, when utilizaEmpresaLocal).
// quantidade is the number of such accounts: 1 gives the account's key and name; 0 clears the
// account (an account of another bank or company is never taken); 2 or more ask for the lookup
// (the message in aviso, then the caller's lookup). An empty number clears the account.
struct ContaResolvida {
    int quantidade = 0;
    QVariant sequencialContaCorrente;
    QVariant nomeContaCorrente;
    std::optional<Recusa> aviso;
};
ContaResolvida ResolveNumeroConta(platform::Connection& banco, const QVariant& codigoBanco, const QString& numero,
                                  const QVariant& codigoEmpresaLocal, bool utilizaEmpresaLocal);

// LimpaContaCorrente: SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA and NOME_CONTA_CORRENTE cleared.
void LimpaContaCorrente(ContaTitulo& t);

} // namespace tulva::receivables
