// The cancellation guards on small fixtures of real rows: manifests, collection guides and
// SIGSIF apurations.
#include "fiscal_docs/console/GuardasCancelamento.h"

#include "frame/Sessao.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::console;

namespace {

// Runs the guards against rows written to real tables inside a transaction that TearDown rolls
// back, so the fixture data does not outlive a test. SetUp opens the connection, prepares the
// session and begins the transaction; a test then writes its rows through executa and calls a
// guard on the same connection, where the uncommitted rows can be seen. The cases change one
// condition at a time, so a failing line points at the condition the guard got wrong.
class Guardas : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        // Runs before begin(), outside the transaction that TearDown rolls back.
        frame::PreparaSessao(*banco, 1);
        banco->begin();
    }
    void TearDown() override { banco->rollback(); }
    // A fixture of several statements, run one at a time.
    void executa(const QString& sql)
    {
        // Splits at every semicolon without regard to quotes, so a fixture's literals must not
        // contain one. The blank-text test drops pieces that hold nothing but line breaks.
        for (const QString& comando : sql.split(u';', Qt::SkipEmptyParts))
            if (!comando.trimmed().isEmpty()) banco->execute(comando);
    }
    std::unique_ptr<platform::Connection> banco;
};

} // namespace

TEST_F(Guardas, AnyManifestOutsideEditingAndCancellationHoldsTheDocumentWhateverItsOrder)
{
    // Note 10 has its blocking manifest second and note 11 has it first, so a guard that looked at
    // one end of the list would miss one of them.
    executa(QStringLiteral(R"(
        INSERT INTO tulva_fis.mdfe (id_mdfe, situacao) VALUES (1, 'D'), (2, 'A'), (3, 'C'), (4, 'E'), (5, 'D');
        INSERT INTO tulva_fis.mdfe_documento (id_mdfe, id_nota_fiscal, id_cte)
        VALUES (1, 10, NULL), (2, 10, NULL),
               (2, 11, NULL), (3, 11, NULL),
               (3, 12, NULL), (5, 12, NULL),
               (4, NULL, 20))"));
    // Note 10: editing first, then authorised; 11: authorised, then cancelled; 12: cancelled and
    // editing only; CT-e 20 in a closed manifest.
    struct Caso {
        double cte, nota;
        // The manifest id the guard must return; nullopt where it must find none.
        std::optional<double> mdfe;
        const char* descricao;
    };
    // Each row asks about one document and passes 0 for the other kind.
    const Caso casos[] = {
        {0, 10, 2, "Autorizada"},
        {0, 11, 2, "Autorizada"},
        {0, 12, std::nullopt, ""},
        {0, 13, std::nullopt, ""}, // no manifest at all
        {20, 0, 4, "Encerrada"},   // a CT-e in a closed manifest
    };
    for (const Caso& c : casos) {
        const auto m = existeMDFeAtivoDocumento(*banco, c.cte, c.nota);
        // Fatal on purpose: past this line both optionals are known to agree, so *c.mdfe below is
        // not read while empty.
        ASSERT_EQ(m.has_value(), c.mdfe.has_value()) << c.cte << "/" << c.nota;
        if (m) {
            EXPECT_EQ(m->idMdfe, *c.mdfe);
            EXPECT_EQ(m->descricao, QString::fromUtf8(c.descricao));
        }
    }
}

TEST_F(Guardas, CollectionGuideCountsOnlyForACompanyThatRecordsThem)
{
    // Order 61 has the guide throughout; companies 1 to 3 differ in the parameter alone and
    // company 4 has no row.
    executa(QStringLiteral(R"(
        INSERT INTO tulva_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado, numero_guia) VALUES (61, 'G-1');
        INSERT INTO tulva_pec.parametro_ordem_compra_gado (codigo_empresa, informar_guia_recolhimento)
        VALUES (1, 1), (2, 0), (3, NULL))"));
    EXPECT_TRUE(existeGuiaRecolhimento(*banco, 61, 1));
    EXPECT_FALSE(existeGuiaRecolhimento(*banco, 62, 1)) << "an order without guides";
    EXPECT_FALSE(existeGuiaRecolhimento(*banco, 61, 2)) << "the parameter 0";
    EXPECT_FALSE(existeGuiaRecolhimento(*banco, 61, 3)) << "the parameter Null";
    EXPECT_FALSE(existeGuiaRecolhimento(*banco, 61, 4)) << "no parameter row";
}

TEST_F(Guardas, ClosedApurationBlocksUnlessInSituationA)
{
    // Each order leads to its own apuration: order 61 to settlement 1, lot 1 and apuration 1, and
    // likewise for 62 and 63. Order 64 gets no settlement, so the chain breaks at its first step.
    executa(QStringLiteral(R"(
        INSERT INTO tulva_pec.acerto (id_acerto, id_ordem_compra_gado) VALUES (1, 61), (2, 62), (3, 63);
        INSERT INTO tulva_pec.lote_abate (id_lote_abate, data_abate)
        VALUES (1, '2026-03-10'), (2, '2026-03-11'), (3, '2026-03-12');
        INSERT INTO tulva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (1, 1), (2, 2), (3, 3);
        INSERT INTO tulva_pcp.sigsif_apuracao_abate (id_apuracao_abate, data_abate, fechamento_data, situacao)
        VALUES (1, '2026-03-10', '2026-03-15 18:00:00', 'F'),
               (2, '2026-03-11', '2026-03-15 18:00:00', 'A'),
               (3, '2026-03-12', NULL, 'F');
        INSERT INTO tulva_pcp.sigsif_apuracao_abate_lote (id_apuracao_abate, id_lote_abate) VALUES (1, 1), (2, 2), (3, 3))"));
    EXPECT_TRUE(existeApuracaoAbateFechada(*banco, 61)) << "closed, in another situation";
    EXPECT_FALSE(existeApuracaoAbateFechada(*banco, 62)) << "closed, but in situation A";
    EXPECT_FALSE(existeApuracaoAbateFechada(*banco, 63)) << "not closed";
    EXPECT_FALSE(existeApuracaoAbateFechada(*banco, 64)) << "no settlement";
}
