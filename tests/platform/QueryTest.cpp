// Tests of queries: parameters, fields, cached updates and statements.
#include "DatasetFixture.h"

#include "platform/Abort.h"
#include "platform/Query.h"

#include <cstring>

using namespace tulva::platform;
using tulva::test::DatasetTest;

namespace {

class QueryTest : public DatasetTest {};

TEST_F(QueryTest, TypedParametersAndFieldAccessorsKeepTheirValues)
{
    Query q(*db);
    const QByteArray blob("\x00\x01\xff\\\t\n'", 7);
    q.setSql(R"(SELECT :texto::varchar(20) AS texto, :inteiro::integer AS inteiro, :fracao::float8 AS fracao,
                       :valor::numeric(15,2) AS valor, :data::date AS data, :momento::timestamp AS momento,
                       :bloco::bytea AS bloco, :nulo::numeric AS nulo, :sim::boolean AS sim)");
    q.param("texto").setAsString("Açúcar");
    q.param("inteiro").setAsInteger(42);
    q.param("fracao").setAsFloat(0.1);
    q.param("valor").setAsCurrency(*Currency::parse("9876543210123.45"));
    q.param("data").setAsDate(QDate(2024, 2, 29));
    q.param("momento").setAsDateTime(QDateTime(QDate(2026, 3, 1), QTime(23, 59, 58, 125)));
    q.param("bloco").setAsBlob(blob);
    q.param("nulo").clear();
    q.param("sim").setAsBoolean(true);
    q.open();

    EXPECT_EQ(q["texto"].asString(), "Açúcar");
    EXPECT_EQ(q["texto"].type(), FieldType::String);
    EXPECT_EQ(q["texto"].size(), 20);
    EXPECT_EQ(q["inteiro"].asInteger(), 42);
    EXPECT_EQ(q["inteiro"].asString(), "42");
    EXPECT_DOUBLE_EQ(q["fracao"].asFloat(), 0.1);
    EXPECT_EQ(q["fracao"].asString(), "0,1");
    // Money keeps every cent even beyond what a double holds exactly.
    EXPECT_EQ(q["valor"].asCurrency().toString(), "9876543210123.45");
    EXPECT_EQ(q["valor"].asString(), "9876543210123,45");
    EXPECT_EQ(q["valor"].type(), FieldType::Numeric);
    EXPECT_EQ(q["valor"].scale(), 2);
    EXPECT_EQ(q["data"].asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(q["data"].asString(), "29/02/2024");
    EXPECT_EQ(q["momento"].asDateTime(), QDateTime(QDate(2026, 3, 1), QTime(23, 59, 58, 125)));
    EXPECT_EQ(q["bloco"].asBytes(), blob);
    EXPECT_TRUE(q["nulo"].isNull());
    EXPECT_EQ(q["nulo"].asString(), "");
    EXPECT_EQ(q["nulo"].asFloat(), 0.0);
    EXPECT_EQ(q["nulo"].asInteger(), 0);
    EXPECT_FALSE(q["nulo"].asDateTime().isValid());
    EXPECT_TRUE(q["sim"].asBoolean());
    EXPECT_EQ(q["valor"].value().toDouble(), 9876543210123.45);
    EXPECT_EQ(q.field(0).name(), "texto");
    EXPECT_THROW(q["inexistente"], Error);
}

TEST_F(QueryTest, BlobAndNullsRoundTripThroughCachedUpdates)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    upd.modifySql = "UPDATE public.titulo SET anexo = :anexo, observacao = :observacao WHERE sequencial_titulo = :OLD_sequencial_titulo";
    q.setUpdateObject(&upd);
    q.setCachedUpdates(true);
    q.setSql("SELECT * FROM public.titulo WHERE sequencial_titulo = :seq");
    q.bind("seq", 1).open();
    QByteArray big(300000, '\0');
    for (int i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    q.edit();
    q["anexo"].setAsBytes(big);
    q["observacao"].clear();
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    q.close();
    q.open();
    EXPECT_EQ(q["anexo"].asBytes(), big);
    EXPECT_TRUE(q["observacao"].isNull());
    EXPECT_EQ(scalar("SELECT count(*) FROM public.titulo WHERE observacao IS NULL").toInt(), 2);
}

TEST_F(QueryTest, ExecSqlReportsRowsAffectedAndReusesItsStatement)
{
    seed();
    Query q(*db);
    q.setSql("UPDATE public.titulo SET codigo_cliente = :cliente WHERE codigo_cliente = :antigo");
    EXPECT_EQ(q.bind("cliente", 30).bind("antigo", 10).execSql(), 2);
    EXPECT_TRUE(q.prepared());
    // The same statement in a loop with new values; a Null after numbers needs no new prepare.
    for (int i = 0; i < 3; ++i) q.bind("cliente", 40 + i).bind("antigo", i == 0 ? 30 : 40 + i - 1).execSql();
    EXPECT_EQ(scalar("SELECT count(*) FROM public.titulo WHERE codigo_cliente = 42").toInt(), 2);
    q.bind("cliente", QVariant()).bind("antigo", 42);
    EXPECT_EQ(q.execSql(), 2);
    EXPECT_EQ(q.rowsAffected(), 2);
}

TEST_F(QueryTest, UnsetParameterIsRefusedAndCastsAreNotParameters)
{
    Query q(*db);
    q.setSql("SELECT '10:30'::text AS hora, :n::int + 1 AS n");
    EXPECT_EQ(q.paramNames(), QStringList{"n"});
    EXPECT_THROW(q.open(), Error);
    EXPECT_FALSE(q.active());
    q.bind("N", 4).open(); // names ignore case
    EXPECT_EQ(q["hora"].asString(), "10:30");
    EXPECT_EQ(q["n"].asInteger(), 5);
}

// A query opened again on another statement numbers its fields in the new statement's order, also
// when a column name is the same in both: a lookup reused for another list reads column n as n.
TEST_F(QueryTest, FieldsFollowTheColumnOrderOfTheStatementOpenedLast)
{
    Query q(*db);
    q.setSql("SELECT 'c' AS conta, 'n' AS descricao, 3 AS id");
    q.open();
    q.close();
    q.setSql("SELECT 10 AS codigo, 'carteira' AS descricao");
    q.open();
    ASSERT_EQ(q.fieldCount(), 2);
    EXPECT_EQ(q.field(0).name().toLower(), "codigo");
    EXPECT_EQ(q.field(0).asInteger(), 10);
    EXPECT_EQ(q.field(1).asString(), "carteira");
}

// The optional-block switching edits the query's text in place; the next open prepares the new text.
TEST_F(QueryTest, EditedSqlTextIsPreparedAgainOnTheNextOpen)
{
    seed();
    Query q(*db);
    q.setSql("SELECT sequencial_titulo FROM public.titulo WHERE 1 = 1 /*CLI(R) AND codigo_cliente = :cliente CLI(R)*/ ORDER BY 1");
    q.open();
    EXPECT_EQ(q.recordCount(), 3);
    q.close();
    q.sql().replace("/*CLI(R)", "/*CLI(I)*/").replace("CLI(R)*/", "/*CLI(F)*/");
    q.bind("cliente", 10).open();
    EXPECT_EQ(q.recordCount(), 2);
}

TEST_F(QueryTest, ServerErrorsCarryTheirSqlStateAndLeaveTheQueryClosed)
{
    Query q(*db);
    q.setSql("SELECT 1 / :zero AS x");
    try {
        q.bind("zero", 0).open();
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), "22012");
    }
    EXPECT_FALSE(q.active());
    q.bind("zero", 1).open();
    EXPECT_EQ(q["x"].asInteger(), 1);
}

