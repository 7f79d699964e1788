// The numbering of manual notes: its decisions as a table, its statements on real rows, the NF-e
// counter under two sessions.
#include "manual_notes/NumeracaoNotaAvulsa.h"

#include "frame/FrameTestSupport.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace tulva::manual_notes {
namespace {

// A non-zero multiple of a million is passed over by one, so 2000000 gives 2000001 and 12000000
// gives 12000001. Five zeros, as in 100000, are not enough, and 0 stays 0 instead of turning into
// 1.
TEST(NumeracaoNotaAvulsa, RegraSeisZeros)
{
    const struct {
        qint64 de, para;
    } casos[] = {{2000000, 2000001}, {1000000, 1000001}, {1999999, 1999999}, {999999, 999999},
                 {100000, 100000},   {0, 0},             {12000000, 12000001}, {2000010, 2000010}};
    for (const auto& c : casos) EXPECT_EQ(RegraSeisZeros(c.de), c.para) << c.de;
}

// The first flag is the service note, the second the rural producer. Service wins when both are
// set, so the order of the two arguments matters.
TEST(NumeracaoNotaAvulsa, TipoPelaCategoria)
{
    EXPECT_EQ(TipoNumeracao(true, true), QStringLiteral("NFS"));
    EXPECT_EQ(TipoNumeracao(false, true), QStringLiteral("NSP"));
    EXPECT_EQ(TipoNumeracao(false, false), QStringLiteral("NS"));
}

// The starting point for the decision cases. Its sources hold different values so that a result
// shows where it came from: series 1 is the parameters', S the service note's, 920 the category's
// and 9 the current one. With no numbering control, NF-e or specific series set, DIST with
// METODO_B ends in the MaiorNF branch.
EntradaNumeracao base()
{
    EntradaNumeracao e;
    e.empresa = 7;
    e.chave = 555;
    e.ramo = QStringLiteral("DIST");
    e.calculoFaturamento = QStringLiteral("METODO_B");
    e.especie = QStringLiteral("NF");
    e.serie = QStringLiteral("1");
    e.especieNfse = QStringLiteral("NFSe");
    e.serieNfse = QStringLiteral("S");
    e.serieCategoria = QStringLiteral("920");
    e.especieCategoria = QStringLiteral("NFP");
    e.especieAtual = QStringLiteral("XX");
    e.serieAtual = QStringLiteral("9");
    return e;
}

// The current species XX is in no expected result: the species comes from the parameters, the
// category or the service fields, even where the current series 9 is kept.
TEST(NumeracaoNotaAvulsa, DecisaoPorRamoMetodoENFe)
{
    using R = RamoNumeracao;
    const struct {
        const char* caso;
        // Works on a reference to the input, so a row names just the fields that differ from
        // base().
        std::function<void(EntradaNumeracao&)> muda;
        R ramo;
        const char* tipo;
        const char* especie;
        const char* serie;
        // Expected true in the MaiorNF rows that take the parameters' series 1, and false in the
        // one that keeps the current series 9.
        bool limitaSerie;
    } casos[] = {
        {"serie especifica", [](auto& e) { e.serieEspecifica = true; e.produtorRural = true; }, R::SerieEspecifica, "NSP", "NFP", "920", false},
        {"servico ignora a serie especifica", [](auto& e) { e.serieEspecifica = true; e.servico = true; e.utilizaNfe = 1; }, R::ContadorNFe, "NFS", "NFSe", "S", false},
        {"NF-e", [](auto& e) { e.utilizaNfe = 1; e.tipoAmbiente = 1; }, R::ContadorNFe, "NS", "NF", "1", false},
        {"metodo A", [](auto& e) { e.calculoFaturamento = QStringLiteral("METODO_A"); }, R::NumeroIgualChave, "NS", "NF", "9", false},
        {"metodo I, frigorifico", [](auto& e) { e.calculoFaturamento = QStringLiteral("METODO_I"); e.ramo = QStringLiteral("FRIG"); }, R::NumeroIgualChave, "NS", "NF", "1", false},
        {"controle dos parametros", [](auto& e) { e.controlaNumeracao = true; }, R::ControleParametros, "NS", "NF", "1", false},
        {"maior NF sem limite", [](auto&) {}, R::MaiorNF, "NS", "NF", "9", false},
        {"maior NF do frigorifico por serie", [](auto& e) { e.ramo = QStringLiteral("SOAP"); }, R::MaiorNF, "NS", "NF", "1", true},
        {"maior NF sem calculo por serie", [](auto& e) { e.calculoFaturamento.clear(); }, R::MaiorNF, "NS", "NF", "1", true},
    };
    for (const auto& c : casos) {
        // A fresh input for each row, so that one row's flags don't leak into the next.
        EntradaNumeracao e = base();
        c.muda(e);
        const DecisaoNumeracao d = DecideNumeracao(e);
        EXPECT_FALSE(d.recusa) << c.caso;
        EXPECT_EQ(d.ramo, c.ramo) << c.caso;
        EXPECT_EQ(d.tipo, QString::fromLatin1(c.tipo)) << c.caso;
        EXPECT_EQ(d.especie.toString(), QString::fromLatin1(c.especie)) << c.caso;
        EXPECT_EQ(d.serie.toString(), QString::fromLatin1(c.serie)) << c.caso;
        EXPECT_EQ(d.limitaSerie, c.limitaSerie) << c.caso;
    }
}

// A null series is refused only when the decision would need the parameters' series. The steps
// below reuse one input, so each expectation depends on the fields set before it.
TEST(NumeracaoNotaAvulsa, SemSerieNosParametrosRecusaOndeASerieConta)
{
    EntradaNumeracao e = base();
    e.serie = QVariant();
    e.ramo = QStringLiteral("FRIG");
    // ASSERT, not EXPECT: the next line dereferences the refusal, which must hold a message.
    ASSERT_TRUE(DecideNumeracao(e).recusa);
    EXPECT_EQ(*DecideNumeracao(e).recusa, QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, "
                                                         "na aba Faturamento, para a empresa 7."));
    e.servico = true; // a service note needs none
    EXPECT_FALSE(DecideNumeracao(e).recusa);
    // Starts over to drop FRIG and the service flag, which would otherwise decide the result
    // below.
    e = base();
    e.serie = QVariant();
    e.utilizaNfe = 1;
    e.tipoAmbiente = 1; // an NF-e company in production, a method set: the step does not run
    EXPECT_FALSE(DecideNumeracao(e).recusa);
    // The series is still null and utilizaNfe still 1, so the refusal returns through the method
    // and the environment alone.
    e.calculoFaturamento.clear();
    e.tipoAmbiente = 2; // homologation without a method: it does
    EXPECT_TRUE(DecideNumeracao(e).recusa);
}

