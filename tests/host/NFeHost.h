#pragma once

// What the e-Doc roads through the host share: a session on company 1 with the company and the NF-e
// road's romaneio 9701 seeded once per program, and a road's own seed when its rows are missing.
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QString>

#include <memory>

namespace tulva::test {

inline std::unique_ptr<platform::Connection> BancoComRomaneioNFe()
{
    auto banco = TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    SemeiaSeFaltar(*banco, "empresa", QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1"));
    SemeiaSeFaltar(*banco, "nfe_host", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9701"));
    return banco;
}

} // namespace tulva::test
