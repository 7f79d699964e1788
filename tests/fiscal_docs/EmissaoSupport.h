#pragma once

// What the fiscal documents' tests share: a session on company 1 inside a transaction the test
// rolls back, and that company's emission-server settings pointing at a stand-in on 127.0.0.1.
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QString>

#include <memory>

namespace tulva::test {

inline std::unique_ptr<platform::Connection> SessaoEmpresaEmTransacao()
{
    auto banco = TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    banco->begin();
    Semeia(*banco, "empresa");
    return banco;
}

// Company 1's settings: the server at host:porta (the host written as given, blanks included),
// its group, login and password, "|" between a reply's fields.
inline void ParametrosEmissao(platform::Connection& banco, int porta, const QString& grupo, const QString& usuario,
                              const QString& senha, const QString& host = QStringLiteral("127.0.0.1"))
{
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, edoc_delimitador)
        VALUES (1, :host, :porta, :grupo, :usuario, :senha, '|'))"),
                  {{QStringLiteral("host"), host},
                   {QStringLiteral("porta"), QString::number(porta)},
                   {QStringLiteral("grupo"), grupo},
                   {QStringLiteral("usuario"), usuario},
                   {QStringLiteral("senha"), senha}});
}

} // namespace tulva::test