// Runs each test in a transaction on its own connected library. Tests here may write freely, but
// must not commit: the rollback is what removes the seeds and their changes.
class NumeracaoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the seeding, or the seeded rows would outlive the test.
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "empresa_permitida", "notas_manuais"});
    }
    void TearDown() override { banco().execute(QStringLiteral("ROLLBACK")); }
    platform::Connection& banco() { return biblioteca.banco(); }
    test::BibliotecaConectada biblioteca;
};

// The first call passes "nfe" and still finds the seed's NFe notes, so the species is matched
// without regard to case.
TEST_F(NumeracaoBanco, ProximoNumeroSobreSaidasEEntradasDeOrigemDF)
{
    // The seed's NFe notes of series 1 go up to 1014.
    EXPECT_EQ(ProximoNumeroNota(banco(), 1, QStringLiteral("nfe"), QStringLiteral("1")), 1015);
    // Only the first row may count: its origin is D and its NFE matches NFe. 9000 has origin C and
    // 9100 belongs to company 2, so the next number is 1501, not 9001 or 9101.
    banco().execute(QStringLiteral(R"(
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, especie, serie, nota_entrada, origem)
VALUES (10891, 1, 'NFE', '1', 1500, 'D'), (10892, 1, 'NFe', '1', 9000, 'C'), (10893, 2, 'NFe', '1', 9100, 'F'))"));
    EXPECT_EQ(ProximoNumeroNota(banco(), 1, QStringLiteral("NFe"), QStringLiteral("1")), 1501);
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET nota_entrada = 1999999 WHERE sequencial_nota_entrada = 10891"));
    // 1999999 + 1 is 2000000, which the six zeros rule moves on to 2000001.
    EXPECT_EQ(ProximoNumeroNota(banco(), 1, QStringLiteral("NFe"), QStringLiteral("1")), 2000001);
    // No note has this series, so the numbering starts at 1.
    EXPECT_EQ(ProximoNumeroNota(banco(), 1, QStringLiteral("NFe"), QStringLiteral("7")), 1);
    // The 'NF' variant: series 2 has the paper note 51; every D/F entry note of the company counts.
    EXPECT_EQ(ProximoNumeroNotaNF(banco(), 1, QStringLiteral("2")), 2000001);
    // With the entry note gone, the paper note 51 decides and gives 52. The C note of 9000 is
    // still there and still doesn't count.
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 10891"));
    EXPECT_EQ(ProximoNumeroNotaNF(banco(), 1, QStringLiteral("2")), 52);
    EXPECT_EQ(ProximoNumeroNotaNF(banco(), 1, QStringLiteral("3")), 1);
    // Without a series the search covers all of them, yet stays at 52: the NFe notes up to 1014
    // are not counted in this variant.
    EXPECT_EQ(ProximoNumeroNotaNF(banco(), 1, QVariant()), 52);
}

