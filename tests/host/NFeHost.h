#pragma once

// What the e-Doc roads through the host share: a session on company 1 with the company and the NF-e
// road's romaneio 9701 seeded once per program, a road's own seed when its rows are missing, and
// the emission server's stand-in company 1 sends to.
#include "frame/Sessao.h"
#include "host/ServicoEmissaoLocal.h"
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

// The emission server's stand-in on 127.0.0.1 with company 1's login, company 1's e-Doc parameters
// pointed at its port.
inline std::unique_ptr<host::ServicoEmissaoLocal> ServidorEmissaoEmpresa1(platform::Connection& banco)
{
    auto servidor = std::make_unique<host::ServicoEmissaoLocal>(host::ServicoEmissaoLocal::Login{
        QStringLiteral("12345678000190"), QStringLiteral("grupo 1"), QStringLiteral("faturamento"), QStringLiteral("senha-um")});
    banco.execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                  {{QStringLiteral("porta"), QString::number(servidor->porta())}});
    return servidor;
}

} // namespace tulva::test
