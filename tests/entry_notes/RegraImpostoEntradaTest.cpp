// The automatic entry taxes on real PostgreSQL: the switch and its start date, the three rule
// lookups' levels as tables of cases over one fixture of rules, the validity window, the lowest
// key within a level, a failing statement raising, and the result's positions by name and by
// position.
#include "entry_notes/tax_rules/RegraImpostoEntrada.h"

#include "RegrasImpostoFixture.h"
#include "platform/Error.h"
#include "support/TestDatabase.h"

#include <QDateTime>

#include <functional>

using namespace tulva;
using namespace tulva::entry_notes::tax_rules;
using tulva::test::RegrasImposto;

namespace {

// The entry day for most of the lookups here. The validity cases are worded relative to it, so
// moving it changes which of their rules apply.
const QDate kEntrada(2026, 3, 10);

// The rule's key, 0 for no rule (the callers' test).
qint64 chave(const TRetornaRegra& r) { return r[0].toLongLong(); }

TEST_F(RegrasImposto, IcmsTakesTheFirstLevelThatMatches)
{
    // An esperada of 0 stands for no rule, the same value chave gives for an empty result.
    struct Caso {
        const char* nome;
        qint64 categoria;
        const char* origem;
        qint64 natureza, enquadramento, classificacao;
        qint64 esperada;
    };
    // Values such as 9 and 999 match no condition of category 10, which pushes a search down to
    // the wanted level. With nature 2, framing 9 and classification 999, levels 1 to 4 each fail
    // on the framing or the classification, and level 5, asking for the nature only, gives 105.
    // The category 11 rows separate a condition stored as 0, which a caller's 0 matches, from an
    // empty one, reached only at level 8.
    const Caso casos[] = {
        {"level 1: nature, framing and classification", 10, "SP", 2, 1, 500, 101},
        {"level 2: no classification", 10, "SP", 2, 1, 999, 102},
        {"level 3: no framing", 10, "SP", 2, 9, 500, 103},
        {"level 4: no nature", 10, "SP", 9, 1, 500, 104},
        {"level 5: the nature only", 10, "SP", 2, 9, 999, 105},
        {"level 6: the classification only", 10, "SP", 9, 9, 500, 106},
        {"level 7: the framing only", 10, "SP", 9, 1, 999, 107},
        {"level 8: every condition empty, when nothing else matches", 10, "SP", 9, 9, 999, 108},
        {"the states exactly: another origin matches only its own rule", 10, "RJ", 2, 1, 500, 120},
        {"the states exactly: an origin without rules matches nothing", 10, "PR", 9, 9, 999, 0},
        {"conditions holding 0 match a caller passing 0 at level 1", 11, "SP", 0, 0, 0, 131},
        {"empty conditions are level 8 only", 11, "SP", 4, 2, 500, 130},
        {"a category without rules", 99, "SP", 2, 1, 500, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The destination is held at MG so that the origin and the three conditions are all that
        // vary.
        const TRetornaRegra r = BuscaRegraICMSEntrada(c.categoria, QString::fromLatin1(c.origem), QStringLiteral("MG"),
                                                      c.natureza, c.enquadramento, c.classificacao, kEntrada, banco());
        EXPECT_EQ(chave(r), c.esperada);
        EXPECT_EQ(r.encontrada(), c.esperada != 0);
        // A rule brings its 28 columns; no rule brings one element, the 0 that callers test.
        EXPECT_EQ(r.size(), c.esperada ? 28 : 1);
    }
    // The destination is compared exactly too.
    EXPECT_EQ(chave(BuscaRegraICMSEntrada(10, QStringLiteral("SP"), QStringLiteral("GO"), 2, 1, 500, kEntrada, banco())), 0);
}

TEST_F(RegrasImposto, IpiTakesTheSupplierThenTheClassificationThenNone)
{
    struct Caso {
        const char* nome;
        qint64 classificacao, entidade, esperada;
    };
    // Classification 501 has no rule for supplier 7001, so the search drops to level 2 and accepts
    // 404 even though it names another supplier. Only a classification without rules, 999, reaches
    // 403.
    const Caso casos[] = {
        {"level 1: the supplier's rule", 500, 7001, 401},
        {"level 2: another supplier's rule of the classification", 501, 7001, 404},
        {"level 2: a rule of the classification for no supplier", 502, 7001, 405},
        {"level 3: a rule without classification", 999, 7001, 403},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TRetornaRegra r = BuscaRegraIPIEntrada(10, c.classificacao, c.entidade, kEntrada, banco());
        EXPECT_EQ(chave(r), c.esperada);
        EXPECT_EQ(r.size(), 14);
    }
    // Category 11 has ICMS rules in the fixture but gives no IPI rule, so the lookups do not share
    // their results across taxes.
    EXPECT_EQ(chave(BuscaRegraIPIEntrada(11, 500, 7001, kEntrada, banco())), 0);
}

TEST_F(RegrasImposto, PisCofinsTakesItsFiveLevels)
{
    struct Caso {
        const char* nome;
        qint64 classificacao, enquadramento, entidade, esperada;
    };
    // Each row spoils just what the levels above its own require. Entity 7002 fails level 1 and
    // lands on 502; framing 2 fails levels 1 and 2 and lands on 503. Level 3 is tried before level
    // 4, so a rule for the entity wins over one that merely shares the classification.
    const Caso casos[] = {
        {"level 1: classification, framing and entity", 500, 1, 7001, 501},
        {"level 2: classification and framing, no entity", 500, 1, 7002, 502},
        {"level 3: classification and entity, no framing", 500, 2, 7001, 503},
        {"level 4: the classification, any framing and entity", 510, 1, 7001, 504},
        {"level 5: no classification, any framing and entity", 999, 1, 7001, 505},
        // An empty framing reads as 0 at level 1: 507 wins over 506, a level-2 rule of lower key.
        {"an empty framing is 0", 530, 0, 7001, 507},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TRetornaRegra r = BuscaRegraPISCOFINSEntrada(10, c.classificacao, c.enquadramento, c.entidade, kEntrada, banco());
        EXPECT_EQ(chave(r), c.esperada);
        EXPECT_EQ(r.size(), 19);
    }
    // A category without PIS/COFINS rules ends all five levels and gives 0, even with arguments
    // that match level 1 in category 10.
    EXPECT_EQ(chave(BuscaRegraPISCOFINSEntrada(11, 500, 1, 7001, kEntrada, banco())), 0);
}

TEST_F(RegrasImposto, ValidityWindowInWholeDaysAndLowestKeyWithinALevel)
{
    // One row carries three expected keys because the same classification has a rule with the same
    // window in each of the three tables.
    struct Caso {
        const char* nome;
        qint64 classificacao;
        qint64 icms, ipi, piscofins;
    };
    // Days are compared without their hours: a rule that ended earlier on the entry day, 602, and
    // one starting later that day, 604, both serve the note. In category 12 no lower level catches
    // a rejected rule, so 603 and 605 give 0 and not some broader rule. For 610 the level matches
    // twice and the lower key, 301 for ICMS, decides.
    const Caso casos[] = {
        {"both ends open", 601, 201, 421, 521},
        {"ends on the entry day, at an earlier hour", 602, 202, 422, 522},
        {"ended the day before", 603, 0, 0, 0},
        {"starts on the entry day, at a later hour", 604, 204, 424, 524},
        {"starts the day after", 605, 0, 0, 0},
        {"two rules of one level: the lowest key", 610, 301, 431, 531},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(chave(BuscaRegraICMSEntrada(12, QStringLiteral("SP"), QStringLiteral("MG"), 2, 1, c.classificacao, kEntrada, banco())),
                  c.icms);
        EXPECT_EQ(chave(BuscaRegraIPIEntrada(12, c.classificacao, 7001, kEntrada, banco())), c.ipi);
        EXPECT_EQ(chave(BuscaRegraPISCOFINSEntrada(12, c.classificacao, 1, 7001, kEntrada, banco())), c.piscofins);
    }
    // The first day of 101's window serves it; the day before it does not.
    EXPECT_EQ(chave(BuscaRegraICMSEntrada(10, QStringLiteral("SP"), QStringLiteral("MG"), 2, 1, 500, QDate(2026, 1, 1), banco())), 101);
    // Outside the window of 101 the search goes on to level 2 and finds 102. An expired rule is
    // passed over as if absent; it does not end the search.
    EXPECT_EQ(chave(BuscaRegraICMSEntrada(10, QStringLiteral("SP"), QStringLiteral("MG"), 2, 1, 500, QDate(2025, 12, 31), banco())), 102);
}

// The owner of the tables renames one on the program's own database (the test login may not)
// and puts it back; the fixture's transaction ends first, as it holds the tables' locks.
class Renomeada {
public:
    // The renaming runs in the body, once the members are set, because comando reads tabela_. If
    // it throws, the object was never built and its destructor does not run, which fits a name
    // that was not changed.
    Renomeada(const QString& tabela, const QString& de, const QString& para)
        : dono_(test::TestDatabase::instance().connectAdmin()), tabela_(tabela), de_(de), para_(para)
    {
        dono_->execute(comando(de_, para_));
    }
    // The same command with the names swapped. It runs when the enclosing block ends, so the
    // lookups after that block find the old name again, even when an expectation inside it failed.
    ~Renomeada() { dono_->execute(comando(para_, de_)); }

private:
    // Builds either of two statements. An empty tabela_ renames a table, de and para being bare
    // names to which the tulva_fis schema is added here. Otherwise a column of tabela_ is renamed,
    // and that table name must bring its own schema.
    QString comando(const QString& de, const QString& para) const
    {
        return tabela_.isEmpty() ? QStringLiteral("ALTER TABLE tulva_fis.%1 RENAME TO %2").arg(de, para)
                                 : QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(tabela_, de, para);
    }
    // A connection of its own, apart from the one under test. As a member it outlives the
    // destructor's body, which still needs it to put the name back.
    std::unique_ptr<platform::Connection> dono_;
    QString tabela_, de_, para_;
};

TEST_F(RegrasImposto, AFailingStatementRaisesInsteadOfFindingNoRule)
{
    // The lookup is kept as a callable because each case runs it three times: with the rules
    // present, with the table renamed, and with the table back but empty.
    struct Caso {
        const char* tabela;
        std::function<TRetornaRegra()> busca;
    };
    // The arguments are those of a level 1 match for each tax, so the first run is sure to find a
    // rule.
    const Caso casos[] = {
        {"parametro_imp_ent_icms",
         [this] { return BuscaRegraICMSEntrada(10, QStringLiteral("SP"), QStringLiteral("MG"), 2, 1, 500, kEntrada, banco()); }},
        {"parametro_imp_ent_ipi", [this] { return BuscaRegraIPIEntrada(10, 500, 7001, kEntrada, banco()); }},
        {"parametro_imp_ent_piscofins", [this] { return BuscaRegraPISCOFINSEntrada(10, 500, 1, 7001, kEntrada, banco()); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        // Run once first: the statement already prepared on this connection fails too.
        EXPECT_NE(chave(c.busca()), 0);
        // Ends the fixture's transaction. Its locks on the tables would otherwise keep the owner's
        // ALTER TABLE waiting, and its uncommitted rules vanish with it, which is why the run
        // after the renaming expects 0.
        banco().execute(QStringLiteral("ROLLBACK"));
        {
            // The empty first argument selects the table form. The block limits the object's life
            // to the one call that must fail.
            Renomeada fora({}, QString::fromLatin1(c.tabela), QString::fromLatin1(c.tabela) + QStringLiteral("_fora"));
            EXPECT_THROW(c.busca(), std::exception);
        }
        // Back in place: no rows outside the fixture, so no rule, and no error.
        EXPECT_EQ(chave(c.busca()), 0);
        // Puts the fixture's transaction and rules back, since the next case begins by expecting a
        // rule.
        SetUp();
    }
}

TEST_F(RegrasImposto, SwitchAndStartDate)
{
    // The template's configuration row has no date.
    EXPECT_FALSE(ImpostoEntradaAutomaticoAtivo(banco()));
    // A null date and a switch that is off are the same state: the switch has no column of its own
    // and follows this one.
    EXPECT_TRUE(InicioImpostoEntradaAutomatico(banco()).isNull());

    // Written inside the fixture's transaction and not committed, so the ROLLBACK further down
    // undoes it together with the DELETE.
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = '2026-03-10 14:30:00'"));
    EXPECT_TRUE(ImpostoEntradaAutomaticoAtivo(banco()));
    // The hour is kept, unlike in the rules' validity window, where only the day counts.
    EXPECT_EQ(InicioImpostoEntradaAutomatico(banco()).toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(14, 30)));
    // The library's connection by default.
    EXPECT_TRUE(ImpostoEntradaAutomaticoAtivo());

    // A missing configuration row reads like a row without a date: off and null, with no error.
    banco().execute(QStringLiteral("DELETE FROM tulva.config_tulva"));
    EXPECT_FALSE(ImpostoEntradaAutomaticoAtivo(banco()));
    EXPECT_TRUE(InicioImpostoEntradaAutomatico(banco()).isNull());

    // A database error passes to the caller.
    banco().execute(QStringLiteral("ROLLBACK"));
    {
        // The column form this time, with the schema written in the table's name. Both functions
        // read this column, so both must raise; a false here would hide a database error behind a
        // switch that looks off.
        Renomeada fora(QStringLiteral("tulva.config_tulva"), QStringLiteral("inicio_imposto_entrada_auto"),
                       QStringLiteral("inicio_imposto_entrada_fora"));
        EXPECT_THROW(ImpostoEntradaAutomaticoAtivo(banco()), std::exception);
        EXPECT_THROW(InicioImpostoEntradaAutomatico(banco()), std::exception);
    }
    // The column has its name back and the rollback restored the template's row without a date, so
    // the answer is false again and not an error.
    EXPECT_FALSE(ImpostoEntradaAutomaticoAtivo(banco()));
    // Builds the fixture again, as the rollback above ended the transaction it had opened.
    SetUp();
}

// The result's positions as the callers read them, each read by name and by position.
TEST_F(RegrasImposto, ResultPositionsByNameAndByPosition)
{
    // The order is what matters: callers read by number, so a column added in the middle would
    // shift those after it. Counting from 0, codigo_natureza_operacao is 8, aliquota is 10 and
    // formato_icms_st_retido is 25.
    const QStringList icms{"id_parametro_imp_ent_icms", "sequencial_categoria_entrada", "uf_origem", "uf_destino",
                           "natureza_estabelecimento", "enquadramento_estabelecimento", "data_inicial", "data_final",
                           "codigo_natureza_operacao", "codigo_situacao_tributaria", "aliquota", "aliquota_reducao",
                           "perc_st_interno", "perc_st_mva", "perc_st_reducao", "aliquota_diferimento", "usuario_criacao",
                           "data_criacao", "usuario_alteracao", "data_alteracao", "id_classificacao_fiscal",
                           "aliquota_diferencial", "credita_icms", "credita_icms_st", "credita_diferencial_aliquota",
                           "formato_icms_st_retido", "aliquota_origem", "aliquota_icms_interno"};
    // In this list the tax situation is 5 and the rate 6, against 9 and 10 for ICMS, so a position
    // from one tax cannot be used for another.
    const QStringList ipi{"id_parametro_imp_ent_ipi", "sequencial_categoria_entrada", "id_entidade", "data_inicial",
                          "data_final", "codigo_situacao_tributaria", "aliquota", "usuario_criacao", "data_criacao",
                          "usuario_alteracao", "data_alteracao", "id_classificacao_fiscal", "credita_ipi", "debita_ipi"};
    // Here the situation is 8, followed by the PIS rate at 9 and the COFINS rate at 10.
    const QStringList piscofins{"id_parametro_imp_ent_piscofins", "sequencial_categoria_entrada", "enquadramento_estabelecimento",
                                "id_entidade", "data_inicial", "data_final", "codigo_base_credito", "codigo_tipo_credito",
                                "codigo_situacao_tributaria", "aliquota_pis", "aliquota_cofins", "credito_presumido",
                                "usuario_criacao", "data_criacao", "usuario_alteracao", "data_alteracao",
                                "id_classificacao_fiscal", "credita_pis", "credita_cofins"};
    // The same arguments as the level 1 cases above, so the three results are rules 101, 401 and
    // 501.
    const TRetornaRegra ri = BuscaRegraICMSEntrada(10, QStringLiteral("SP"), QStringLiteral("MG"), 2, 1, 500, kEntrada, banco());
    const TRetornaRegra rp = BuscaRegraIPIEntrada(10, 500, 7001, kEntrada, banco());
    const TRetornaRegra rc = BuscaRegraPISCOFINSEntrada(10, 500, 1, 7001, kEntrada, banco());
    // Holds references, not copies; the results and the lists are locals of the test and outlive
    // the loop.
    struct Caso {
        const char* tabela;
        const TRetornaRegra& regra;
        const QStringList& colunas;
    };
    for (const Caso& c : {Caso{"parametro_imp_ent_icms", ri, icms}, Caso{"parametro_imp_ent_ipi", rp, ipi},
                          Caso{"parametro_imp_ent_piscofins", rc, piscofins}}) {
        SCOPED_TRACE(c.tabela);
        // Stops the test on a mismatch, because the loop below uses the list's indexes on the
        // result and would read wrong or absent positions.
        ASSERT_EQ(c.regra.colunas(), c.colunas);
        // Each element against the row as the table holds it, read apart from the lookup.
        const platform::Result linha = banco().exec(
            QStringLiteral("SELECT %1 FROM tulva_fis.%2 WHERE %3 = :id")
                .arg(c.colunas.join(u", "), QString::fromLatin1(c.tabela), c.colunas.first()),
            {{QStringLiteral("id"), c.regra[0]}});
        // Row 0 is read next, so the test must stop unless the key finds exactly one row.
        ASSERT_EQ(linha.rowCount(), 1);
        for (int i = 0; i < c.colunas.size(); ++i) {
            SCOPED_TRACE(c.colunas[i].toStdString());
            // Position and name must lead to the same element, which ties the numbers the callers
            // use to the column names.
            EXPECT_EQ(c.regra[i], c.regra.valor(c.colunas[i]));
            // A database null is expected as an invalid QVariant, so an empty column must not
            // arrive as 0 or as empty text.
            EXPECT_EQ(c.regra[i], linha.isNull(0, i) ? QVariant() : linha.value(0, i));
        }
    }
    // What the callers read: ICMS 0, 8-11 and 25; IPI 0, 5, 6; PIS/COFINS 0, 8-10.
    EXPECT_EQ(ri[8].toDouble(), 2101);
    EXPECT_EQ(ri[9].toString(), QStringLiteral("000"));
    EXPECT_EQ(ri[10].toDouble(), 12);
    EXPECT_EQ(ri[11].toDouble(), 0);
    EXPECT_EQ(ri[25].toInt(), 1);
    // The name is given in capitals while the columns are listed in small letters, so the lookup
    // by name ignores case.
    EXPECT_EQ(ri.valor(QStringLiteral("DATA_ALTERACAO")).toDateTime(), QDateTime(QDate(2026, 2, 3), QTime(16, 40)));
    EXPECT_EQ(rp[5].toString(), QStringLiteral("00"));
    EXPECT_EQ(rp[6].toDouble(), 5);
    EXPECT_EQ(rc[8].toString(), QStringLiteral("50"));
    // Compared with a tolerance of a few units in the last place, since 1.65 and 7.6 have no exact
    // binary form.
    EXPECT_DOUBLE_EQ(rc[9].toDouble(), 1.65);
    EXPECT_DOUBLE_EQ(rc[10].toDouble(), 7.6);
    // The DIFAL form is shown by the view, not returned.
    EXPECT_THROW(ri.valor(QStringLiteral("difal_forma_calculo")), platform::Error);
    // No rule: the single 0, and no columns.
    const TRetornaRegra nenhuma = BuscaRegraIPIEntrada(99, 500, 7001, kEntrada, banco());
    // Position 0 stays readable without a rule, so a caller can test it before reading further. A
    // read by name has no column to find and raises.
    EXPECT_EQ(nenhuma.size(), 1);
    EXPECT_EQ(nenhuma[0], QVariant(0));
    EXPECT_THROW(nenhuma.valor(QStringLiteral("aliquota")), platform::Error);
}

} // namespace
