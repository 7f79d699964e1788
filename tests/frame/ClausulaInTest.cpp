// The selection table: value types, and rows private to each database session.
#include "frame/ClausulaIn.h"
#include "platform/Currency.h"
#include "platform/DatabaseError.h"
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

using namespace tulva::frame;

namespace {

int contaLinhas(tulva::platform::Connection& banco, int chave)
{
    return banco.scalar(QStringLiteral("SELECT count(*) FROM tulva.clausula_in WHERE chave = :c"), {{QStringLiteral("c"), chave}}).toInt();
}

TEST(ClausulaIn, EachValueTypeGoesToItsColumnAndOthersAreRefused)
{
    auto banco = tulva::test::SessaoPreparada();
    LimpaClausulaIn(*banco, 41);
    GravaClausulaIn(*banco, 41, 12);
    GravaClausulaIn(*banco, 41, 3.5);
    GravaClausulaIn(*banco, 41, qlonglong(9007199254740));
    GravaClausulaIn(*banco, 41, QDate(2024, 2, 29));
    GravaClausulaIn(*banco, 41, QDateTime(QDate(2024, 3, 1), QTime(10, 30)));
    GravaClausulaIn(*banco, 41, QStringLiteral("João"));
    GravaClausulaIn(*banco, 41, QByteArray("S\xe3o")); // 8-bit text of the system's code page
    // A NUMERIC field's exact value, as a dataset hands it over.
    GravaClausulaIn(*banco, 41, QVariant::fromValue(tulva::platform::Currency::fromUnits(1234567)));
    auto r = banco->exec(QStringLiteral(R"(
        SELECT numero, data, caracter FROM tulva.clausula_in WHERE chave = 41
         ORDER BY numero NULLS LAST, data NULLS LAST, caracter)"));
    ASSERT_EQ(r.rowCount(), 8);
    EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), 3.5);
    EXPECT_EQ(r.value(1, 0).toLongLong(), 12);
    EXPECT_DOUBLE_EQ(r.value(2, 0).toDouble(), 123.4567);
    EXPECT_EQ(r.value(3, 0).toLongLong(), 9007199254740);
    EXPECT_EQ(r.value(4, 1).toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_EQ(r.value(5, 1).toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(10, 30)));
    EXPECT_EQ(r.value(6, 2).toString(), QStringLiteral("João"));
    EXPECT_EQ(r.value(7, 2).toString(), QStringLiteral("São"));

    for (const QVariant& ruim : {QVariant(true), QVariant(), QVariant::fromValue(nullptr), QVariant(QStringList{})}) {
        try {
            GravaClausulaIn(*banco, 41, ruim);
            ADD_FAILURE() << ruim.typeName();
        } catch (const tulva::platform::Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Tipo de dado inválido!"));
        }
    }
    EXPECT_EQ(contaLinhas(*banco, 41), 8);
    LimpaClausulaIn(*banco, 41);
    EXPECT_EQ(contaLinhas(*banco, 41), 0);
}

TEST(ClausulaIn, TwoSessionsNeverSeeNorDeleteEachOthersRows)
{
    auto ana = tulva::test::SessaoPreparada();
    auto bia = tulva::test::SessaoPreparada();
    LimpaClausulaIn(*ana, 0);
    LimpaClausulaIn(*bia, 0);
    GravaClausulaIn(*ana, 0, 1);
    GravaClausulaIn(*ana, 0, 2);
    GravaClausulaIn(*bia, 0, 3);
    EXPECT_EQ(contaLinhas(*ana, 0), 2);
    EXPECT_EQ(contaLinhas(*bia, 0), 1);
    // A reader's sub-query sees its own session's selection only.
    EXPECT_EQ(ana->scalar(QStringLiteral("SELECT sum(n) FROM generate_series(1, 5) n WHERE n IN (SELECT numero FROM tulva.clausula_in WHERE chave = 0)")).toInt(), 3);

    LimpaClausulaIn(*bia, 0);
    EXPECT_EQ(contaLinhas(*ana, 0), 2);
    EXPECT_EQ(contaLinhas(*bia, 0), 0);
    // Rows of another session cannot be changed through the view either.
    EXPECT_EQ(bia->execute(QStringLiteral("UPDATE tulva.clausula_in SET numero = 0")), 0);
    // And the base table is out of the application role's reach.
    EXPECT_THROW(bia->exec(QStringLiteral("SELECT * FROM tulva.clausula_in_linha")), tulva::platform::DatabaseError);
}

TEST(ClausulaIn, RowsSurviveTheWritersCommitsAndGoWithItsRollback)
{
    auto banco = tulva::test::SessaoPreparada();
    LimpaClausulaIn(*banco, 5);
    banco->begin();
    GravaClausulaIn(*banco, 5, 10);
    banco->commit();
    banco->begin();
    GravaClausulaIn(*banco, 5, 11);
    banco->rollback();
    EXPECT_EQ(contaLinhas(*banco, 5), 1);
    // A new session of the same login starts with nothing.
    auto outra = tulva::test::SessaoPreparada();
    EXPECT_EQ(contaLinhas(*outra, 5), 0);
}

} // namespace
