#pragma once

#include "platform/Connection.h"

#include <QString>

#include <initializer_list>

namespace tulva::test {

// Loads the named seeds of tests/support/seeds/ (<name>.sql, a name with no path), in the order
// given, as one PL/pgSQL block: one round trip, and seeds that fail leave none of their rows.
// A seed holds fixed rows (INSERT, UPDATE, DELETE, each ended by ";"); a test's differences are
// its own statements beside it. tests/support/seeds/README.md lists what each seed holds.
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

} // namespace tulva::test