TEST_F(QueryTest, NumericColumnsMapByPrecisionAndEmptyTextIsNull)
{
    Query q(*db);
    q.setSql("SELECT 7::numeric(4) AS pequeno, 123456789::numeric(9) AS largo, 1.5::numeric AS livre, 'x'::varchar AS texto");
    q.setCachedUpdates(true);
    q.open();
    EXPECT_EQ(q["pequeno"].type(), FieldType::Integer);
    EXPECT_EQ(q["pequeno"].value().typeId(), QMetaType::Int);
    EXPECT_EQ(q["largo"].type(), FieldType::Numeric);
    EXPECT_EQ(q["largo"].asLargeInt(), 123456789);
    EXPECT_EQ(q["livre"].asCurrency().toString(), "1.5");
    q.edit();
    q["texto"].setAsString("");
    EXPECT_TRUE(q["texto"].isNull());
    q.cancel();
}

TEST_F(QueryTest, StreamedQueryReadsTheSameRows)
{
    seed();
    for (const bool streamed : {false, true}) {
        Query q(*db);
        q.setStreamed(streamed);
        q.setSql("SELECT * FROM public.titulo WHERE codigo_cliente = :cliente ORDER BY 1");
        q.bind("cliente", 10).open();
        EXPECT_EQ(q.recordCount(), 2);
        EXPECT_EQ(q["valor_titulo"].asString(), "100,1");
        q.close();
        q.bind("cliente", 99).open();
        EXPECT_TRUE(q.isEmpty());
        EXPECT_EQ(q.fieldCount(), 7); // the columns are known without rows
        q.close();
        q.setSql("SELECT 1 / (g - 3) AS x FROM generate_series(1, 5) g");
        EXPECT_THROW(q.open(), DatabaseError);
        EXPECT_FALSE(q.active());
    }
}

