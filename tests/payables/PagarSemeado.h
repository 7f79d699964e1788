#pragma once

#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QString>

namespace tulva::test {

// The payables fixtures' seeds (companies, their permissions and the payables with their banks),
// laid once per test program: a suite's SetUpTestSuite calls it.
inline void SemeiaPagar()
{
    auto banco = SessaoPreparada(1);
    SemeiaSeFaltar(*banco, {"empresa", "empresa_permitida", "pagar"},
                   QStringLiteral("SELECT count(*) FROM tulva_fin.banco WHERE codigo_banco = 33"));
}

} // namespace tulva::test
