#pragma once

#include "platform/Connection.h"

#include <QString>
#include <QVariant>

namespace tulva::frame {

// The ledger account of a commitment code for a company (the company's own or one of the
// companies it is a branch of), with what it carries: whether it takes cost centres and the cost
// objects linked to it. No commitment, or no account of the company for it, gives an account not
// found. Every window that books to a ledger account reads it here.
struct ContaContabil {
    bool encontrada = false;
    QVariant codigoContaContabil;
    QString conta;
    int possuiCentroCusto = 0;
    int possuiObjetoCusto = 0;     // cost objects linked to the account
    QVariant codigoObjetoCusto;    // the linked one when there is exactly one
    QString descricaoObjetoCusto;
};
ContaContabil VerificaContaContabil(platform::Connection& banco, const QVariant& codigoEmpenho,
                                    const QVariant& codigoEmpresa);

} // namespace tulva::frame