// Integers, floats, money and texts are read from the server's text by readings of their own,
// with the general ones (Qt's, Currency::parse) as the fallback: on every edge value, in both
// reading modes, the value must be the one the general reading of the same bytes gives, of the
// same type, bit for bit.
TEST_F(QueryTest, ValuesReadAsTheGeneralReadingsReadTheirText)
{
    struct Coluna {
        QString tipo;
        QStringList valores;
    };
    const auto chr = [](char32_t u) { return QString::fromUcs4(&u, 1); };
    const std::vector<Coluna> colunas{
        {"smallint", {"-32768", "32767", "0"}},
        {"integer", {"-2147483648", "2147483647", "999999999", "1000000000", "-1000000000", "-0", "007"}},
        {"numeric(8)", {"-99999999", "99999999", "0"}},
        {"bigint", {"-9223372036854775808", "9223372036854775807", "999999999999999999", "1000000000000000000",
                    "-999999999999999999"}},
        {"float8", {"0.1", "-0", "1.7976931348623157e308", "-2.2250738585072014e-308", "5e-324", "Infinity", "-Infinity",
                    "NaN", "123456789012345678", "1e22", "0.30000000000000004", "-1.5e-7", "14285.714285714286"}},
        {"real", {"1.1", "3.4028235e38", "-1e-45", "NaN", "16777217"}},
        {"numeric(15,2)", {"9999999999999.99", "-9999999999999.99", "0", "-0.01", "137.00"}},
        {"numeric", {"922337203685477.5807", "-922337203685477.5808", "922337203685477.5808", "99999999999999.9999",
                     "100000000000000.0001", "0.00001", "1.00000", "-0.0001", "1e-20", "NaN", "Infinity", "-Infinity",
                     "123456789012345678901234567890", "12"}},
        {"text", {"ASCII puro", "Açúcar, ção, ã, é", "€ œ ™ Š ž Ÿ ‰ „", "日本語", "sorriso 😀", chr(0xfeff) + "bom",
                  "a" + chr(0xfeff) + "b", chr(0xfffd), chr(0xffff), "", chr(0x7ff), chr(0x800), chr(0xd7ff),
                  chr(0xe000), chr(0xfdcf), chr(0xfdf0), chr(0x7f) + chr(1), "tab\tlinha\nbarra\\", "1234567",
                  "12345678", "123456789", "1234567ç", "12345678ç9", "abcdefghijklmnopç", "abcdefghijklmnop€",
                  QString("descrição ").repeated(12) + "fim"}},
        {"varchar(20)", {"Cliente 1", "José", ""}},
    };
    const auto bits = [](const QVariant& v) {
        if (v.typeId() == QMetaType::Double) {
            const double d = v.toDouble();
            quint64 b;
            std::memcpy(&b, &d, sizeof b);
            return QString::number(b, 16).toStdString();
        }
        if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().toString().toStdString();
        return v.toString().toUtf8().toHex().toStdString();
    };
    for (const Coluna& coluna : colunas) {
        const QString sql = QStringLiteral("SELECT v::%1 AS valor, v::%1::text AS texto FROM unnest(CAST(:valores AS text[])) "
                                           "WITH ORDINALITY AS x(v, n) ORDER BY n").arg(coluna.tipo);
        const QString lista = arrayLiteral(QVariantList(coluna.valores.begin(), coluna.valores.end()));
        // The server's own bytes of each value, read without the dataset.
        const Result bruto = db->connection().exec(sql, {{"valores", lista}});
        for (const bool streamed : {false, true}) {
            SCOPED_TRACE((coluna.tipo + (streamed ? " streamed" : "")).toStdString());
            Query q(*db);
            q.setStreamed(streamed);
            q.setSql(sql);
            q.bind("valores", lista).open();
            ASSERT_EQ(q.recordCount(), bruto.rowCount());
            for (q.first(); !q.eof(); q.next()) {
                const QByteArrayView texto = bruto.text(q.recNo() - 1, 1);
                const QByteArray bytes = texto.toByteArray();
                QVariant esperado;
                switch (q["valor"].type()) {
                case FieldType::Integer: esperado = bytes.toInt(); break;
                case FieldType::LargeInt: esperado = bytes.toLongLong(); break;
                case FieldType::Float: esperado = bytes.toDouble(); break;
                case FieldType::Numeric:
                    if (auto c = Currency::parse(QLatin1StringView(bytes))) esperado = QVariant::fromValue(*c);
                    else esperado = bytes.toDouble();
                    break;
                default: esperado = QString::fromUtf8(texto); break;
                }
                const QVariant lido = q["valor"].value();
                SCOPED_TRACE(bytes.toHex().toStdString());
                EXPECT_EQ(lido.typeId(), esperado.typeId());
                EXPECT_EQ(bits(lido), bits(esperado));
            }
        }
    }
}