// The same input is changed step by step, so the fields set for one branch are still set in the
// next.
TEST_F(NumeracaoBanco, NumeraCadaRamo)
{
    EntradaNumeracao e = base();
    e.empresa = 1;
    e.especie = QStringLiteral("NFe");
    e.serie = QStringLiteral("1");
    // Picks the ControleParametros branch, which continues after the seed's 1014.
    e.controlaNumeracao = true;
    Numeracao n = Numera(banco(), e, DecideNumeracao(e));
    EXPECT_EQ(n.numero.toLongLong(), 1015);
    EXPECT_EQ(n.especie.toString(), QStringLiteral("NFe"));
    e.controlaNumeracao = false;
    e.calculoFaturamento = QStringLiteral("METODO_A");
    EXPECT_EQ(Numera(banco(), e, DecideNumeracao(e)).numero.toLongLong(), 555); // the key
    // METODO_A is still set, but the specific series is decided first: the result is a counter
    // number, not the key 555.
    e.serieEspecifica = true;
    e.serieCategoria = QStringLiteral("1");
    e.especieCategoria = QStringLiteral("NFe");
    // The counter starts past the numbers in use and goes on from its own.
    EXPECT_EQ(Numera(banco(), e, DecideNumeracao(e)).numero.toLongLong(), 1015);
    // No note was saved since the last call, so a search for the highest number would give 1015
    // again; 1016 shows that the counter keeps its own state.
    EXPECT_EQ(Numera(banco(), e, DecideNumeracao(e)).numero.toLongLong(), 1016);
    const Numeracao s = NumeraSemValidacao(banco(), 1, QStringLiteral("NF"), QStringLiteral("2"));
    EXPECT_EQ(s.numero.toLongLong(), 52);
    EXPECT_EQ(s.serie.toString(), QStringLiteral("2"));
}

