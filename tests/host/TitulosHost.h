#pragma once

// What the titles roads through the host share: their rows, company 1 with its seeded titles (seeded once
// per program), its customers standing for active entities, and a session on company 1.
#include "HostRun.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace tulva::test {

inline std::unique_ptr<platform::Connection> BancoComTitulos()
{
    auto banco = TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    SemeiaSeFaltar(*banco, "empresa", QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1"));
    SemeiaSeFaltar(*banco, {"empresa_permitida", "titulos_receber"},
                   QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 101"));
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa) VALUES (31, 'ATIVA', 1) ON CONFLICT DO NOTHING"));
    banco->execute(QStringLiteral("UPDATE tulva_fin.cliente SET id_entidade = 31 WHERE codigo_cliente IN (31, 32)"));
    return banco;
}

// A window export of a library run through tulva-host with a roteiro of these steps.
inline HostRun RodaNoHost(const QString& biblioteca, const QString& exportacao, const QString& passos)
{
    QTemporaryDir pasta;
    const QString roteiro = pasta.filePath(QStringLiteral("roteiro.txt"));
    QFile r(roteiro);
    if (!pasta.isValid() || !r.open(QIODevice::WriteOnly) || r.write(passos.toUtf8()) < 0)
        return {-1, {}, QStringLiteral("the roteiro could not be written to %1").arg(roteiro)};
    r.close();
    return RunHostProgram({QStringLiteral("--database"), TestDatabase::instance().conninfo(), QStringLiteral("--roteiro"), roteiro,
                           biblioteca, exportacao});
}

// tulvafin's titles list (`ex_titulo_receber`) run through tulva-host with a roteiro of these steps.
inline HostRun RodaNaListaDeTitulos(const QString& passos)
{
    return RodaNoHost(QStringLiteral("tulvafin"), QStringLiteral("ex_titulo_receber"), passos);
}

} // namespace tulva::test