// The host may drop the session's prepared statements (DISCARD ALL): a query opened again then
// prepares its statement again, in both reading modes; inside a transaction the failure has
// spoilt the transaction and reaches the caller.
TEST_F(QueryTest, ReopenAfterTheSessionDroppedItsStatements)
{
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed);
        Query q(*db);
        q.setStreamed(streamed);
        q.setSql("SELECT g FROM generate_series(1, :n) g");
        q.bind("n", 3).open();
        q.close();
        db->connection().execute("DEALLOCATE ALL");
        q.open();
        EXPECT_EQ(q.recordCount(), 3);
        q.close();
        db->connection().execute("DEALLOCATE ALL");
        db->connection().begin();
        EXPECT_THROW(q.open(), DatabaseError);
        EXPECT_FALSE(q.active());
        db->connection().rollback();
        q.open();
        EXPECT_EQ(q.recordCount(), 3);
        EXPECT_EQ(q.rowsAffected(), 3);
    }
}

// Rows that repeat the row above's text share its value: an edit of one row stays in that row,
// and a Null, an empty text or a shorter text next to a repeated value keeps its own reading. In
// both reading modes: a streamed open gets each row in a result of its own and compares with a
// copy of the row above's texts.
TEST_F(QueryTest, RepeatedColumnValuesStayIndependentPerRow)
{
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "whole result");
        Query q(*db);
        q.setStreamed(streamed);
        q.setCachedUpdates(true);
        q.setSql(R"(SELECT v.n, v.texto, v.momento::timestamp AS momento FROM (VALUES
                      (1, 'Açúcar', '2026-03-01 08:00'), (2, 'Açúcar', '2026-03-01 08:00'), (3, NULL, NULL),
                      (4, 'Açúcar', '2026-03-01 08:00'), (5, 'Sal', '2026-03-02 08:00'), (6, '', '2026-03-02 08:00'),
                      (7, 'Açú', '2026-03-02 08:00'), (8, 'Açúcar', '2026-03-02 08:00')) v(n, texto, momento) ORDER BY v.n)");
        q.open();
        q.edit();
        q["texto"].setAsString("Mel");
        q["momento"].setAsDateTime(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
        q.post();
        const std::vector<std::pair<QString, QDateTime>> esperado{
            {"Mel", QDateTime(QDate(2027, 1, 1), QTime(0, 0))},
            {"Açúcar", QDateTime(QDate(2026, 3, 1), QTime(8, 0))},
            {"", QDateTime()},
            {"Açúcar", QDateTime(QDate(2026, 3, 1), QTime(8, 0))},
            {"Sal", QDateTime(QDate(2026, 3, 2), QTime(8, 0))},
            {"", QDateTime(QDate(2026, 3, 2), QTime(8, 0))},
            {"Açú", QDateTime(QDate(2026, 3, 2), QTime(8, 0))},
            {"Açúcar", QDateTime(QDate(2026, 3, 2), QTime(8, 0))},
        };
        int linha = 0;
        for (q.first(); !q.eof(); q.next(), ++linha) {
            SCOPED_TRACE(linha);
            EXPECT_EQ(q["texto"].asString(), esperado[linha].first);
            EXPECT_EQ(q["texto"].isNull(), linha == 2);
            EXPECT_EQ(q["momento"].asDateTime(), esperado[linha].second);
        }
        EXPECT_EQ(linha, 8);
        q.cancelUpdates();
    }
}

