// The collection parameters through the host program: tulva-host loads libtulvafin, opens
// "Parâmetros de Cobrança" and an administrator unlocks the general parameters, as a user would
// (on a company of its own, so that the bank-file roads' parameters stay as they are).
#include "HostRun.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tulva;

namespace {

TEST(ParametrosHost, AnAdministratorUnlocksTheGeneralParametersThroughTheHost)
{
    auto admin = test::TestDatabase::instance().connectAdmin();
    const QString usuario = test::UniqueName(QStringLiteral("u_adm_host"));
    admin->execute(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'Senha.Mista1'").arg(usuario));
    admin->execute(QStringLiteral("GRANT tulva_admin TO %1").arg(usuario));
    admin->execute(QStringLiteral(R"(DO $seed$ BEGIN
        INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social) VALUES (77, 'EMPRESA DO HOST');
        INSERT INTO tulva.empresas_permitidas VALUES ('OPERADOR', 77);
        INSERT INTO tulva_fin.parametros (codigo_empresa, diretorio_remessa, parametros_cob_bloqueados)
          VALUES (77, '/remessa', 1);
    END $seed$)"));

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("roteiro.txt"));
    QFile roteiro(caminho);
    ASSERT_TRUE(roteiro.open(QIODevice::WriteOnly));
    roteiro.write(QStringLiteral("wait F_ParametrosCobranca\n"
                                 "type PGC_Main Parâmetros Gerais\n"
                                 "click B_Bloqueio\n"
                                 "wait F_Login_ParametrosCobranca\n"
                                 "type EDT_User %1\n"
                                 "type EDT_PW Senha.Mista1\n"
                                 "click B_OK\n"
                                 "gone F_Login_ParametrosCobranca\n"
                                 "click F_ParametrosCobranca/B_Sair\n")
                      .arg(usuario.toUpper())
                      .toUtf8());
    roteiro.close();

    const test::HostRun run = test::RunHostProgram({QStringLiteral("--database"), test::TestDatabase::instance().conninfo(),
                                                    QStringLiteral("--company"), QStringLiteral("77"), QStringLiteral("--roteiro"),
                                                    caminho, QStringLiteral("tulvafin"),
                                                    QStringLiteral("Ex_F_ParametrosCobranca")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_EQ(admin->scalar(QStringLiteral("SELECT parametros_cob_bloqueados FROM tulva_fin.parametros WHERE codigo_empresa = 77"))
                  .toInt(),
              0);
    admin->execute(QStringLiteral("DROP ROLE %1").arg(usuario));
}

} // namespace
