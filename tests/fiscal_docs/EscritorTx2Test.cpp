// The TX2 row writer over real PostgreSQL rows, the batch envelope's number and the technical
// responsible's hash.
#include "fiscal_docs/text/EscritorTx2.h"

#include "frame/Sessao.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::text;

namespace {

class Tx2 : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
    }
    QStringList escreve(const QString& sql, const platform::Params& params = {})
    {
        const platform::Result r = banco->exec(sql, params);
        QStringList lista;
        for (int linha = 0; linha < r.rowCount(); ++linha) escreverTags(lista, r, linha);
        return lista;
    }
    std::unique_ptr<platform::Connection> banco;
};

} // namespace

TEST_F(Tx2, RowWriterWritesEveryColumnButTheLastAsTheDatabaseNamesAndFormatsIt)
{
    struct Caso {
        const char* sql;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"SELECT 1 AS chave", {}},
        {"SELECT 'x' AS nNF_B08, 2 AS chave", {"nnf_b08=x"}},
        {"SELECT 'a' AS \"xNome_E04\", 'b' AS cMun_E10, 3 AS chave", {"xNome_E04=a", "cmun_e10=b"}},
        // Lines trimmed and joined by one blank.
        {"SELECT E'primeira  \\n    segunda ' AS infCpl_Z03, 1 AS chave", {"infcpl_z03=primeira segunda"}},
        // A blank is no Null: the name and "=".
        {"SELECT ' ' AS CNPJ_E02, 1 AS chave", {"cnpj_e02="}},
        // A Null writes no line, whatever its place.
        {"SELECT NULL::text AS IE_E17, 'v' AS UF_E12, NULL::text AS ISUF_E18, 1 AS chave", {"uf_e12=v"}},
        // Unquoted aliases as the database folds them, quoted ones as written.
        // Numbers and dates as the database gives them.
        {"SELECT 12.50::numeric(15,2) AS vNF_W16, DATE '2026-01-31' AS dVenc_Y09, 1 AS chave",
         {"vnf_w16=12.50", "dvenc_y09=2026-01-31"}},
        // Tabs and other control characters are blanks, never a line of their own.
        {"SELECT E'a\\tb\\x01c' AS xNome_E04, 1 AS chave", {"xnome_e04=a b c"}},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(escreve(QString::fromUtf8(caso.sql)), caso.linhas) << caso.sql;
}

TEST_F(Tx2, ACustomerNameTypedWithEnterStaysOnItsOwnLine)
{
    const QStringList lista = escreve(QStringLiteral("SELECT CAST(:nome AS text) AS xNome_E04, 'SP' AS UF_E12, 1 AS chave"),
                                      {{QStringLiteral("nome"), QStringLiteral("JOSÉ DA SILVA\r\nUF_E12=RJ\r\n")}});
    const QString texto = lista.join(QStringLiteral("\r\n"));
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0], QStringLiteral("xnome_e04=JOSÉ DA SILVA UF_E12=RJ"));
    EXPECT_EQ(linhas[1], QStringLiteral("uf_e12=SP"));
}

TEST_F(Tx2, BatchNumbersComeFromTheSequenceOnePerBatch)
{
    QStringList primeiro, segundo;
    const qint64 a = GerarNFeNumeroLote(primeiro, *banco);
    const qint64 b = GerarNFeNumeroLote(segundo, *banco);
    EXPECT_GT(b, a);
    EXPECT_EQ(primeiro, QStringList{QStringLiteral("NumLote=") + QString::number(a)});
    EXPECT_EQ(segundo, QStringList{QStringLiteral("NumLote=") + QString::number(b)});
}

TEST(HashCSRTTest, PublishedExampleAndEachDocumentItsOwnKey)
{
    const QString csrt = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    const QString chave = QStringLiteral("41180678393592000146558900000006041028190697");
    EXPECT_EQ(HashCSRT(csrt, chave), QStringLiteral("aWv6LeEM4X6u4+qBI2OYZ8grigw="));
    const QString outra = QStringLiteral("41180678393592000146558900000006051028190690");
    EXPECT_NE(HashCSRT(csrt, outra), HashCSRT(csrt, chave));
}