// Doesn't use the fixture, since the first session has to commit for the second to go on.
// Committed rows aren't rolled back, hence the company of its own and the explicit cleanup.
TEST(NumeracaoDuasSessoes, ContadorNFeDaUmNumeroACadaSessao)
{
    auto a = test::SessaoPreparada();
    auto b = test::SessaoPreparada();
    const auto limpa = [&] { a->execute(QStringLiteral("DELETE FROM tulva_mat.numero_nfe WHERE codigo_empresa = 1088")); };
    // Rows left by an interrupted run would make the counter start above 1.
    limpa();
    const QString sql = QStringLiteral("SELECT tulva_mat.gerar_numero_nfe(1088, 'NS', '1', 'NFe')");
    a->execute(QStringLiteral("BEGIN"));
    const qint64 primeiro = a->scalar(sql).toLongLong();
    // The second session waits on the counter row until the first commits, then takes the next.
    auto segundo = std::async(std::launch::async, [&] { return b->scalar(sql).toLongLong(); });
    // EXPECT rather than ASSERT, because an early return would destroy the future first, and the
    // destructor of a std::async future waits for its task, which itself waits for the commit
    // below.
    EXPECT_EQ(segundo.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    // Has to come before segundo.get(), or both sides would wait for ever.
    a->execute(QStringLiteral("COMMIT"));
    EXPECT_EQ(primeiro, 1);
    EXPECT_EQ(segundo.get(), 2);
    limpa();
}

TEST_F(NumeracaoBanco, NumeroEmUsoPropostoDeNovoDigitadoRecusado)
{
    // 1003 is the seed's note 10803 of series 1.
    EXPECT_EQ(ReservaNumeroNota(banco(), 1, QStringLiteral("NFe"), QStringLiteral("1"), 1015, QVariant(), true), 1015);
    // The last argument marks a proposed number: 1003 is taken, so it is replaced by the next free
    // one, 1014 + 1.
    EXPECT_EQ(ReservaNumeroNota(banco(), 1, QStringLiteral("NFe"), QStringLiteral("1"), 1003, QVariant(), true), 1015);
    // The key 10803 names the note being saved, so its own number doesn't count as in use.
    EXPECT_EQ(ReservaNumeroNota(banco(), 1, QStringLiteral("NFe"), QStringLiteral("1"), 1003, 10803, false), 1003); // its own
    try {
        ReservaNumeroNota(banco(), 1, QStringLiteral("nfe"), QStringLiteral("1"), 1003, QVariant(), false);
        // Reached only if nothing was thrown; without it a silent acceptance would pass the test.
        ADD_FAILURE() << "a typed number in use was accepted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Número de nota já utilizado");
    }
    // The same number is free in another series.
    EXPECT_EQ(ReservaNumeroNota(banco(), 1, QStringLiteral("NFe"), QStringLiteral("2"), 1003, QVariant(), false), 1003);
}

// Two sessions saving a new note of one company, species and series at once, both proposed the
// same MAX+1 number when they chose the category: the second waits for the first and gets the next.
TEST(NumeracaoDuasSessoes, DoisSalvamentosSimultaneosDuasNumeracoes)
{
    auto a = test::SessaoPreparada();
    auto b = test::SessaoPreparada();
    const auto limpa = [&] { a->execute(QStringLiteral("DELETE FROM tulva_mat.nota_saida WHERE codigo_empresa = 1089")); };
    limpa();
    // Runs outside a transaction, so the second session can see the 40 as well.
    a->execute(QStringLiteral("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, especie, serie, nota_saida, origem) "
                              "VALUES (108900, 1089, 'NF', '5', 40, 'M')"));
    const qint64 proposto = ProximoNumeroNota(*a, 1089, QStringLiteral("NF"), QStringLiteral("5"));
    ASSERT_EQ(proposto, 41);
    // Reserves and inserts in the caller's transaction. Both have to be in it: the other session
    // may go on only once the new number is committed and visible.
    const auto salva = [](platform::Connection& c, int chave, qint64 numero) {
        const qint64 n = ReservaNumeroNota(c, 1089, QStringLiteral("NF"), QStringLiteral("5"), numero, QVariant(), true);
        c.execute(QStringLiteral("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, especie, serie, nota_saida, origem) "
                                 "VALUES (:chave, 1089, 'NF', '5', :numero, 'M')"),
                  {{QStringLiteral("chave"), chave}, {QStringLiteral("numero"), qlonglong(n)}});
        return n;
    };
    a->execute(QStringLiteral("BEGIN"));
    const qint64 primeiro = salva(*a, 108901, proposto);
    auto segundo = std::async(std::launch::async, [&] {
        b->execute(QStringLiteral("BEGIN"));
        // Passes the stale 41 on purpose. After the wait it belongs to the first session's note,
        // so the reservation moves to 42.
        const qint64 n = salva(*b, 108902, proposto);
        b->execute(QStringLiteral("COMMIT"));
        return n;
    });
    EXPECT_EQ(segundo.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout); // waits on the lock
    a->execute(QStringLiteral("COMMIT"));
    EXPECT_EQ(primeiro, 41);
    EXPECT_EQ(segundo.get(), 42);
    // The starting 40 plus 41 and 42; a repeated number would leave 2.
    EXPECT_EQ(a->scalar(QStringLiteral("SELECT count(DISTINCT nota_saida) FROM tulva_mat.nota_saida WHERE codigo_empresa = 1089")).toInt(), 3);
    limpa();
}

} // namespace
} // namespace tulva::manual_notes
