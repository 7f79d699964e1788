// Blocks of a batch read at once and written per document, on real PostgreSQL rows: nesting
// (an item holding an import declaration holding additions), first row only, a group without
// rows, and two documents from one read of each query.
#include "fiscal_docs/text/BlocosTx2.h"
#include "fiscal_docs/text/EscritorTx2.h"

#include "frame/Sessao.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::text;

namespace {

// Each test runs inside one open transaction on a connection taken in SetUp. The temp tables are
// created after the transaction begins, so the rollback in TearDown drops them along with their
// rows, and a test may use savepoints freely. The rows are small but chosen so that filters,
// ordering and nesting all show in the written text: note 1 has items and instalments but no
// import declaration, while note 2 has one item with a declaration and no instalment.
class BlocosTx2 : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        banco->begin();
        // Note 1 has two rows, so a query must pick one by ordem. Note 2 has a NULL obs, which
        // leaves the observation block without a row for it.
        executa(QStringLiteral(R"(
            CREATE TEMP TABLE t_nota (id numeric, natop text, obs text, ordem int);
            INSERT INTO t_nota VALUES (1, 'VENDA', 'primeira obs', 1), (1, NULL, 'segunda obs', 2),
                                      (2, 'COMPRA', NULL, 1))"));
        executa(QStringLiteral(R"(
            CREATE TEMP TABLE t_item (nota numeric, item int, cprod text);
            INSERT INTO t_item VALUES (1, 1, 'A'), (1, 2, 'B'), (2, 1, 'C'))"));
        executa(QStringLiteral(R"(
            CREATE TEMP TABLE t_di (nota numeric, item int, di int, ndi text);
            INSERT INTO t_di VALUES (2, 1, 1, 'DI-1'))"));
        // The additions go in as 2 then 1, so the expected order 1, 2 can come only from the
        // query's ORDER BY.
        executa(QStringLiteral(R"(
            CREATE TEMP TABLE t_adi (nota numeric, item int, di int, adi int, nadicao int);
            INSERT INTO t_adi VALUES (2, 1, 1, 2, 2), (2, 1, 1, 1, 1))"));
        // Instalment 2 is worth zero and is dropped by the query's valor > 0. The numbers written
        // are therefore 001 and 003, with a gap.
        executa(QStringLiteral(R"(
            CREATE TEMP TABLE t_dup (nota numeric, n int, valor numeric(15,2));
            INSERT INTO t_dup VALUES (1, 1, 10.00), (1, 2, 0), (1, 3, 5.50))"));
    }
    void TearDown() override { banco->rollback(); }
    // A fixture of several statements, run one at a time.
    void executa(const QString& sql)
    {
        // The split is at every semicolon, even one inside a quoted literal, so fixture texts must
        // not contain any.
        for (const QString& comando : sql.split(u';', Qt::SkipEmptyParts))
            if (!comando.trimmed().isEmpty()) banco->execute(comando);
    }
    std::unique_ptr<platform::Connection> banco;
};

// The document's path filter every query shares.
const char* const kDoc = "WHERE id::text = ANY(CAST(:documentos AS text[]))";

// Every query ends with a chave column holding the row's path, and a nested row's path is its
// parent's plus one part. Addition 2 of note 2 has chave 2/1/1/2, which puts it under declaration
// 2/1/1, itself under item 2/1 of document 2. The inner SELECTs rename nota to id because the
// shared filter tests id, and a WHERE clause cannot see an alias of its own SELECT list.
std::vector<Bloco> tabela()
{
    const QString doc = QString::fromLatin1(kDoc);
    return {
        {FormaBloco::Campos, QStringLiteral("SELECT natop AS natOp_B04, id::text AS chave FROM t_nota ") + doc
                                 + QStringLiteral(" AND ordem = 1")},
        {FormaBloco::Cobranca,
         QStringLiteral("SELECT to_char(n, 'FM000') AS nDup_Y08, valor AS vDup_Y10, id::text || '/' || n AS chave "
                        "FROM (SELECT nota AS id, n, valor FROM t_dup WHERE valor > 0) d ")
             + doc + QStringLiteral(" ORDER BY n")},
        {FormaBloco::Primeira, QStringLiteral("SELECT obs AS xTexto_Z06, id::text AS chave FROM t_nota ") + doc
                                   + QStringLiteral(" AND obs IS NOT NULL ORDER BY ordem")},
        {FormaBloco::Item,
         QStringLiteral("SELECT cprod AS cProd_I02, nota || '/' || item AS chave "
                        "FROM (SELECT nota AS id, * FROM t_item) i ")
             + doc + QStringLiteral(" ORDER BY item"),
         {},
         {{FormaBloco::Parte,
           QStringLiteral("SELECT ndi AS nDI_I19, nota || '/' || item || '/' || di AS chave "
                          "FROM (SELECT nota AS id, * FROM t_di) d ")
               + doc,
           QStringLiteral("DI"),
           {{FormaBloco::Parte,
             QStringLiteral("SELECT nadicao AS nAdicao_I26, nota || '/' || item || '/' || di || '/' || adi AS chave "
                            "FROM (SELECT nota AS id, * FROM t_adi) a ")
                 + doc + QStringLiteral(" ORDER BY nadicao"),
             QStringLiteral("ADI")}}}}},
    };
}

} // namespace

TEST_F(BlocosTx2, EachDocumentGetsItsOwnRowsNestedUnderTheirParentsFromOneReadOfTheBatch)
{
    const std::vector<Bloco> blocos = tabela();
    // Both documents go into this one batch; the two calls below only pick out their own rows.
    const LoteTx2 lote(*banco, blocos, {QStringLiteral("1"), QStringLiteral("2")});
    QStringList um, dois;
    lote.escreve(um, QStringLiteral("1"));
    lote.escreve(dois, QStringLiteral("2"));
    // Names are expected in lower case because PostgreSQL folds unquoted aliases: natOp_B04 comes
    // back as natop_b04. Amounts keep the two decimals of numeric(15,2), hence 5.50.
    EXPECT_EQ(um, (QStringList{"natop_b04=VENDA",
                               "INCLUIRCOBRANCA", "ndup_y08=001", "vdup_y10=10.00", "SALVARCOBRANCA",
                               "INCLUIRCOBRANCA", "ndup_y08=003", "vdup_y10=5.50", "SALVARCOBRANCA",
                               "xtexto_z06=primeira obs",
                               "INCLUIRITEM", "cprod_i02=A", "SALVARITEM",
                               "INCLUIRITEM", "cprod_i02=B", "SALVARITEM"}));
    // No instalment, no billing group; no observation, no line; DI holds its two additions.
    EXPECT_EQ(dois, (QStringList{"natop_b04=COMPRA",
                                 "INCLUIRITEM", "cprod_i02=C",
                                 "INCLUIRPARTE=DI", "ndi_i19=DI-1",
                                 "INCLUIRPARTE=ADI", "nadicao_i26=1", "SALVARPARTE=ADI",
                                 "INCLUIRPARTE=ADI", "nadicao_i26=2", "SALVARPARTE=ADI",
                                 "SALVARPARTE=DI",
                                 "SALVARITEM"}));
}

TEST_F(BlocosTx2, ADocumentOutsideTheBatchOrADatabaseErrorWritesNothing)
{
    const std::vector<Bloco> blocos = tabela();
    // Note 2 has rows in the tables but is not in this batch, so asking for it must add nothing
    // rather than fail.
    const LoteTx2 lote(*banco, blocos, {QStringLiteral("1")});
    QStringList fora;
    lote.escreve(fora, QStringLiteral("2"));
    EXPECT_TRUE(fora.isEmpty());

    const std::vector<Bloco> errado{{FormaBloco::Campos, QStringLiteral("SELECT nada FROM t_nota")}};
    // PostgreSQL refuses further statements in a transaction after an error until it is rolled
    // back to a savepoint, so one is set before the faulty query.
    banco->execute(QStringLiteral("SAVEPOINT antes"));
    // With the default read the error comes out of the constructor, before there is anything to
    // write.
    EXPECT_THROW(LoteTx2(*banco, errado, {QStringLiteral("1")}), std::runtime_error);
    banco->execute(QStringLiteral("ROLLBACK TO SAVEPOINT antes"));
}

TEST_F(BlocosTx2, QueriesPreparedForARunGiveEachBatchTheSameTextAsPlainOnes)
{
    const std::vector<Bloco> blocos = tabela();
    // One object serves all three rounds, so the later batches go through queries it has already
    // seen. Document 1 comes again after 2 to show that nothing of the batch in between remains.
    ConsultasTx2 consultas(*banco);
    for (const QString& documento : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")}) {
        const LoteTx2 preparado(consultas, blocos, {documento});
        const LoteTx2 simples(*banco, blocos, {documento});
        QStringList a, b;
        preparado.escreve(a, documento);
        simples.escreve(b, documento);
        // Two empty lists would compare equal, so the text must also be shown to exist.
        EXPECT_FALSE(a.isEmpty());
        EXPECT_EQ(a, b) << documento.toStdString();
    }
}

// A read started while the batch before it is written (its pipeline in flight, the connection
// used meanwhile) gives the same text; the session's plan setting is as before once the answers
// are in, after a faulty started read too, whose error comes at its collection.
TEST_F(BlocosTx2, AStartedReadOverlappingTheBatchBeforeGivesTheSameText)
{
    const std::vector<Bloco> blocos = tabela();
    // Taken before any started read, as the value the later checks compare with.
    const QString plano = banco->scalar(QStringLiteral("SELECT current_setting('plan_cache_mode')")).toString();
    ConsultasTx2 consultas(*banco);
    const LoteTx2 primeiro(consultas, blocos, {QStringLiteral("1")}, {}, LeituraLote::Iniciada);
    // The second read starts before the first has been written, which makes the two overlap.
    const LoteTx2 segundo(consultas, blocos, {QStringLiteral("2")}, {}, LeituraLote::Iniciada);
    QStringList a1, a2, b1, b2;
    primeiro.escreve(a1, QStringLiteral("1"));
    // This query also uses the connection between the writing of the two batches.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT current_setting('plan_cache_mode')")).toString(), plano);
    segundo.escreve(a2, QStringLiteral("2"));
    const LoteTx2 simples(*banco, blocos, {QStringLiteral("1"), QStringLiteral("2")});
    simples.escreve(b1, QStringLiteral("1"));
    simples.escreve(b2, QStringLiteral("2"));
    EXPECT_FALSE(a1.isEmpty());
    EXPECT_EQ(a1, b1);
    EXPECT_EQ(a2, b2);

    const std::vector<Bloco> errado{{FormaBloco::Campos, QStringLiteral("SELECT nada FROM t_nota")}};
    banco->execute(QStringLiteral("SAVEPOINT antes"));
    // The constructor must only start the read. If it threw already, the catch would report that
    // as a failure of its own, distinct from the error expected at coleta.
    try {
        const LoteTx2 falho(consultas, errado, {QStringLiteral("1")}, {}, LeituraLote::Iniciada);
        EXPECT_THROW(falho.coleta(), std::runtime_error);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the start failed: " << e.what();
    }
    // The rollback must come before the next check, since the aborted transaction would refuse its
    // SELECT.
    banco->execute(QStringLiteral("ROLLBACK TO SAVEPOINT antes"));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT current_setting('plan_cache_mode')")).toString(), plano);
}

// Groups read from their parent's own row (no query of their own) take the parent's last
// columns, in the order of its nested blocks, and go at their places among them; a Null writes
// no line, so a group whose fields are all Null writes nothing.
TEST_F(BlocosTx2, AGroupFromItsParentsRowTakesTheLastColumnsAtItsPlace)
{
    const QString doc = QString::fromLatin1(kDoc);
    // The two Primeira blocks without SQL take one column each from the item's row, just before
    // chave: nRE_I53 for the first, xPed_I60 for the second. They stand second and fourth among
    // the nested blocks, with the DI and X queries around them. The CASE has no ELSE, so nRE_I53
    // is NULL for any item but number 1.
    const std::vector<Bloco> blocos{
        {FormaBloco::Item,
         QStringLiteral("SELECT cprod AS cProd_I02, CASE WHEN item = 1 THEN 'RE-' || cprod END AS nRE_I53, "
                        "lower(cprod) AS xPed_I60, nota || '/' || item AS chave "
                        "FROM (SELECT nota AS id, * FROM t_item) i ")
             + doc + QStringLiteral(" ORDER BY item"),
         {},
         {{FormaBloco::Parte,
           QStringLiteral("SELECT ndi AS nDI_I19, nota || '/' || item || '/' || di AS chave "
                          "FROM (SELECT nota AS id, * FROM t_di) d ")
               + doc,
           QStringLiteral("DI")},
          {FormaBloco::Primeira, {}, {}, {}, 1},
          {FormaBloco::Parte, QStringLiteral("SELECT 'x' AS a_b, nota || '/' || item || '/x' AS chave "
                                             "FROM (SELECT nota AS id, * FROM t_item) i ") + doc
                                  + QStringLiteral(" AND item = 2"),
           QStringLiteral("X")},
          {FormaBloco::Primeira, {}, {}, {}, 1}}},
    };
    ConsultasTx2 consultas(*banco);
    const LoteTx2 preparado(consultas, blocos, {QStringLiteral("1"), QStringLiteral("2")});
    const LoteTx2 simples(*banco, blocos, {QStringLiteral("1"), QStringLiteral("2")});
    // The prepared and the plain read must both give the same expected text.
    for (const LoteTx2* lote : {&preparado, &simples}) {
        QStringList um, dois;
        lote->escreve(um, QStringLiteral("1"));
        lote->escreve(dois, QStringLiteral("2"));
        // Item 1 has neither DI nor X, so its two borrowed fields follow each other. Item 2 has a
        // NULL nRE_I53, which leaves no line, and its X group comes before xped_i60 as in the
        // table.
        EXPECT_EQ(um, (QStringList{"INCLUIRITEM", "cprod_i02=A", "nre_i53=RE-A", "xped_i60=a", "SALVARITEM",
                                   "INCLUIRITEM", "cprod_i02=B", "INCLUIRPARTE=X", "a_b=x", "SALVARPARTE=X",
                                   "xped_i60=b", "SALVARITEM"}));
        // Here the DI group has a row and comes before nre_i53, the borrowed field placed after
        // it.
        EXPECT_EQ(dois, (QStringList{"INCLUIRITEM", "cprod_i02=C", "INCLUIRPARTE=DI", "ndi_i19=DI-1",
                                     "SALVARPARTE=DI", "nre_i53=RE-C", "xped_i60=c", "SALVARITEM"}));
    }
}

TEST(CaminhoTx2, ARowNestsUnderItsPathWithoutTheLastPart)
{
    // A path of one part is its own parent, so a row keyed by the document alone, such as those of
    // Campos, still lands under its document.
    EXPECT_EQ(PaiDoCaminho(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(PaiDoCaminho(QStringLiteral("12/3")), QStringLiteral("12"));
    EXPECT_EQ(PaiDoCaminho(QStringLiteral("12/3/1")), QStringLiteral("12/3"));
}
