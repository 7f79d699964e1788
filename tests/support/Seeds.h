#pragma once

#include "platform/Connection.h"

#include <QString>

#include <initializer_list>

namespace tulva::test {

// Loads the named seeds of tests/support/seeds/ (<name>.sql, a name with no path), in the order
// given, as one PL/pgSQL block: one round trip, and seeds that fail leave none of their rows.
// A seed holds fixed rows (INSERT, UPDATE, DELETE, each ended by ";"); a test's differences are
// its own statements beside it. tests/support/seeds/README.md lists what each seed holds.
// An access key is never typed: a seed writes its parts as {{chave UF AAMM CNPJ MOD SERIE NUMERO
// TPEMIS CODIGO}} and the load puts ChaveAcesso of them in its place.
void Semeia(platform::Connection& banco, std::initializer_list<const char*> sementes);
inline void Semeia(platform::Connection& banco, const char* semente) { Semeia(banco, {semente}); }
// The seeds are loaded when `contagem` (a SELECT count(*) of one of their rows) finds none: a
// program whose tests share one database seeds them once.
inline void SemeiaSeFaltar(platform::Connection& banco, std::initializer_list<const char*> sementes, const QString& contagem)
{
    if (banco.scalar(contagem).toInt() == 0) Semeia(banco, sementes);
}
inline void SemeiaSeFaltar(platform::Connection& banco, const char* semente, const QString& contagem)
{
    SemeiaSeFaltar(banco, {semente}, contagem);
}

// The 44-digit access key of an NF-e, NFC-e, CT-e or MDF-e made of its parts, each filled with
// zeros on the left to its width (state 2, year and month 4, CNPJ or CPF 14, model 2, series 3,
// number 9, emission type 1, numeric code 8), and the modulo-11 check digit of the 43
// (frame::DigitoModulo). A part wider than its place, or not all digits, throws
// std::invalid_argument naming it.
QString ChaveAcesso(const QString& uf, const QString& aamm, const QString& cnpj, const QString& modelo,
                    const QString& serie, const QString& numero, const QString& tpEmis, const QString& codigo);
// A seed's key placeholder expanded: "chave 41 2612 11222333000181 55 1 102 1 102" (the words
// inside the braces) gives ChaveAcesso of the eight parts.
QString ChaveDaSemente(const QString& placeholder);

} // namespace tulva::test