// Texts that come back a few rows apart (more distinct ones than a column remembers, so they are
// replaced in turn) and texts that never repeat (the column stops looking after its sample) each
// read as their own row's, in both reading modes; an edit of one row stays in that row.
TEST_F(QueryTest, TextsRecurringAcrossRowsReadAsTheirOwn)
{
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "whole result");
        Query q(*db);
        q.setStreamed(streamed);
        q.setCachedUpdates(true);
        q.setSql(R"(SELECT g AS n, 'Cliente ' || (g % 3) AS tres, 'Produto ' || (g % 7) AS sete, 'Único ' || g AS unico
                      FROM generate_series(1, 3000) g ORDER BY g)");
        q.open();
        q.edit();
        q["tres"].setAsString("Editado");
        q.post();
        int linha = 0;
        for (q.first(); !q.eof(); q.next()) {
            ++linha;
            const int n = q["n"].asInteger();
            ASSERT_EQ(n, linha);
            ASSERT_EQ(q["tres"].asString(), n == 1 ? QString("Editado") : QString("Cliente %1").arg(n % 3)) << n;
            ASSERT_EQ(q["sete"].asString(), QString("Produto %1").arg(n % 7)) << n;
            ASSERT_EQ(q["unico"].asString(), QString("Único %1").arg(n)) << n;
        }
        EXPECT_EQ(linha, 3000);
        q.cancelUpdates();
    }
}

TEST_F(QueryTest, QueryWithoutUpdateObjectIsReadOnly)
{
    seed();
    Query q(*db);
    q.setSql("SELECT * FROM public.titulo");
    q.open();
    EXPECT_THROW(q.edit(), Error);
    EXPECT_THROW(q.append(), Error);
    EXPECT_EQ(q.state(), DatasetState::Browse);
}

TEST_F(QueryTest, WithoutCachedUpdatesAPostIsWrittenAtOnce)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    upd.insertSql = "INSERT INTO public.titulo (sequencial_titulo, numero_titulo) VALUES (:sequencial_titulo, :numero_titulo)";
    upd.deleteSql = "DELETE FROM public.titulo WHERE sequencial_titulo = :OLD_sequencial_titulo";
    q.setUpdateObject(&upd);
    q.setSql("SELECT sequencial_titulo, numero_titulo FROM public.titulo ORDER BY 1");
    q.open();
    q.append();
    q["sequencial_titulo"].setAsInteger(9);
    q["numero_titulo"].setAsString("Z-9");
    q.post();
    EXPECT_EQ(scalar("SELECT numero_titulo FROM public.titulo WHERE sequencial_titulo = 9").toString(), "Z-9");
    // A refused insert keeps the row in the edit buffer, nothing lost.
    q.append();
    q["sequencial_titulo"].setAsInteger(9);
    q["numero_titulo"].setAsString("dup");
    EXPECT_THROW(q.post(), DatabaseError);
    EXPECT_EQ(q.state(), DatasetState::Insert);
    EXPECT_EQ(q["numero_titulo"].asString(), "dup");
    q.cancel();
    q.first();
    q.remove();
    EXPECT_EQ(scalar("SELECT count(*) FROM public.titulo").toInt(), 3);
    EXPECT_FALSE(q.updatesPending());
}

} // namespace
