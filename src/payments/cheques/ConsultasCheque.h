#pragma once

#include "payments/cheques/ImpressaoCheque.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::payments::cheques {

// What the cheque prints read and write of the database, each in one statement for all the
// cheques it is given (keys bound as one array, never written into the text).

// The number suggested for an account's next cheque: 1 + the greatest DOCUMENTO of its numbered
// cheques that is a number (a text that is none is skipped, "100" beats "99"); 1 when none.
qint64 ProximoCheque(platform::Connection& banco, qint64 conta);

// Per movement: whether its company prints the amount in figures at the head of the words
// (TULVA_FIN.PARAMETROS.IMPRIMIR_VALOR_EXTENSO not 0; a company without parameters does not).
std::map<qint64, bool> ValorNoExtenso(platform::Connection& banco, const std::vector<qint64>& movimentos);

// CIDADE of the current company (TULVA_FIS.EMPRESA); empty when it has none.
QString CidadeEmpresa(platform::Connection& banco);

// The number and payee printed on each cheque written to its movement (DOCUMENTO := the number
// without leading zeros, NOMINAL): one statement in one unit, all or nothing.
struct NumeroCheque {
    qint64 movimento = 0;
    qint64 numero = 0;
    QString nominal;
};
void GravaNumerosCheques(platform::Connection& banco, const std::vector<NumeroCheque>& numeros);

// Per movement, the titles its payments pay, in the order of the payments (for the back).
std::map<qint64, std::vector<TituloVerso>> TitulosDosCheques(platform::Connection& banco,
                                                             const std::vector<qint64>& movimentos);

// Per movement, the lines of its copy (Q_Impressao): the titles paid, with the name of the bank
// of the movement's account, or for a cheque that pays none, the commitment it was issued
// against, with the name of the bank `banco`. A movement without either has no entry. The
// cheque's amount (the work row's) is the caller's to set.
std::map<qint64, CopiaCheque> CopiasDosCheques(platform::Connection& banco, const std::vector<qint64>& movimentos, int codigoBanco);

} // namespace tulva::payments::cheques
