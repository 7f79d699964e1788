#pragma once

#include <QString>

namespace tulva::platform {
class Connection;
}

namespace tulva::boleto_issuing {

// The title's nosso número: the database gives it (TULVA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO:
// once per title, the next number of the account's range, under a row lock so that two sessions
// never give the same number) and it is read back from TULVA_FIN.TITULO_RECEBER.NUMERO_TITULO_BANCO
// (empty when the title has none).
// The work is a unit of its own inside whatever the caller has begun: a transaction when the
// connection has none (committed here), else a savepoint in the caller's, which the caller's
// commit or rollback decides. The caller's transaction is never committed here, so a boleto run
// keeps each title's number, record and notice together in the title's own unit. A failure
// (an exhausted range, a title without bank or account) undoes the unit and passes the
// database's error on; the caller's transaction stays usable.
QString GeraNossoNumeroTitulo(platform::Connection& banco, double sequencialTitulo);

// Whether the nosso-número range of the account is exhausted, warning the user through the
// messages service. The last number given is the bank's NUMERO_BOLETO when the bank numbers the
// boletos (TIPO_NUMERACAO_BOLETO 'B', also when empty), the account's when each account does
// ('C'). With the range's end (NOSSO_NUMERO_FIM) set:
// - the next number past the end: "A faixa de nosso-número ... da conta corrente <name>
//   acabou!" and true;
// - else, with FLAG_MENSAGEM 1, when QUANTIDADE_RESTA_MSG numbers or fewer remain: a warning
//   that the range "está acabando!!", and false.
// False, without a word, otherwise (no end set, no such account). Database errors pass on.
bool AcabouFaixaNN(platform::Connection& banco, double banco_NN, double sequencial_conta);

} // namespace tulva::boleto_issuing
