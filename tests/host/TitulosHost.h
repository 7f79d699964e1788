#pragma once

// The rows the titles roads through the host share: company 1 with its seeded titles (seeded once
// per program), its customers standing for active entities, and a session on company 1.
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QString>

#include <memory>

namespace tulva::test {

inline std::unique_ptr<platform::Connection> BancoComTitulos()
{
    auto banco = TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1")).toInt() == 0)
        Semeia(*banco, {"empresa"});
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 101")).toInt() == 0)
        Semeia(*banco, {"empresa_permitida", "titulos_receber"});
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa) VALUES (31, 'ATIVA', 1) ON CONFLICT DO NOTHING"));
    banco->execute(QStringLiteral("UPDATE tulva_fin.cliente SET id_entidade = 31 WHERE codigo_cliente IN (31, 32)"));
    return banco;
}

} // namespace tulva::test
