// The audit log: governed by the setting, written without committing the caller's work.
#include "frame/LogAuditoria.h"
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

using namespace tulva::frame;

namespace {

int linhasDeLog(tulva::platform::Connection& banco, const QString& form)
{
    return banco.scalar(QStringLiteral("SELECT count(*) FROM tulva.log_tulva WHERE form = :f"), {{QStringLiteral("f"), form}}).toInt();
}

void defineAuditoria(const QVariant& valor)
{
    auto banco = tulva::test::SessaoPreparada();
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET ativa_log_auditoria = :v"), {{QStringLiteral("v"), valor}});
}

TEST(LogAuditoria, WritesOnItsOwnWithoutCommittingTheCallersWork)
{
    defineAuditoria(0);
    auto chamador = tulva::test::SessaoPreparada();
    auto observador = tulva::test::SessaoPreparada();
    chamador->begin();
    chamador->execute(QStringLiteral("INSERT INTO tulva.parameters (name) VALUES ('não gravado')"));
    EXPECT_TRUE(GravaLogAuditoria(*chamador, QStringLiteral("F_Teste_Commit"), QStringLiteral("update"),
                                  QStringLiteral("(Alteração) Numero Antigo da Nota: 1 - Numero Novo da Nota: 2")));
    EXPECT_TRUE(chamador->inTransaction());
    // The audit row is committed and visible at once; the caller's row is not.
    EXPECT_EQ(linhasDeLog(*observador, QStringLiteral("F_Teste_Commit")), 1);
    EXPECT_EQ(observador->scalar(QStringLiteral("SELECT count(*) FROM tulva.parameters WHERE name = 'não gravado'")).toInt(), 0);
    chamador->rollback();
    EXPECT_EQ(linhasDeLog(*observador, QStringLiteral("F_Teste_Commit")), 1);
    EXPECT_EQ(observador->scalar(QStringLiteral("SELECT count(*) FROM tulva.parameters WHERE name = 'não gravado'")).toInt(), 0);

    auto r = observador->exec(QStringLiteral("SELECT usuario, action, data FROM tulva.log_tulva WHERE form = 'F_Teste_Commit'"));
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("OPERADOR"));
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("update"));
    EXPECT_LE(qAbs(r.value(0, 2).toDateTime().secsTo(QDateTime::currentDateTime())), 5);
}

TEST(LogAuditoria, OnlyWhenTheSettingIsZero)
{
    auto banco = tulva::test::SessaoPreparada();
    for (const QVariant& valor : {QVariant(1), QVariant()}) {
        defineAuditoria(valor);
        EXPECT_FALSE(GravaLogAuditoria(*banco, QStringLiteral("F_Teste_Desligado"), QStringLiteral("insert"), QStringLiteral("x")));
    }
    EXPECT_EQ(linhasDeLog(*banco, QStringLiteral("F_Teste_Desligado")), 0);
}

TEST(LogAuditoria, ItsOwnFailuresAreIgnoredAndLeaveTheCallersTransactionUsable)
{
    defineAuditoria(0);
    auto banco = tulva::test::SessaoPreparada();
    banco->begin();
    banco->execute(QStringLiteral("INSERT INTO tulva.parameters (name) VALUES ('continua')"));
    // A caller's session that cannot read the setting (here: the role is dropped) fails the
    // audit quietly; the caller's transaction goes on.
    banco->execute(QStringLiteral("RESET ROLE"));
    EXPECT_FALSE(GravaLogAuditoria(*banco, QStringLiteral("F_Teste_Falha"), QStringLiteral("delete"), QStringLiteral("x")));
    EXPECT_TRUE(banco->inTransaction());
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    banco->rollback();
}

} // namespace

namespace {

TEST(LogAuditoria, NeverForTheLoginThatOwnsTheSchemas)
{
    defineAuditoria(0);
    auto admin = tulva::test::TestDatabase::instance().connectAdmin();
    auto banco = tulva::test::SessaoPreparada();
    admin->execute(QStringLiteral("ALTER SCHEMA tulva OWNER TO operador"));
    const bool gravou = GravaLogAuditoria(*banco, QStringLiteral("F_Teste_Dono"), QStringLiteral("insert"), QStringLiteral("x"));
    admin->execute(QStringLiteral("ALTER SCHEMA tulva OWNER TO tulva"));
    EXPECT_FALSE(gravou);
    EXPECT_EQ(linhasDeLog(*banco, QStringLiteral("F_Teste_Dono")), 0);
    EXPECT_TRUE(GravaLogAuditoria(*banco, QStringLiteral("F_Teste_Dono"), QStringLiteral("insert"), QStringLiteral("x")));
}

} // namespace
