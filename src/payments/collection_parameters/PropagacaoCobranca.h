#pragma once

#include <QString>
#include <QVariant>

namespace tulva::platform {
class Connection;
class Dataset;
} // namespace tulva::platform

namespace tulva::payments {

// The rows other parts of the system read a collection account from, written when the account
// row (the list window's current row of TULVA_FIN.PARAMETROS_COBRANCA) is saved: its wallet
// (CARTEIRA), its charge species (ESPECIE_COBRANCA), the bank's wallet (CARTEIRA_BANCO) and the
// account's species (CONTA_CORRENTE_ESPECIE). Both routines run inside the save's transaction on
// the connection given, so a refused save takes their rows back with it; a database error goes
// to the caller.

// A new account row (being inserted): a new species key from TULVA_FIN.SQ_ESPECIE_COBRANCA,
// written into the row's ID_ESPECIE_COBRANCA; the wallet CODIGO_CARTEIRA (no test for an
// existing one: the code comes from a sequence), the species, the bank-wallet link
// (codigoBanco, CODIGO_CARTEIRA) and the account-species link (the row's CODIGO_EMPRESA, the new
// key, sequencialCC); then the display columns SITUACAO_DESC "EM HOMOLOGAÇÃO", CONVENIO and
// DESCRICAO_CARTEIRA. The row is put in edit when it is in neither edit nor insert.
//
// The account-species link carries the row's company, not the session's: the list window
// shows and saves the accounts of the company chosen in it, which need not be the session's.
void AtualizaTabelas(platform::Connection& banco, platform::Dataset& linha, double codigoBanco, double sequencialCC);

// An edited account row: creates the wallet P_CodigoCarteira, the species P_IdEspecieCobranca
// and the bank-wallet link (codigoBanco, the row's CODIGO_CARTEIRA) when each is missing, from
// the row's values; existing rows are left as they are and no account-species link is made.
void Pr_InsereCarteira(platform::Connection& banco, const platform::Dataset& linha, double P_CodigoCarteira,
                       double P_IdEspecieCobranca, double codigoBanco);

// The text without line breaks: every CR LF, then every lone CR, then every lone LF removed.
QString Fn_RemoveQuebrasLinha(const QString& texto);

// The consistency check of an edited account row against the registries it repeats (bank,
// account, wallet, charge species): each registry value is compared with the value the row had
// when it was read; at the first difference the warning "O Valor antigo do campo "<caption>" dos
// Parametros de Cobrança está diferente do valor gravado no <registry>! Favor verificar e
// corrigir antes de fazer qualquer alteração!" is shown and the check stops with a silent abort.
// Does nothing unless the row is being edited. Only reads.
void Pr_ValidaParametroCobrancaOrigem(platform::Connection& banco, const platform::Dataset& linha);

} // namespace tulva::payments
