// Return road: a FEBRABAN 240 file imported, corrected and processed against real titles.
#include "collection_files/retorno/ProcessaRetorno.h"
#include "collection_files/retorno/RetornoCnab240.h"
#include "collection_files/retorno/RetornoCobranca.h"
#include "frame/Sessao.h"
#include "platform/Abort.h"
#include "platform/DatabaseError.h"
#include "platform/Error.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/TestDatabase.h"
#include "RetornoSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <optional>

using namespace tulva;
using namespace tulva::cob;
using namespace tulva::cob::retorno;
using tulva::test::Roda;
using tulva::test::Semeia;

namespace {

// Yes to every question of a run.
const RespostasProcessamento kSim{.processar = true, .continuarComBaixados = true};

const platform::ExportEntry kImportadores[] = {
    {"ex_importa_retorno_cobranca_cnab240", platform::ExportKind::RetornoCobranca,
     reinterpret_cast<void*>(+[](void* f) { importa_retorno_cobranca_cnab240(**static_cast<ImportacaoRetorno**>(f)); })},
};

// A 240-character record with the given fields at their 1-based positions.
QString registro(const std::map<int, QString>& campos)
{
    QString l(240, u' ');
    for (const auto& [pos, texto] : campos) l.replace(pos - 1, texto.size(), texto);
    return l;
}

QString zeros(qint64 v, int largura) { return QString::number(v).rightJustified(largura, u'0'); }

struct Titulo {
    int ocorrencia;
    qint64 chave;           // the company's key written in the reference
    qint64 pagoCentavos;
    QString data = QStringLiteral("10032026");
};

QStringList arquivo240(int banco, const std::vector<Titulo>& titulos, qint64 conta = 10)
{
    QStringList l;
    l << registro({{1, zeros(banco, 3)}, {4, "0000"}, {8, "0"}});
    l << registro({{1, zeros(banco, 3)}, {4, "0001"}, {8, "1"}, {200, "11032026"}});
    for (const Titulo& t : titulos) {
        l << registro({{1, zeros(banco, 3)}, {8, "3"}, {14, "T"}, {16, zeros(t.ocorrencia, 2)}, {24, zeros(12345, 12)},
                       {38, zeros(t.chave, 20)}, {106, zeros(conta, 10)}, {116, zeros(t.chave, 15)}});
        l << registro({{1, zeros(banco, 3)}, {8, "3"}, {14, "U"}, {78, zeros(t.pagoCentavos, 15)},
                       {108, zeros(0, 15)}, {138, t.data}, {146, t.data}});
    }
    l << registro({{1, zeros(banco, 3)}, {8, "5"}});
    l << registro({{1, zeros(banco, 3)}, {8, "9"}});
    return l;
}

class Retorno : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        Semeia(*banco);
    }

    void roda(const QString& sql) { Roda(*banco, sql); }

    void tipoDesconto(const QString& tipo)
    {
        banco->execute("UPDATE tulva_fin.parametros SET tipo_desconto_cobranca = :t WHERE codigo_empresa = 1",
                       {{"t", tipo}});
    }

    QString grava(const QStringList& linhas, const QString& nome = QStringLiteral("RET.RET"))
    {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(linhas.join(u"\r\n").toLatin1() + "\r\n");
        return caminho;
    }

    ResultadoImportacao importa(double retorno, const QString& caminho)
    {
        ImportacaoRetorno ctx(*banco, LeRetorno(*banco, retorno));
        ctx.ArquivoImportado = caminho;
        return ExecutaRotinaRetorno(ctx, NomeRotinaRetorno(ctx), kImportadores);
    }

    qint64 conta(const QString& sql) { return banco->scalar(sql).toLongLong(); }
    QString valor(const QString& sql) { return banco->scalar(sql).toString(); }

    // What a run may write, summed up: equal before and after means nothing of it stayed.
    QString retrato()
    {
        return valor(R"(
            SELECT (SELECT count(*) FROM tulva_fin.movimento_bancario) || '/' ||
                   (SELECT count(*) FROM tulva_fin.recebimento_titulo) || '/' ||
                   (SELECT count(*) FROM tulva_fin.instrucao_titulo) || '/' ||
                   (SELECT count(*) FROM tulva_fin.log_retorno_item) || '/' ||
                   (SELECT count(*) FROM tulva_fin.titulo_receber WHERE data_baixa IS NOT NULL) || '/' ||
                   (SELECT count(*) FROM tulva_fin.titulo_receber WHERE numero_titulo_banco IS NOT NULL))");
    }

    std::unique_ptr<platform::Connection> banco;
    QTemporaryDir dir;
    test::ScriptedUi ui;
};

TEST_F(Retorno, ImportsDetailsAndProcessesAFebraban240File)
{
    tipoDesconto({});
    const QString caminho = grava(arquivo240(237, {{6, 1001, 10000}, {6, 1002, 9000}, {2, 1003, 0}}));
    const auto r = importa(1, caminho);
    ASSERT_TRUE(r.gravado);
    EXPECT_TRUE(r.recusados.empty());
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1"), 3);
    // The U completes its own T: paid amounts, dates, lines 1..3, and the settling flag of 06 only.
    EXPECT_EQ(valor(R"(SELECT string_agg(linha || ':' || sequencial_titulo_receber || ':' || valor_pago || ':' ||
                              valor_bruto || ':' || valor_desconto || ':' || executa_mov_bancario || ':' ||
                              to_char(data_movimento, 'YYYY-MM-DD'), ' ' ORDER BY linha)
                         FROM tulva_fin.arquivo_retorno)"),
              "1:1001:100.00:100.00:0.00:1:2026-03-10 2:1002:90.00:100.00:10.00:1:2026-03-10 "
              "3:1003:0.00:0.00:0.00:0:2026-03-10");
    EXPECT_EQ(valor("SELECT descricao_ocorrencia FROM tulva_fin.arquivo_retorno WHERE linha = 1"), "Liquidação");
    EXPECT_EQ(valor("SELECT registros || '/' || arquivo FROM tulva_fin.log_retorno"), "3/" + caminho);

    const auto p = ProcessaRetorno(*banco, 1, kSim, caminho);
    ASSERT_TRUE(p.confirmado);
    EXPECT_EQ(p.processados, 3);
    // 1001 paid whole, 1002 paid 90 with the discount granted: both settled; 1003 only annotated.
    EXPECT_EQ(valor(R"(SELECT string_agg(sequencial_titulo_receber || ':' || (data_baixa IS NOT NULL), ' '
                         ORDER BY sequencial_titulo_receber) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (1001, 1002, 1003))"),
              "1001:true 1002:true 1003:false");
    EXPECT_EQ(valor(R"(SELECT string_agg(r.sequencial_titulo_receber || ':' || r.valor_bruto || ':' || r.valor_liquido
                              || ':' || r.desconto1 || ':' || coalesce(r.conta_desconto1::text, '-') || ':' || m.valor
                              || ':' || m.sequencial_conta_corrente || ':' || m.origem, ' '
                              ORDER BY r.sequencial_titulo_receber)
                         FROM tulva_fin.recebimento_titulo r
                         JOIN tulva_fin.movimento_bancario m USING (sequencial_movimento_bancario))"),
              "1001:100.00:100.00:0.00:-:100.00:10:R 1002:100.00:90.00:10.00:901:90.00:10:R");
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_retorno = 1"), 3);
    EXPECT_EQ(valor("SELECT importados || '/' || rejeitados || '/' || processado FROM tulva_fin.log_retorno"), "3/0/1");
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.log_retorno_item WHERE liquidado = 1"), 2);
    // The processed file is kept in the return and moved to its ".BAK" name.
    EXPECT_EQ(conta("SELECT length(arquivo_retorno) FROM tulva_fin.retorno WHERE sequencial_retorno = 1"),
              QFileInfo(dir.filePath("RET.BAK")).size());
    EXPECT_FALSE(QFile::exists(caminho));
    // A processed return is neither imported nor processed again.
    EXPECT_THROW(importa(1, grava(arquivo240(237, {{6, 1004, 10000}}))), platform::Error);
}

TEST_F(Retorno, DiscountKindsSettlePartiallyAbateOrHold)
{
    struct Caso {
        QString tipo;
        QString recebimento; // gross:net:discount of the receipt, "" for none
        bool baixado;
        QString motivo;
        int liquidado;
        QString abatimento; // complement of the abatement instruction linked to the receipt
    };
    const Caso casos[] = {
        {"P", "90.00:90.00:0.00", false, "Liquidação Parcial", 0, ""},
        {"I", "90.00:90.00:0.00", true, "", 1, "10.00"},
        {"N", "", false, "Titulo com desconto", 0, ""},
        {"", "100.00:90.00:10.00", true, "", 1, ""},
    };
    qint64 chave = 1001;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo.toStdString());
        roda("DELETE FROM tulva_fin.log_retorno_item; DELETE FROM tulva_fin.log_retorno; "
                       "DELETE FROM tulva_fin.arquivo_retorno");
        tipoDesconto(c.tipo);
        ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, chave, 9000}}))).gravado);
        ASSERT_TRUE(ProcessaRetorno(*banco, 1, kSim).confirmado);
        const QString t = QString::number(chave);
        EXPECT_EQ(valor("SELECT string_agg(valor_bruto || ':' || valor_liquido || ':' || desconto1, ' ') "
                        "FROM tulva_fin.recebimento_titulo WHERE sequencial_titulo_receber = " + t),
                  c.recebimento);
        EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE data_baixa IS NOT NULL "
                        "AND sequencial_titulo_receber = " + t), c.baixado ? 1 : 0);
        EXPECT_EQ(valor("SELECT coalesce(motivo, '') || '/' || liquidado FROM tulva_fin.log_retorno_item"),
                  c.motivo + "/" + QString::number(c.liquidado));
        // The abatement names the receipt this item created.
        EXPECT_EQ(valor(R"(SELECT string_agg(i.complemento, ' ') FROM tulva_fin.relac_abatimento_cobranca ra
                             JOIN tulva_fin.instrucao_titulo i USING (sequencial_instrucao_receber)
                             JOIN tulva_fin.recebimento_titulo r USING (id_recebimento_titulo)
                            WHERE r.sequencial_titulo_receber = )" + t + " AND i.codigo_instrucao_cobranca = 60"),
                  c.abatimento);
        // Instructions (none for a held item) carry the database user's id, the receipt the user's name.
        EXPECT_EQ(valor("SELECT string_agg(DISTINCT CASE WHEN usuario = tulva.codigo_usuario_banco()::text THEN 'id' "
                        "ELSE usuario END, ' ') FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber = " + t),
                  c.tipo == u"N" ? "" : "id");
        EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.recebimento_titulo WHERE usuario <> tulva.usuario_banco() "
                        "AND sequencial_titulo_receber = " + t), 0);
        ++chave;
    }
}

// Titles are written off by the run's decision, not by the database: a partial liquidation
// that completes a receipt of an earlier return settles the title on its own receipt's date;
// without that receipt the same payment leaves it open.
TEST_F(Retorno, AReceiptThatCompletesEarlierOnesWritesTheTitleOff)
{
    tipoDesconto(QStringLiteral("P"));
    roda(R"(INSERT INTO tulva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, data, valor_bruto,
                                                     valor_liquido)
            VALUES (-1, 1001, timestamp '2026-02-01', 40, 40))");
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1001, 6000}, {6, 1002, 6000}}))).gravado);
    ASSERT_TRUE(ProcessaRetorno(*banco, 1, kSim).confirmado);
    EXPECT_EQ(valor(R"(SELECT string_agg(sequencial_titulo_receber || ':' || coalesce(data_baixa::date::text, '-'), ' '
                                         ORDER BY sequencial_titulo_receber)
                         FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (1001, 1002))"),
              "1001:2026-03-10 1002:-");
    EXPECT_EQ(valor(R"(SELECT string_agg(sequencial_titulo_receber || ':' || valor_bruto, ' ' ORDER BY sequencial_titulo_receber)
                         FROM tulva_fin.recebimento_titulo WHERE id_recebimento_titulo > 0)"),
              "1001:60.00 1002:60.00");
}

// The run keeps each title's VALOR_RECEBIDO as the settlement rule sums it: an earlier receipt,
// two items of one run, a partial one, and an abatement through the bank; it is always what the
// one definition of a title's receipts (v_recebido_titulo_receber) gives.
TEST_F(Retorno, TheTitlesKeepWhatTheyReceivedAsTheSettlementRuleSumsIt)
{
    tipoDesconto(QStringLiteral("P"));
    roda(R"(INSERT INTO tulva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, data, valor_bruto,
                                                     valor_liquido)
            VALUES (-1, 1001, timestamp '2026-02-01', 40, 40))");
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1001, 6000}, {6, 1002, 6000}, {6, 1003, 3000}, {6, 1003, 7000}}))).gravado);
    ASSERT_TRUE(ProcessaRetorno(*banco, 1, kSim).confirmado);
    roda("DELETE FROM tulva_fin.log_retorno_item; DELETE FROM tulva_fin.log_retorno; DELETE FROM tulva_fin.arquivo_retorno");
    tipoDesconto(QStringLiteral("I"));
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1004, 9000}}))).gravado);
    ASSERT_TRUE(ProcessaRetorno(*banco, 1, kSim).confirmado);
    const char* const kTitulos = R"(
        SELECT string_agg(concat_ws(':', t.sequencial_titulo_receber, coalesce(t.valor_recebido::text, '-'),
                                    coalesce(t.data_baixa::date::text, '-')), ' ' ORDER BY t.sequencial_titulo_receber)
          FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber BETWEEN 1001 AND 1004)";
    EXPECT_EQ(valor(kTitulos), "1001:100.00:2026-03-10 1002:60.00:- 1003:100.00:2026-03-10 1004:100.00:2026-03-10");
    EXPECT_EQ(conta(R"(SELECT count(*) FROM tulva_fin.titulo_receber t
                        WHERE t.sequencial_titulo_receber BETWEEN 1001 AND 1004
                          AND t.valor_recebido IS DISTINCT FROM (SELECT sum(v.valor_bruto) FROM tulva_fin.v_recebido_titulo_receber v
                                                                  WHERE v.sequencial_titulo_receber = t.sequencial_titulo_receber))"),
              0);
}

// A run longer than the batch it reads and writes at a time: a title paid by its first item and
// again by an item two batches later is written off by the second, which sees what the first
// received; a write the database refuses in a later batch takes the whole run back, and names
// its line, after the run went on item by item through the batches that follow.
TEST_F(Retorno, ARunOfManyBatchesCarriesEachTitleToItsLastItem)
{
    tipoDesconto(QStringLiteral("P"));
    constexpr int kTitulos = 1200;
    roda(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento,
                                              valor, codigo_banco, sequencial_conta_corrente)
        SELECT 300000 + g, 1, 'L' || g, timestamp '2026-03-10', 100, 237, 10 FROM generate_series(1, %1) g)")
             .arg(kTitulos));
    std::vector<Titulo> titulos{{6, 300001, 6000}};
    for (int i = 2; i <= kTitulos; ++i) {
        titulos.push_back({6, 300000 + i, 10000});
        if (i == 1100) titulos.push_back({6, 300001, 4000}); // line 1101, in the third batch
    }
    ASSERT_TRUE(importa(1, grava(arquivo240(237, titulos))).gravado);
    const QString antes = retrato();

    auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(R"(CREATE FUNCTION public.recusa_recebimento() RETURNS trigger LANGUAGE plpgsql AS $$
                      BEGIN RAISE EXCEPTION 'recebimento recusado %', NEW.sequencial_titulo_receber; END $$)");
    admin->execute(R"(CREATE TRIGGER recusa_recebimento BEFORE INSERT ON tulva_fin.recebimento_titulo FOR EACH ROW
                      WHEN (NEW.sequencial_titulo_receber = 300700) EXECUTE FUNCTION public.recusa_recebimento())");
    const auto p = ProcessaRetorno(*banco, 1, kSim);
    admin->execute("DROP TRIGGER recusa_recebimento ON tulva_fin.recebimento_titulo");
    admin->execute("DROP FUNCTION public.recusa_recebimento()");
    EXPECT_FALSE(p.confirmado);
    EXPECT_EQ(p.inconsistencias, 1);
    ASSERT_EQ(p.erros.size(), 1u);
    EXPECT_EQ(p.erros[0].linha, 700);
    EXPECT_TRUE(p.erros[0].mensagem.contains(QStringLiteral("recebimento recusado 300700"))) << p.erros[0].mensagem.toStdString();
    EXPECT_EQ(retrato(), antes);
    EXPECT_EQ(valor("SELECT string_agg(linha::text, ' ') FROM tulva_fin.arquivo_retorno WHERE rejeitado = 1"), "700");

    banco->execute("UPDATE tulva_fin.arquivo_retorno SET situacao = NULL, rejeitado = 0 WHERE sequencial_retorno = 1");
    const auto q = ProcessaRetorno(*banco, 1, kSim);
    ASSERT_TRUE(q.confirmado);
    EXPECT_EQ(q.processados, kTitulos + 1);
    EXPECT_EQ(valor(R"(SELECT string_agg(r.valor_bruto::text, ' ' ORDER BY r.id_recebimento_titulo) || ' ' ||
                              (SELECT coalesce(t.data_baixa::date::text, '-') FROM tulva_fin.titulo_receber t
                                WHERE t.sequencial_titulo_receber = 300001)
                         FROM tulva_fin.recebimento_titulo r WHERE r.sequencial_titulo_receber = 300001)"),
              "60.00 40.00 2026-03-10");
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber > 300000 "
                    "AND data_baixa IS NOT NULL"), kTitulos);
}

TEST_F(Retorno, AFailingItemLeavesTheDatabaseAsBeforeAndKeepsItsError)
{
    tipoDesconto({});
    // The second record names a title of company 2: a crafted key settles nothing.
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1001, 10000}, {6, 2001, 10000}, {6, 1002, 10000}}))).gravado);
    EXPECT_EQ(valor("SELECT sequencial_titulo_receber || ' ' || obs_importacao FROM tulva_fin.arquivo_retorno WHERE linha = 2"),
              "0 Chave Tít(2001) não pertence ao banco, conta e empresa do retorno!");
    const QString antes = retrato();
    const auto p = ProcessaRetorno(*banco, 1, kSim);
    EXPECT_FALSE(p.confirmado);
    EXPECT_EQ(p.inconsistencias, 1);
    EXPECT_EQ(retrato(), antes);
    // The run tells nothing: its window does (RetornoJanelas).
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_EQ(valor(R"(SELECT string_agg(linha || ':' || coalesce(situacao, '-') || ':' || rejeitado, ' ' ORDER BY linha)
                         FROM tulva_fin.arquivo_retorno)"), "1:-:0 2:R:1 3:-:0");
    // The error row outlives the rollback of the run.
    EXPECT_TRUE(valor("SELECT linha || ' ' || mensagem FROM tulva_fin.log_retorno_erro")
                    .startsWith(QStringLiteral("2 Chave Tít(2001) não pertence ao banco, conta e empresa do retorno!")));
    EXPECT_EQ(valor("SELECT importados || '/' || rejeitados || '/' || processado FROM tulva_fin.log_retorno"), "0/1/0");

    // Ignored, the line is skipped and the rest settles.
    IgnoraItensRetorno(*banco, 1, {2});
    const auto q = ProcessaRetorno(*banco, 1, kSim);
    EXPECT_TRUE(q.confirmado);
    EXPECT_EQ(q.processados, 2);
    EXPECT_EQ(q.ignorados, 1);
    // The items of the settled titles are processed ('O'); the ignored one keeps its marks.
    EXPECT_EQ(valor(R"(SELECT string_agg(linha || ':' || coalesce(situacao, '-') || ':' || rejeitado || ':'
                                         || coalesce(processado, 0), ' ' ORDER BY linha)
                         FROM tulva_fin.arquivo_retorno)"), "1:O:0:1 2:R:1:0 3:O:0:1");
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE data_baixa IS NOT NULL"), 2);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 2001 "
                    "AND data_baixa IS NULL"), 1);
}

// The database refuses the writes of the middle items: their batch is taken back and gone
// through item by item, so every failing item is reported with its line, the run keeps nothing,
// and the same return processes once the fault is gone.
TEST_F(Retorno, ItemsTheDatabaseRefusesLeaveEveryTableAsBeforeWithTheirErrors)
{
    tipoDesconto({});
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1001, 10000}, {6, 1002, 10000}, {6, 1003, 10000},
                                                  {6, 1004, 10000}}))).gravado);
    auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(R"(CREATE FUNCTION public.recusa_recebimento() RETURNS trigger LANGUAGE plpgsql AS $$
                      BEGIN RAISE EXCEPTION 'recebimento recusado %', NEW.sequencial_titulo_receber; END $$)");
    admin->execute(R"(CREATE TRIGGER recusa_recebimento BEFORE INSERT ON tulva_fin.recebimento_titulo FOR EACH ROW
                      WHEN (NEW.sequencial_titulo_receber IN (1002, 1003)) EXECUTE FUNCTION public.recusa_recebimento())");
    const QString antes = retrato();
    const auto p = ProcessaRetorno(*banco, 1, kSim);
    admin->execute("DROP TRIGGER recusa_recebimento ON tulva_fin.recebimento_titulo");
    admin->execute("DROP FUNCTION public.recusa_recebimento()");
    EXPECT_TRUE(p.executado);
    EXPECT_FALSE(p.confirmado);
    EXPECT_EQ(p.inconsistencias, 2);
    ASSERT_EQ(p.erros.size(), 2u);
    EXPECT_EQ(p.erros[0].linha, 2);
    EXPECT_TRUE(p.erros[0].mensagem.contains(QStringLiteral("recebimento recusado 1002"))) << p.erros[0].mensagem.toStdString();
    EXPECT_EQ(p.erros[1].linha, 3);
    EXPECT_TRUE(p.erros[1].mensagem.contains(QStringLiteral("recebimento recusado 1003")));
    EXPECT_EQ(retrato(), antes);
    EXPECT_FALSE(banco->inTransaction());
    EXPECT_EQ(valor(R"(SELECT string_agg(linha || ':' || coalesce(situacao, '-') || ':' || rejeitado, ' ' ORDER BY linha)
                         FROM tulva_fin.arquivo_retorno)"), "1:-:0 2:R:1 3:R:1 4:-:0");
    EXPECT_EQ(valor("SELECT string_agg(linha::text, ' ' ORDER BY linha) FROM tulva_fin.log_retorno_erro"), "2 3");
    EXPECT_EQ(valor("SELECT importados || '/' || rejeitados || '/' || processado FROM tulva_fin.log_retorno"), "0/2/0");

    const auto q = ProcessaRetorno(*banco, 1, kSim);
    EXPECT_TRUE(q.confirmado);
    EXPECT_EQ(q.processados, 4);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.recebimento_titulo"), 4);
}

TEST_F(Retorno, WrittenOffTitlesAreOnlyAnnotatedAndOldDatesGiveToday)
{
    tipoDesconto({});
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1001, 10000}, {6, 1002, 10000, "01011900"}}))).gravado);
    // 1001 was settled between import and processing.
    banco->execute("UPDATE tulva_fin.titulo_receber SET data_baixa = timestamp '2026-03-01' "
                   "WHERE sequencial_titulo_receber = 1001");
    ASSERT_TRUE(ProcessaRetorno(*banco, 1, kSim).confirmado);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 1001"), 0);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber = 1001"), 1);
    EXPECT_EQ(conta(R"(SELECT liquidado FROM tulva_fin.log_retorno_item WHERE sequencial_titulo_receber = 1001)"), 1);
    // Dates of 1900 and before are no dates: the receipt and the movement take today's.
    EXPECT_EQ(conta(R"(SELECT count(*) FROM tulva_fin.recebimento_titulo r
                         JOIN tulva_fin.movimento_bancario m USING (sequencial_movimento_bancario)
                        WHERE r.sequencial_titulo_receber = 1002 AND r.data = current_date AND m.data = current_date)"),
              1);
}

TEST_F(Retorno, AnUnexpectedFailureRollsTheWholeRunBack)
{
    tipoDesconto({});
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1001, 10000}, {6, 1002, 10000}}))).gravado);
    // The run's own closing step fails (the log cannot be marked processed).
    auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(R"(CREATE FUNCTION public.recusa_log() RETURNS trigger LANGUAGE plpgsql AS $$
                      BEGIN RAISE EXCEPTION 'log recusado'; END $$)");
    admin->execute(R"(CREATE TRIGGER recusa_log BEFORE UPDATE ON tulva_fin.log_retorno
                      FOR EACH ROW WHEN (NEW.processado = 1) EXECUTE FUNCTION public.recusa_log())");
    const QString antes = retrato();
    try {
        ProcessaRetorno(*banco, 1, kSim);
        ADD_FAILURE() << "the run went through";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("log recusado\rProblemas ao executar processo."))) << e.what();
    }
    admin->execute("DROP TRIGGER recusa_log ON tulva_fin.log_retorno");
    admin->execute("DROP FUNCTION public.recusa_log()");
    EXPECT_EQ(retrato(), antes);
    EXPECT_FALSE(banco->inTransaction());
    EXPECT_EQ(valor("SELECT processado FROM tulva_fin.log_retorno"), "0");
    // Nothing was lost: the same return processes once the fault is gone.
    EXPECT_TRUE(ProcessaRetorno(*banco, 1, kSim).confirmado);
}

TEST_F(Retorno, TitleSearchByKeyThenBankNumberThenPrintedNumber)
{
    roda(R"(
        INSERT INTO tulva_fin.carteira (codigo_carteira, carteira_remessa, imprime_boleto) VALUES (9, '09', 1);
        INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, codigo_carteira) VALUES (1, 9);
        UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '12-3' WHERE sequencial_titulo_receber = 1002;
        UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '555', id_especie_cobranca = 1
         WHERE sequencial_titulo_receber IN (1003, 2001))");
    ImportacaoRetorno f(*banco, LeRetorno(*banco, 1));
    const QString impresso = valor("SELECT tulva_fin.nosso_numero_impresso(237, 1003)");
    ASSERT_EQ(impresso.size(), 12);
    struct Caso {
        double chave;
        QString nosso;
        double esperado;
    } casos[] = {
        {1001, "000123", 1001}, // a key of the return wins over the number
        {0, "000123", 1002},    // digits compared as numbers
        {0, impresso, 1003},    // the printed form, exactly
        {0, impresso.left(11), 1003}, // without its digit it still holds the bank number
        {0, "999", 0},
        {2001, "000123", 0},    // a key of another company is refused, not replaced by a search
    };
    std::vector<ImportacaoRetorno::ChavesRegistro> doArquivo;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nosso.toStdString());
        QString fora;
        EXPECT_EQ(f.LocalizaSequencialTitulo(237, c.chave, c.nosso, 0, &fora), c.esperado);
        EXPECT_EQ(fora.isEmpty(), c.chave != 2001);
        doArquivo.push_back({c.chave, c.nosso});
    }
    // The whole file's lookup, every record at once, finds what each record's own finds.
    const auto achados = f.LocalizaTitulos(237, doArquivo);
    ASSERT_EQ(achados.size(), std::size(casos));
    for (size_t k = 0; k < achados.size(); ++k) {
        EXPECT_EQ(achados[k].titulo, casos[k].esperado) << k;
        EXPECT_EQ(achados[k].foraDoRetorno.isEmpty(), casos[k].chave != 2001) << k;
    }
}

// The ways an account is found, in their order: the file's key, the account number, the company's
// code at the bank as a number then as a text, the number with its digit; only active accounts of
// the return's bank and company; the credit account is the one credited.
TEST_F(Retorno, AccountSearchTakesTheFirstWayThatFindsOne)
{
    roda(R"(
        INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,
           numero_conta, digito_conta, codigo_empresa_banco, identificacao_empresa_cobranca, seq_conta_credito,
           cobranca_caucionada, ativa)
        VALUES (11, 1, 1, '777', NULL, '00042', NULL, 10, 1, 'S'), (12, 1, 1, '1', NULL, NULL, 'ABC', NULL, 0, 'S'),
           (13, 1, 1, '888', NULL, NULL, NULL, NULL, 0, 'N'), (14, 1, 1, '99', '1', NULL, NULL, NULL, 0, 'S');
        INSERT INTO tulva_fin.retorno (sequencial_retorno, codigo_banco, codigo_empresa, data, excluido)
        VALUES (3, 237, 1, localtimestamp(0), 0))");
    ImportacaoRetorno f(*banco, LeRetorno(*banco, 3));
    struct Caso {
        double chave;
        double numero;
        const char* identificacao;
        double conta, original, caucionada;
    } casos[] = {
        {12, 777, "", 12, 12, 0},   // the key first
        {0, 777, "", 10, 11, 1},    // by number, credited to its credit account
        {0, 12345, "ABC", 10, 10, 0},
        {0, 0, " 42 ", 10, 11, 1},  // the company's code as a number
        {0, 0, "ABC", 12, 12, 0},   // and as a text
        {0, 991, "", 14, 14, 0},    // the number with its digit
        {0, 888, "", 0, 0, -1},     // an inactive account is never found
        {20, 55555, "", 0, 0, -1},  // nor one of another company
    };
    std::vector<ImportacaoRetorno::ChavesRegistro> doArquivo;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conta);
        double conta = c.chave, original = -1, caucionada = -1;
        f.LocalizaChaveConta(237, c.numero, QString::fromUtf8(c.identificacao), 0, conta, original, caucionada, 0);
        EXPECT_EQ(conta, c.conta);
        EXPECT_EQ(original, c.original);
        EXPECT_EQ(caucionada, c.caucionada); // -1: left as it was
        ImportacaoRetorno::ChavesRegistro r;
        r.chaveConta = c.chave;
        r.numeroConta = c.numero;
        r.identificacaoEmpresaBanco = QString::fromUtf8(c.identificacao);
        doArquivo.push_back(r);
    }
    const auto achadas = f.LocalizaContas(doArquivo, std::vector<double>(doArquivo.size(), 0));
    ASSERT_EQ(achadas.size(), std::size(casos));
    for (size_t k = 0; k < achadas.size(); ++k) {
        EXPECT_EQ(achadas[k].conta, casos[k].conta) << k;
        EXPECT_EQ(achadas[k].contaOriginal, casos[k].original) << k;
        EXPECT_EQ(achadas[k].caucionadaLida ? achadas[k].cobrancaCaucionada : -1, casos[k].caucionada) << k;
    }
}

TEST_F(Retorno, ParametersAreResetForEveryItem)
{
    tipoDesconto({});
    // 1004 is in a borderô of the bank: received through the borderô, its wallet flag written; 1005
    // after it is an ordinary title and must receive none of that.
    roda(R"(
        INSERT INTO tulva_fin.bordero (sequencial_bordero, codigo_empresa, codigo_banco) VALUES (77, 1, 237);
        UPDATE tulva_fin.titulo_receber SET sequencial_bordero = 77 WHERE sequencial_titulo_receber = 1004;
        INSERT INTO tulva_fin.conta_corrente_retorno (sequencial_conta_corrente, codigo_tipo_baixa) VALUES (10, 7);)");
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1004, 10000}, {6, 1005, 10000}}))).gravado);
    ASSERT_TRUE(ProcessaRetorno(*banco, 1, kSim).confirmado);
    EXPECT_EQ(valor(R"(SELECT string_agg(sequencial_titulo_receber || ':' || coalesce(retornado_carteira_cobranca::text, '-'),
                                         ' ' ORDER BY sequencial_titulo_receber)
                         FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (1004, 1005))"),
              "1004:0 1005:-");
    EXPECT_EQ(valor("SELECT string_agg(sequencial_titulo_receber::text, ' ') FROM tulva_fin.recebimento_fatura"), "1004");
    EXPECT_EQ(valor(R"(SELECT string_agg(r.sequencial_titulo_receber || ':' || r.codigo_tipo_baixa, ' ')
                         FROM tulva_fin.recebimento_titulo r)"), "1005:7");
}

TEST_F(Retorno, RefusedFilesAndRecordsImportNothing)
{
    tipoDesconto({});
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1001, 10000}}), "OLD.RET")).gravado);
    const QString antes = valor("SELECT string_agg(id_arquivo_retorno::text, ',') FROM tulva_fin.arquivo_retorno");

    QStringList longa = arquivo240(237, {{6, 1002, 10000}});
    longa[3] += u'0';
    // The header shortened to its bank code reads blanks where the batch "0000" and the record
    // type are, as a line whose trailing blanks were stripped would: not a CNAB 240 header.
    QStringList semCabecalho = arquivo240(237, {{6, 1002, 10000}});
    semCabecalho[0] = QStringLiteral("237");
    QStringList segmentos = arquivo240(237, {{6, 1009, 10000}, {6, 1002, 10000}});
    segmentos.insert(6, registro({{1, "237"}, {8, "3"}, {14, "Y"}}));
    struct Caso {
        const char* nome;
        QStringList linhas;
        QString mensagem; // the refusal's beginning; empty: refused records come back instead
        std::vector<int> linhasRecusadas;
    } casos[] = {
        {"wrong bank", arquivo240(341, {{6, 1002, 10000}}), "O arquivo de retorno é do banco 341, e o retorno é do banco 237!", {}},
        {"a line longer than the layout", longa,
         "O arquivo de retorno não está no layout esperado: a linha 4 tem 241 caracteres, e não 240.", {}},
        {"other layout", QStringList{QString(400, u'0')},
         "O arquivo de retorno não está no layout esperado: a linha 1 tem 400 caracteres, e não 240.", {}},
        {"header without its fields", semCabecalho, "O arquivo não é um retorno CNAB 240", {}},
        {"lines ended by CR only", QStringList{arquivo240(237, {{6, 1002, 10000}}).join(u'\r')},
         "O arquivo de retorno tem linhas terminadas só por CR (retorno de carro, sem LF), a partir da linha 1", {}},
        // Headers and trailers only: storing it would leave the return without its items.
        {"no title record", arquivo240(237, {}), "O arquivo de retorno RET.RET não tem nenhum registro de título", {}},
        // 1009's parameters ask for an abatement instruction that is not set: its T is refused, and
        // its U with it; the unknown segment Y is reported.
        {"refused records", segmentos, {}, {3, 4, 7}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.mensagem.isEmpty()) {
            try {
                importa(1, grava(c.linhas));
                ADD_FAILURE() << "imported";
            } catch (const platform::Error& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(c.mensagem)) << e.what();
            }
        } else {
            const auto r = importa(1, grava(c.linhas));
            EXPECT_FALSE(r.gravado);
            std::vector<int> linhas;
            for (const auto& rec : r.recusados) linhas.push_back(rec.linha);
            EXPECT_EQ(linhas, c.linhasRecusadas);
        }
        EXPECT_EQ(valor("SELECT string_agg(id_arquivo_retorno::text, ',') FROM tulva_fin.arquivo_retorno"), antes);
    }

    // A layout the importer does not read must not replace the items with an empty file's.
    ImportacaoRetorno ctx(*banco, LeRetorno(*banco, 1));
    ctx.ArquivoImportado = grava(arquivo240(237, {{6, 1002, 10000}}));
    ctx.rgLayout = 2;
    EXPECT_THROW(ExecutaRotinaRetorno(ctx, NomeRotinaRetorno(ctx), kImportadores), platform::Abort);
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Layout não disponível para o Banco informado."))) << ui.texts().join(u'|').toStdString();
    EXPECT_EQ(valor("SELECT string_agg(id_arquivo_retorno::text, ',') FROM tulva_fin.arquivo_retorno"), antes);
}

// A file larger than the part the import reads, looks up and stores at a time: every item stored
// once, in order, each U completing its own T across the parts' ends; a refusal in its last part
// takes back what the earlier parts had stored, and the session's settings are as they were.
TEST_F(Retorno, AFileOfManyPartsIsStoredWholeOrNotAtAll)
{
    tipoDesconto({});
    constexpr int kTitulos = 25000;
    roda(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento,
                                              valor, codigo_banco, sequencial_conta_corrente)
        SELECT 200000 + g, 1, 'P' || g, timestamp '2026-03-10', 100, 237, 10 FROM generate_series(1, %1) g)")
             .arg(kTitulos));
    std::vector<Titulo> titulos;
    for (int i = 1; i <= kTitulos; ++i) titulos.push_back({6, 200000 + i, 9000 + i % 1000});
    ASSERT_TRUE(importa(1, grava(arquivo240(237, titulos))).gravado);
    EXPECT_EQ(valor(R"(SELECT count(*) || '/' || min(linha) || '/' || max(linha) || '/' || count(DISTINCT linha) || '/' ||
                              count(*) FILTER (WHERE sequencial_titulo_receber = 200000 + linha
                                                 AND valor_pago = (9000 + linha % 1000) / 100.0)
                         FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1)"),
              QStringLiteral("%1/1/%1/%1/%1").arg(kTitulos));
    EXPECT_EQ(conta("SELECT registros FROM tulva_fin.log_retorno WHERE sequencial_retorno = 1"), kTitulos);

    const QString antes = valor(R"(SELECT count(*) || '/' || sum(id_arquivo_retorno) || '/' || sum(valor_pago)
                                     FROM tulva_fin.arquivo_retorno)");
    const QString jit = valor("SELECT current_setting('jit')");
    // The second file pays otherwise, and its last title is a segment the importer refuses.
    for (Titulo& t : titulos) t.pagoCentavos = 5000;
    QStringList linhas = arquivo240(237, titulos);
    linhas[linhas.size() - 4] = registro({{1, "237"}, {8, "3"}, {14, "Y"}});
    const auto r = importa(1, grava(linhas, QStringLiteral("NOVO.RET")));
    EXPECT_FALSE(r.gravado);
    ASSERT_EQ(r.recusados.size(), 2u);
    EXPECT_EQ(r.recusados[0].linha, linhas.size() - 3);
    EXPECT_EQ(valor(R"(SELECT count(*) || '/' || sum(id_arquivo_retorno) || '/' || sum(valor_pago)
                         FROM tulva_fin.arquivo_retorno)"), antes);
    EXPECT_EQ(valor("SELECT registros || '/' || arquivo FROM tulva_fin.log_retorno WHERE sequencial_retorno = 1"),
              QStringLiteral("%1/").arg(kTitulos) + dir.filePath(QStringLiteral("RET.RET")));
    EXPECT_EQ(valor("SELECT current_setting('jit')"), jit);
}

// A file of two parts has its first part stored (through a second connection) while its second
// is read and looked up. A row that store refuses (here a trigger refusing one row of the first
// part) fails the whole import, whether or not the reading refuses a record after it, and the
// return keeps its items and log; an import inside the caller's transaction is stored in that
// transaction (a second connection would commit apart from it) and undone with it.
TEST_F(Retorno, APartStoredBesideTheReadingFailsOrCommitsWithTheWholeFile)
{
    tipoDesconto({});
    constexpr int kTitulos = 10002; // a part of 10,000 items, then two more
    roda(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento,
                                              valor, codigo_banco, sequencial_conta_corrente)
        SELECT 300000 + g, 1, 'Q' || g, timestamp '2026-03-10', 100, 237, 10 FROM generate_series(1, %1) g)")
             .arg(kTitulos));
    std::vector<Titulo> titulos;
    for (int i = 1; i <= kTitulos; ++i) titulos.push_back({6, 300000 + i, 9000 + i % 1000});
    ASSERT_TRUE(importa(1, grava(arquivo240(237, titulos))).gravado);
    const QString itens = QStringLiteral(R"(SELECT count(*) || '/' || sum(id_arquivo_retorno) || '/' || sum(valor_pago)
                                              FROM tulva_fin.arquivo_retorno)");
    const QString log = QStringLiteral("SELECT registros || '/' || arquivo FROM tulva_fin.log_retorno WHERE sequencial_retorno = 1");
    const QString antes = valor(itens), logAntes = valor(log);

    auto admin = test::TestDatabase::instance().connectAdmin();
    struct Gatilho {
        explicit Gatilho(platform::Connection& a) : admin(a) {}
        platform::Connection& admin;
        ~Gatilho()
        {
            admin.execute(QStringLiteral("DROP TRIGGER IF EXISTS teste_recusa ON tulva_fin.arquivo_retorno"));
            admin.execute(QStringLiteral("DROP FUNCTION IF EXISTS tulva_fin.teste_recusa()"));
        }
    };
    std::optional<Gatilho> gatilho;
    gatilho.emplace(*admin);
    admin->execute(QStringLiteral(R"(
        CREATE FUNCTION tulva_fin.teste_recusa() RETURNS trigger LANGUAGE plpgsql AS $$
        BEGIN
          IF NEW.linha = 5000 AND NEW.valor_pago = 50 THEN RAISE EXCEPTION 'linha 5000 recusada pelo teste'; END IF;
          RETURN NEW;
        END $$)"));
    admin->execute(QStringLiteral("CREATE TRIGGER teste_recusa BEFORE INSERT ON tulva_fin.arquivo_retorno "
                                  "FOR EACH ROW EXECUTE FUNCTION tulva_fin.teste_recusa()"));
    for (Titulo& t : titulos) t.pagoCentavos = 5000;
    for (const bool recusaNoFim : {false, true}) {
        SCOPED_TRACE(recusaNoFim ? "a record of the second part refused" : "nothing refused");
        QStringList linhas = arquivo240(237, titulos);
        if (recusaNoFim) linhas[linhas.size() - 4] = registro({{1, "237"}, {8, "3"}, {14, "Y"}});
        try {
            importa(1, grava(linhas, QStringLiteral("NOVO.RET")));
            ADD_FAILURE() << "imported";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("linha 5000 recusada pelo teste"))) << e.what();
        }
        EXPECT_FALSE(banco->inTransaction());
        EXPECT_EQ(valor(itens), antes);
        EXPECT_EQ(valor(log), logAntes);
    }
    gatilho.reset();

    const QString novo = grava(arquivo240(237, titulos), QStringLiteral("NOVO.RET"));
    {
        platform::Transaction chamador(*banco);
        ASSERT_TRUE(importa(1, novo).gravado);
        EXPECT_EQ(valor("SELECT count(*) || '/' || sum(valor_pago) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1"),
                  QStringLiteral("%1/%2.00").arg(kTitulos).arg(kTitulos * 50));
        chamador.rollback();
    }
    EXPECT_EQ(valor(itens), antes);
    EXPECT_EQ(valor(log), logAntes);
    ASSERT_TRUE(importa(1, novo).gravado);
    EXPECT_EQ(valor("SELECT count(*) || '/' || sum(valor_pago) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1"),
              QStringLiteral("%1/%2.00").arg(kTitulos).arg(kTitulos * 50));
}

// The records of a file's next part are read while the part before is looked up: a lookup that
// fails in the first part (here the titles' data, waiting on a table another session locked) ends
// the import with that failure while the rest of the file is already read, and stores nothing;
// the reading stops with it, and the same file then imports whole on the same session.
TEST_F(Retorno, ALookupFailingWhileTheNextPartIsReadFailsTheImportAndStoresNothing)
{
    tipoDesconto({});
    constexpr int kTitulos = 10002;
    roda(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento,
                                              valor, codigo_banco, sequencial_conta_corrente)
        SELECT 300000 + g, 1, 'R' || g, timestamp '2026-03-10', 100, 237, 10 FROM generate_series(1, %1) g)")
             .arg(kTitulos));
    std::vector<Titulo> titulos;
    for (int i = 1; i <= kTitulos; ++i) titulos.push_back({6, 300000 + i, 9000 + i % 1000});
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1001, 10000}}), "OLD.RET")).gravado);
    const QString itens = QStringLiteral("SELECT count(*) || '/' || sum(id_arquivo_retorno) FROM tulva_fin.arquivo_retorno");
    const QString antes = valor(itens);
    const QString arquivo = grava(arquivo240(237, titulos), QStringLiteral("NOVO.RET"));
    {
        auto outra = test::TestDatabase::instance().connectAdmin();
        platform::Transaction trava(*outra);
        outra->execute("LOCK TABLE tulva_fin.recebimento_titulo IN ACCESS EXCLUSIVE MODE");
        banco->execute("SET lock_timeout = '300ms'");
        EXPECT_THROW(importa(1, arquivo), platform::DatabaseError);
        banco->execute("RESET lock_timeout");
        EXPECT_FALSE(banco->inTransaction());
        EXPECT_EQ(valor(itens), antes);
    }
    ASSERT_TRUE(importa(1, arquivo).gravado);
    EXPECT_EQ(valor("SELECT count(*) || '/' || max(linha) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1"),
              QStringLiteral("%1/%1").arg(kTitulos));
}

// A bank's CNAB 240 return as it arrives from some banks: every line without its trailing blanks
// (153 to 207 characters). Read as if the blanks were there, it gives the items the whole file
// gives.
TEST_F(Retorno, AReturnWhoseLinesLostTheirTrailingBlanksImports)
{
    tipoDesconto({});
    const QString caminho = dir.filePath(QStringLiteral("CURTO.RET"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(RETORNO_240_FIXTURES "/curto.ret"), caminho));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QByteArray& linha : f.readAll().split('\n'))
        EXPECT_LT(linha.size(), 240) << "the fixture's lines are short";
    f.close();

    const auto r = importa(1, caminho);
    ASSERT_TRUE(r.gravado);
    EXPECT_TRUE(r.recusados.empty());
    EXPECT_EQ(valor(R"(SELECT string_agg(linha || ':' || sequencial_titulo_receber || ':' || seu_numero || ':' ||
                              nosso_numero || ':' || codigo_ocorrencia || ':' || valor_pago || ':' || valor_despesa || ':' ||
                              valor_desconto || ':' || executa_mov_bancario || ':' ||
                              coalesce(to_char(data_movimento, 'YYYY-MM-DD'), '-') || ':' ||
                              coalesce(to_char(data_credito, 'YYYY-MM-DD'), '-'), ' ' ORDER BY linha)
                         FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1)"),
              "1:1001:0000000010000000000001001:000000010015:6:100.00:1.50:0.00:1:2026-03-10:2026-03-10 "
              "2:1002:0000000010000000000001002:000000010025:6:90.00:1.50:10.00:1:2026-03-10:2026-03-11 "
              "3:1003:0000000010000000000001003:000000010035:2:0.00:0.00:0.00:0:2026-03-10:-");
}

// The file is read a line at a time: a file of a gigabyte that is no return file (here all
// zeros, without a line end) is refused at its first line, and the import's resident memory
// grows by no more than a few megabytes while it runs.
TEST_F(Retorno, AHugeFileIsRefusedAtItsFirstBadLineWithoutBeingRead)
{
    const QString caminho = dir.filePath(QStringLiteral("GRANDE.RET"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64(1) << 30)); // sparse: no disk is written
    f.close();
    const auto kib = [](const char* campo) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return qint64(-1);
        for (const QByteArray& linha : status.readAll().split('\n'))
            if (linha.startsWith(campo)) return linha.mid(qstrlen(campo)).trimmed().split(' ').first().toLongLong();
        return qint64(-1);
    };
    // Writing 5 sets the peak resident size to the current one.
    QFile pico(QStringLiteral("/proc/self/clear_refs"));
    ASSERT_TRUE(pico.open(QIODevice::WriteOnly));
    ASSERT_EQ(pico.write("5"), 1);
    pico.close();
    const qint64 antes = kib("VmRSS:");
    try {
        importa(1, caminho);
        ADD_FAILURE() << "imported";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "O arquivo de retorno não está no layout esperado: a linha 1 passa de 240 caracteres.");
    }
    const qint64 maximo = kib("VmHWM:");
    ASSERT_GT(antes, 0);
    EXPECT_LT(maximo - antes, 8 * 1024) << "resident KiB before " << antes << ", peak " << maximo;
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.arquivo_retorno"), 0);
}

TEST_F(Retorno, CorrectionsNeedRightsRecomputeAndAreAudited)
{
    banco->execute("UPDATE tulva.config_tulva SET ativa_log_auditoria = 0");
    tipoDesconto({});
    banco->execute("UPDATE tulva_fin.titulo_receber SET codigo_banco = 341, sequencial_conta_corrente = 30 "
                   "WHERE sequencial_titulo_receber IN (1006, 1007)");
    QStringList l = arquivo240(341, {{16, 1006, 0}, {6, 1007, 9000}}, 30);
    ASSERT_TRUE(importa(2, grava(l)).gravado);
    banco->execute(R"(UPDATE tulva_fin.arquivo_retorno SET motivo_rejeicao = 'TÍTULO NÃO REGISTRADO NO SISTEMA E MAIS'
                       WHERE linha = 1)");
    const double id1 = banco->scalar("SELECT id_arquivo_retorno FROM tulva_fin.arquivo_retorno WHERE linha = 1").toDouble();
    const double id2 = banco->scalar("SELECT id_arquivo_retorno FROM tulva_fin.arquivo_retorno WHERE linha = 2").toDouble();
    EXPECT_TRUE(PodeCorrigirOcorrencia16(*banco, id1));
    EXPECT_FALSE(PodeCorrigirOcorrencia16(*banco, id2));

    // Without the right: refused, unchanged.
    EXPECT_THROW(CorrigeOcorrencia16(*banco, id1), platform::Abort);
    EXPECT_EQ(conta("SELECT codigo_ocorrencia FROM tulva_fin.arquivo_retorno WHERE linha = 1"), 16);
    banco->execute(R"(INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, corrige_retorno_cobranca)
                      VALUES (1, tulva.usuario_banco(), 1))");
    CorrigeOcorrencia16(*banco, id1);
    EXPECT_EQ(valor("SELECT codigo_ocorrencia || ' ' || descricao_ocorrencia FROM tulva_fin.arquivo_retorno WHERE linha = 1"),
              "12 Entrada Confirmada");
    EXPECT_EQ(conta("SELECT count(*) FROM tulva.log_tulva WHERE observacao LIKE 'Corrigiu a ocorrência 16%'"), 1);

    // Re-pointed to another title, the item takes that title's amounts; the whole text is audited.
    banco->execute("UPDATE tulva_fin.titulo_receber SET valor = 80, codigo_banco = 341, sequencial_conta_corrente = 30 "
                   "WHERE sequencial_titulo_receber = 1008");
    AlteraTituloItemRetorno(*banco, id2, 1008);
    EXPECT_EQ(valor(R"(SELECT sequencial_titulo_receber || ':' || valor_titulo || ':' || valor_bruto || ':' ||
                              valor_acrescimo || ':' || numero_titulo FROM tulva_fin.arquivo_retorno WHERE linha = 2)"),
              "1008:80.00:80.00:10.00:T1008");
    EXPECT_EQ(valor("SELECT observacao FROM tulva.log_tulva WHERE observacao LIKE 'Alterou%'"),
              "Alterou registro de retorno do arquivo \"" + dir.filePath("RET.RET")
                  + "\": Linha(2), chave Tit. Antiga(1007), chave Tit. Nova(1008)");
    // A title of another company is refused.
    EXPECT_THROW(AlteraTituloItemRetorno(*banco, id2, 2001), platform::Error);
}

TEST_F(Retorno, WriteOffDatesAreCopiedAndTheLastItemTakesTheLogsAlong)
{
    tipoDesconto({});
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1001, 10000}, {6, 1002, 10000}, {6, 1003, 10000}}))).gravado);
    roda(R"(UPDATE tulva_fin.titulo_receber SET data_baixa = timestamp '2026-03-01'
             WHERE sequencial_titulo_receber IN (1001, 1002);
            UPDATE tulva_fin.arquivo_retorno SET excluido = 1 WHERE linha = 2)");
    // Only the active item of a settled title takes its date; the ignored one and the open title's do not.
    EXPECT_EQ(AtualizaDataBaixaTitulos(*banco, 1), 1);
    EXPECT_EQ(valor("SELECT string_agg(linha || ':' || coalesce(data_baixa::date::text, '-'), ',' ORDER BY linha) "
                    "FROM tulva_fin.arquivo_retorno"),
              "1:2026-03-01,2:-,3:-");
    EXPECT_EQ(AtualizaDataBaixaTitulos(*banco, 1), 0); // a date already copied is kept

    roda(R"(INSERT INTO tulva_fin.log_retorno_item (id_log_retorno_item, id_log_retorno)
              SELECT 1, id_log_retorno FROM tulva_fin.log_retorno WHERE sequencial_retorno = 1;
            INSERT INTO tulva_fin.log_retorno_erro (id_log_retorno_erro, id_log_retorno, linha, mensagem)
              SELECT 1, id_log_retorno, 1, 'x' FROM tulva_fin.log_retorno WHERE sequencial_retorno = 1)");
    const auto ids = [&] {
        std::vector<double> v;
        auto r = banco->exec("SELECT id_arquivo_retorno FROM tulva_fin.arquivo_retorno ORDER BY linha");
        for (int i = 0; i < r.rowCount(); ++i) v.push_back(r.value(i, 0).toDouble());
        return v;
    }();
    const QString logs = QStringLiteral(
        "SELECT (SELECT count(*) FROM tulva_fin.log_retorno) + (SELECT count(*) FROM tulva_fin.log_retorno_item) "
        "+ (SELECT count(*) FROM tulva_fin.log_retorno_erro)");
    ExcluiItemRetorno(*banco, ids[0]);
    ExcluiItemRetorno(*banco, ids[1]);
    ExcluiLogsRetornoSemItens(*banco, 1); // items remain: the history stays
    EXPECT_EQ(conta(logs), 3);
    ExcluiItemRetorno(*banco, ids[2]);
    EXPECT_EQ(conta(logs), 0);

    // A processed return keeps its items.
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1004, 10000}}))).gravado);
    banco->execute("UPDATE tulva_fin.log_retorno SET processado = 1 WHERE sequencial_retorno = 1");
    EXPECT_THROW(ExcluiItemRetorno(*banco, banco->scalar("SELECT id_arquivo_retorno FROM tulva_fin.arquivo_retorno")
                                               .toDouble()),
                 platform::Error);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.arquivo_retorno"), 1);
}

TEST_F(Retorno, IgnoringAReturnCountsItsItemsOnce)
{
    tipoDesconto({});
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1001, 10000}, {6, 1002, 10000}, {6, 1003, 10000}}))).gravado);
    banco->execute(R"(INSERT INTO tulva_fin.log_retorno (id_log_retorno, sequencial_retorno, processado)
                      VALUES (9999, 1, 0))");
    ui.answer(QMessageBox::Ok);
    EXPECT_THROW(ValidacaoRetornoExcluir(*banco, 1), platform::Abort); // items not ignored
    IgnoraItensRetorno(*banco, 1, {1, 2, 3});
    EXPECT_FALSE(ValidacaoRetornoExcluir(*banco, 1));
    EXPECT_EQ(valor("SELECT sum(excluido) FROM tulva_fin.log_retorno WHERE sequencial_retorno = 1"), "3");
    EXPECT_EQ(conta("SELECT excluido FROM tulva_fin.retorno WHERE sequencial_retorno = 1"), 1);
}

TEST_F(Retorno, ProcessingLookups)
{
    roda(R"(
        INSERT INTO tulva_fin.factoring VALUES (5, 'Fomento Um'), (6, 'Fomento Dois');
        INSERT INTO tulva_fin.bordero (sequencial_bordero, codigo_empresa, codigo_factoring) VALUES (78, 1, 5);
        UPDATE tulva_fin.titulo_receber SET sequencial_bordero = 78 WHERE sequencial_titulo_receber = 1004;
        INSERT INTO tulva_fin.desconto_duplicata_factoring VALUES (1, 5, 7), (2, 5, 1);
        UPDATE tulva_fin.parametros SET tipo_baixa_desconto_duplicata = 3 WHERE codigo_empresa = 2;
        INSERT INTO tulva_fin.tipo_baixa VALUES (2, 'Devolução', 'D');
        INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
           codigo_instrucao_cobranca, data)
        VALUES (1, 1001, 51, timestamp '2026-01-01'), (2, 1001, 51, timestamp '2026-01-02'),
           (3, 1002, 51, timestamp '2026-01-03'), (4, 1001, 52, timestamp '2026-01-04'))");
    EXPECT_EQ(BuscaBorderoTitulo(*banco, 1004), 78);
    EXPECT_EQ(BuscaBorderoTitulo(*banco, 1001), 0);
    EXPECT_EQ(BuscaBorderoTitulo(*banco, 9999), 0);

    // The company's setting for the factoring, else its type for discounted titles, else 0.
    const struct {
        double factoring, empresa, tipo;
    } factorings[] = {{5, 1, 7}, {5, 2, 1}, {6, 2, 3}, {6, 1, 0}, {5, 3, 0}};
    for (const auto& c : factorings) {
        SCOPED_TRACE(testing::Message() << c.factoring << "/" << c.empresa);
        EXPECT_EQ(TipoBaixaFactoring(*banco, c.factoring, c.empresa), c.tipo);
    }
    EXPECT_EQ(TipoBaixaNormal(*banco, 1), 1);
    EXPECT_EQ(TipoBaixaNormal(*banco, 2), 0);
    EXPECT_EQ(TipoBaixaNormal(*banco, 99), 0);
    EXPECT_EQ(TipoComplemento(*banco, 60), "N");
    EXPECT_EQ(TipoComplemento(*banco, 50), QString());

    EXPECT_TRUE(ExisteInstrucaoTitulo(*banco, 1001, 51));
    EXPECT_FALSE(ExisteInstrucaoTitulo(*banco, 1001, 50));
    EXPECT_FALSE(ExisteInstrucaoTitulo(*banco, 1003, 51));
    // Only the title's latest instruction of that code is dated anew.
    AtualizaDataInstrucaoTitulo(*banco, 1001, 51);
    EXPECT_EQ(valor(R"(SELECT string_agg(sequencial_instrucao_receber || ':' ||
                                         CASE WHEN data::date = current_date THEN 'hoje' ELSE data::date::text END,
                                         ' ' ORDER BY sequencial_instrucao_receber) FROM tulva_fin.instrucao_titulo)"),
              "1:2026-01-01 2:hoje 3:2026-01-03 4:2026-01-04");

    MarcaRetornoPlugBoletoProcessado(*banco, 1);
    EXPECT_EQ(valor(R"(SELECT string_agg(sequencial_retorno || ':' || coalesce(situacao_plugboleto, '-'), ' '
                                         ORDER BY sequencial_retorno) FROM tulva_fin.retorno)"), "1:Processado 2:-");
}

TEST_F(Retorno, AFactoringBorderoTitleNeedsItsWriteOffTypeAndIsReceivedThroughTheBordero)
{
    tipoDesconto({});
    roda(R"(
        INSERT INTO tulva_fin.factoring VALUES (5, 'Fomento Um');
        INSERT INTO tulva_fin.bordero (sequencial_bordero, codigo_empresa, codigo_factoring) VALUES (78, 1, 5);
        UPDATE tulva_fin.titulo_receber SET sequencial_bordero = 78 WHERE sequencial_titulo_receber = 1004)");
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1004, 10000}}))).gravado);
    const QString antes = retrato();
    const auto p = ProcessaRetorno(*banco, 1, kSim);
    EXPECT_EQ(p.inconsistencias, 1);
    EXPECT_EQ(retrato(), antes);
    EXPECT_TRUE(valor("SELECT mensagem FROM tulva_fin.log_retorno_erro")
                    .contains(QStringLiteral("negociado com a Factoring 5 - Fomento Um")));

    // With the company's write-off type for the factoring (a normal one), through the borderô.
    roda("INSERT INTO tulva_fin.desconto_duplicata_factoring VALUES (1, 5, 7)");
    ASSERT_TRUE(ProcessaRetorno(*banco, 1, kSim).confirmado);
    EXPECT_EQ(valor("SELECT string_agg(sequencial_titulo_receber || ':' || codigo_tipo_baixa, ' ') "
                    "FROM tulva_fin.recebimento_fatura"), "1004:7");
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.recebimento_titulo"), 0);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.movimento_bancario"), 0);
}

TEST_F(Retorno, ActiveItemCheckLooksAtTheLinesGiven)
{
    tipoDesconto({});
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1001, 10000}, {6, 1002, 10000}, {6, 1003, 10000}}))).gravado);
    roda(R"(UPDATE tulva_fin.titulo_receber SET data_baixa = timestamp '2026-03-01' WHERE sequencial_titulo_receber = 1002;
            UPDATE tulva_fin.arquivo_retorno SET excluido = 1 WHERE linha = 3)");
    const struct {
        const char* nome;
        std::optional<std::vector<int>> linhas;
        bool ativo, baixados;
    } casos[] = {
        {"every item", std::nullopt, true, true},
        {"an open title", std::vector<int>{1}, true, false},
        {"a settled title", std::vector<int>{1, 2}, true, true},
        {"an ignored line", std::vector<int>{3}, false, false},
        {"nothing shown", std::vector<int>{}, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        bool baixados = !c.baixados;
        EXPECT_EQ(VerificaTitulosBaixados(*banco, 1, c.linhas, baixados), c.ativo);
        EXPECT_EQ(baixados, c.baixados);
    }

    // Only ignored lines shown: refused, nothing written.
    const QString antes = retrato();
    const auto recusado = ProcessaRetorno(*banco, 1, kSim, {}, std::vector<int>{3});
    EXPECT_FALSE(recusado.executado);
    EXPECT_EQ(recusado.passo.texto, QStringLiteral("Não existe item Ativo para ser processado.\r\rVerifique se não foram "
                                                   "todos Ignorados/Excluído!"));
    EXPECT_EQ(retrato(), antes);
    // The settled title not shown: no question about it (the run goes on without that answer),
    // and the run still takes every active item.
    const auto p = ProcessaRetorno(*banco, 1, {.processar = true}, {}, std::vector<int>{1});
    EXPECT_TRUE(p.confirmado);
    EXPECT_EQ(p.processados, 2);
}

TEST_F(Retorno, LogItemTakesTheAccountsLiquidationDateAndNeverANegativeOrPartialDiscount)
{
    ASSERT_TRUE(importa(1, grava(arquivo240(237, {{6, 1001, 9000}}))).gravado);
    const double id = banco->scalar("SELECT id_arquivo_retorno FROM tulva_fin.arquivo_retorno").toDouble();
    roda(R"(UPDATE tulva_fin.arquivo_retorno SET data_movimento = timestamp '2026-03-10',
                   data_credito = timestamp '2026-03-12', valor_acrescimo = 1.5)");
    const struct {
        const char* dataBaixa; // the account's RETORNO_DATA_BAIXA_TITULO
        const char* tipoDesconto;
        double desconto;
        const char* esperado; // liquidation date:discount
    } casos[] = {
        {nullptr, "", 10, "2026-03-10:10.00"},
        {"M", "I", 10, "2026-03-10:10.00"},
        {"C", "", 10, "2026-03-12:10.00"},
        {"C", "P", 10, "2026-03-12:0.00"},
        {"", "", -5, "2026-03-10:0.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.dataBaixa ? c.dataBaixa : "null") << "/" << c.tipoDesconto);
        banco->execute("UPDATE tulva_fin.conta_corrente SET retorno_data_baixa_titulo = :d WHERE sequencial_conta_corrente = 10",
                       {{"d", c.dataBaixa ? QVariant(QString::fromLatin1(c.dataBaixa)) : QVariant()}});
        tipoDesconto(QString::fromLatin1(c.tipoDesconto));
        banco->execute("UPDATE tulva_fin.arquivo_retorno SET valor_desconto = :d", {{"d", c.desconto}});
        const double log = CadastrarLogItem(*banco, id);
        EXPECT_EQ(valor("SELECT data_liquidacao::date || ':' || desconto FROM tulva_fin.log_retorno_item "
                        "WHERE id_log_retorno_item = " + QString::number(log)),
                  c.esperado);
    }
    // The rest comes from the item, under the return's log; what processing adds is taken as given.
    const double log = CadastrarLogItem(*banco, id, QStringLiteral("Liquidação Parcial"), 0, 9);
    EXPECT_EQ(valor(R"(SELECT (i.id_log_retorno = l.id_log_retorno) || ':' || i.sequencial_titulo_receber || ':' ||
                              i.codigo_ocorrencia || ':' || i.descricao_ocorrencia || ':' || i.data_vencimento::date ||
                              ':' || i.acrescimo || ':' || i.valor_titulo || ':' || i.valor_pago || ':' || i.motivo ||
                              ':' || i.liquidado || ':' || i.carteira_banco
                         FROM tulva_fin.log_retorno_item i, tulva_fin.log_retorno l
                        WHERE l.sequencial_retorno = 1 AND i.id_log_retorno_item = )" + QString::number(log)),
              "true:1001:6:Liquidação:2026-03-10:1.50:100.00:90.00:Liquidação Parcial:0:9");
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.log_retorno_item WHERE motivo IS NULL AND liquidado IS NULL"), 5);

    // Processing writes its log items by the same rule: an account that settles on the credit date.
    roda(R"(DELETE FROM tulva_fin.log_retorno_item;
            UPDATE tulva_fin.conta_corrente SET retorno_data_baixa_titulo = 'C' WHERE sequencial_conta_corrente = 10;
            UPDATE tulva_fin.arquivo_retorno SET valor_desconto = 10)");
    ASSERT_TRUE(ProcessaRetorno(*banco, 1, kSim).confirmado);
    EXPECT_EQ(valor("SELECT data_liquidacao::date || ':' || desconto || ':' || liquidado FROM tulva_fin.log_retorno_item"),
              "2026-03-12:10.00:1");

    // An item of a return without log has nowhere to go.
    roda("DELETE FROM tulva_fin.log_retorno");
    EXPECT_THROW(CadastrarLogItem(*banco, id), platform::Error);
    EXPECT_THROW(CadastrarLogItem(*banco, -1), platform::Error);
}

} // namespace

#include "collection_files/retorno/TF_ArquivoRetorno.h"
#include "collection_files/retorno/TF_ArquivoRetornoAtencao.h"
#include "collection_files/retorno/TF_ArquivoRetornoDetalhe.h"
#include "collection_files/retorno/TF_ArquivoRetornoDetalheTitulo.h"
#include "collection_files/base/TF_PesquisaGlobal7.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/MemDataset.h"
#include "platform/Dialogs.h"
#include "platform/Query.h"
#include "CobTestSupport.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

namespace {

class RetornoJanelas : public test::CobConectada {};

// Writes the lines as a return file in `dir` and imports it into the return, as "Importar" does;
// false when the import stored nothing.
bool importaArquivo(platform::Connection& banco, const QTemporaryDir& dir, double retorno, const QStringList& linhas,
                    const QString& nome = QStringLiteral("RET.RET"))
{
    const QString caminho = dir.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(linhas.join(u"\r\n").toLatin1() + "\r\n");
    f.close();
    ImportacaoRetorno ctx(banco, LeRetorno(banco, retorno));
    ctx.ArquivoImportado = caminho;
    return ExecutaRotinaRetorno(ctx, NomeRotinaRetorno(ctx), kImportadores).gravado;
}

TEST_F(RetornoJanelas, ConsoleImportsAndProcessesAReturnThroughItsDetailForm)
{
    auto& banco = Banco();
    Semeia(banco);
    test::Semeia(banco, {"empresa_permitida", "retorno_empresa"});
    platform::setExportTable(kImportadores);
    QTemporaryDir dir;
    const QString caminho = dir.filePath("RET.RET");
    {
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(arquivo240(237, {{6, 1001, 10000}, {2, 1002, 0}}).join(u"\r\n").toLatin1() + "\r\n");
    }
    test::ScriptedUi ui;
    TF_ArquivoRetorno console;
    console.show();
    // The company's default bank is filled in, and its pending returns raise the attention box.
    EXPECT_EQ(console.nedtCodBanco->text(), "237");
    EXPECT_EQ(console.lblBanco->text(), "Banco Sete");
    EXPECT_TRUE(console.grpAtencao->isVisibleTo(&console));

    console.cxDataInicial->setDate(console.cxDataFinal->date().addDays(1));
    console.B_Localiza->click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("A Data Inicial não poderá ser maior que a Data Final! Por favor, verifique! "));
    console.cxDataInicial->setDate(console.cxDataFinal->date());
    console.B_Localiza->click();
    ASSERT_EQ(console.Main_CDS->recordCount(), 1);
    EXPECT_EQ(console.Main_CDS->field("SITUACAO").asString(), "Pendente");

    ui.saveAs(caminho); // the file the import dialog picks
    ui.onModal([](QDialog& d) {
        auto& detalhe = static_cast<TF_ArquivoRetornoDetalhe&>(d);
        // The bar the run steps: from 0 to the items processed, hidden once the run is over.
        std::vector<int> passos;
        QObject::connect(detalhe.ProgressaoImportacao, &QProgressBar::valueChanged, [&](int v) { passos.push_back(v); });
        detalhe.B_ImportarArquivo->click(); // then "Deseja processar o retorno?" Yes, and the run
        EXPECT_EQ(detalhe.qryRetorno->recordCount(), 2);
        EXPECT_EQ(detalhe.ProgressaoImportacao->maximum(), 2);
        EXPECT_EQ(detalhe.ProgressaoImportacao->value(), 2);
        EXPECT_FALSE(detalhe.ProgressaoImportacao->isVisible());
        EXPECT_TRUE(std::find(passos.begin(), passos.end(), 0) != passos.end());
        EXPECT_FALSE(detalhe.B_ProcessarRetorno->isEnabled());
        return int(QDialog::Accepted);
    });
    console.B_Altera->click();
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Processo de Importação de títulos do Arquivo concluído!")));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Processamento concluído!\rForam processadas 2 linhas.")));
    EXPECT_EQ(console.Main_CDS->field("SITUACAO").asString(), "Processada");
    EXPECT_EQ(banco.scalar("SELECT count(*) FROM tulva_fin.titulo_receber WHERE data_baixa IS NOT NULL").toInt(), 1);
    // A processed return is never deleted.
    console.btnIgnorado->click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("ATENÇÃO: Não é possível excluir um retorno já processado!"));

    // "Exportar": the list as the grid shows it.
    const QString planilha = dir.filePath("retornos.xls");
    ui.saveAs(planilha);
    console.btnExportaExcel->click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Exportação do grid concluída."));
    QFile exportado(planilha);
    ASSERT_TRUE(exportado.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(exportado.readAll());
    EXPECT_TRUE(conteudo.contains(QStringLiteral("<Data ss:Type=\"String\">Situação</Data>")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Processada")));
    EXPECT_EQ(conteudo.count(QStringLiteral("<Row>")), 2);

    // The attention window lists what is still pending (the other bank's return) and locates it.
    ui.onModal([](QDialog& d) {
        auto& atencao = dynamic_cast<TF_ArquivoRetornoAtencao&>(d);
        EXPECT_EQ(atencao.Main_QRY->recordCount(), 1);
        EXPECT_EQ(atencao.Main_QRY->field("SEQUENCIAL_RETORNO").asInteger(), 2);
        EXPECT_EQ(atencao.lblTotal->text(), "1");
        atencao.show();
        atencao.resize(atencao.sizeHint()); // as on a desktop screen: the offscreen one is 800 pixels wide
        test::SalvaRetrato(atencao, "atencao.png");
        atencao.grdAtencaoTVDblClick();
        return atencao.result();
    });
    ASSERT_TRUE(console.btnVerAtencao->isEnabled());
    console.btnVerAtencao->click();
    EXPECT_EQ(console.nedtCodBanco->text(), "341");
    EXPECT_EQ(console.lblBanco->text(), "Banco Tres");
    ASSERT_EQ(console.Main_CDS->recordCount(), 1);
    EXPECT_EQ(console.Main_CDS->field("SEQUENCIAL_RETORNO").asInteger(), 2);
    platform::setExportTable({});
}



// The foreground and background a grid cell of the item at a line is painted with.
std::pair<QColor, QColor> cores(TF_ArquivoRetornoDetalhe& d, int linha)
{
    auto* m = d.DtvRetorno->gridModel();
    const int colLinha = d.DtvRetorno->columnOfField(QStringLiteral("LINHA"));
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->data(m->index(r, colLinha), Qt::DisplayRole).toInt() == linha) {
            const QModelIndex i = m->index(r, colLinha);
            return {m->data(i, Qt::ForegroundRole).value<QColor>(), m->data(i, Qt::BackgroundRole).value<QColor>()};
        }
    ADD_FAILURE() << "no line " << linha;
    return {};
}

TEST_F(RetornoJanelas, DetailFormCorrectsRepointsAndColoursItems)
{
    auto& banco = Banco();
    Semeia(banco);
    Roda(banco, R"(
        UPDATE tulva.config_tulva SET ativa_log_auditoria = 0;
        UPDATE tulva_fin.parametros SET tipo_desconto_cobranca = NULL;
        DELETE FROM tulva_fin.cliente WHERE codigo_cliente = 77;
        INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, nome_fantazia) VALUES (77, 'Frigorífico Sul', 'Sul');
        UPDATE tulva_fin.titulo_receber SET codigo_banco = 341, sequencial_conta_corrente = 30, codigo_cliente = 77
         WHERE sequencial_titulo_receber IN (1006, 1007, 1008);
        UPDATE tulva_fin.titulo_receber SET valor = 80 WHERE sequencial_titulo_receber = 1008;
        UPDATE tulva_fin.titulo_receber SET data_baixa = timestamp '2026-03-01' WHERE sequencial_titulo_receber = 1007)");
    QTemporaryDir dir;
    // Line 3's key is no title of the company: the import leaves it without one.
    ASSERT_TRUE(importaArquivo(banco, dir, 2,
                               arquivo240(341, {{16, 1006, 0}, {6, 1007, 9000}, {6, 1999, 8000}, {6, 1006, 5000}}, 30),
                               QStringLiteral("RET341.RET")));
    Roda(banco, R"(
        UPDATE tulva_fin.arquivo_retorno SET motivo_rejeicao = 'TÍTULO NÃO REGISTRADO NO SISTEMA' WHERE linha = 1;
        UPDATE tulva_fin.arquivo_retorno SET excluido = 1 WHERE linha = 4)");
    AtualizaDataBaixaTitulos(banco, 2);

    test::ScriptedUi ui;
    TF_ArquivoRetornoDetalhe detalhe(2);
    detalhe.resize(1100, 540);
    detalhe.show();
    ASSERT_EQ(detalhe.qryRetorno->recordCount(), 4);
    auto* q = detalhe.qryRetorno;
    const auto vaiPara = [&](int linha) { ASSERT_TRUE(q->locate(QStringLiteral("LINHA"), linha)); };

    // Colours: Itaú's occurrence 16 and a title settled before the return in red, the ignored line
    // grey even though its title is settled too, the current line white on dark blue.
    vaiPara(3);
    EXPECT_EQ(cores(detalhe, 1).first, QColor(Qt::red));
    EXPECT_EQ(cores(detalhe, 2).first, QColor(Qt::red));
    EXPECT_EQ(cores(detalhe, 3), std::make_pair(QColor(Qt::white), QColor(0x0A, 0x24, 0x6A)));
    EXPECT_EQ(cores(detalhe, 4).first, QPalette().color(QPalette::Disabled, QPalette::Text));
    detalhe.resize(detalhe.sizeHint().width(), 540); // the grid's whole columns, none cut at its edge
    test::SalvaRetrato(detalhe, "detalhe.png");

    // The correction is offered on the occurrence-16 line only, and needs the right.
    vaiPara(2);
    EXPECT_FALSE(detalhe.B_Corrige->isEnabled());
    vaiPara(1);
    ASSERT_TRUE(detalhe.B_Corrige->isEnabled());
    detalhe.B_Corrige->click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Usuário sem permissão para corrigir o retorno!"));
    EXPECT_EQ(q->field(QStringLiteral("CODIGO_OCORRENCIA")).asInteger(), 16);
    banco.execute(R"(INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, corrige_retorno_cobranca)
                     VALUES (1, tulva.usuario_banco(), 1))");
    detalhe.B_Corrige->click();
    EXPECT_EQ(q->field(QStringLiteral("LINHA")).asInteger(), 1); // still on the corrected line
    EXPECT_EQ(q->field(QStringLiteral("CODIGO_OCORRENCIA")).asInteger(), 12);
    EXPECT_EQ(q->field(QStringLiteral("DESCRICAO_OCORRENCIA")).asString(), "Entrada Confirmada");
    EXPECT_FALSE(detalhe.B_Corrige->isEnabled());

    // The title key lookup: refused for a line that has its title, offered for the one without;
    // it lists the titles of the return's bank and company, and the item takes the chosen one's data.
    const int modais = ui.modalRuns();
    vaiPara(2);
    detalhe.DtvRetornoSEQUENCIAL_TITULO_RECEBERPropertiesButtonClick();
    EXPECT_EQ(ui.modalRuns(), modais);
    vaiPara(3);
    QStringList oferecidos;
    ui.onModal([&](QDialog& d) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal7&>(d);
        for (pesquisa.cdsMain->first(); !pesquisa.cdsMain->eof(); pesquisa.cdsMain->next())
            oferecidos << pesquisa.cdsMain->field(QStringLiteral("Chave Título")).asString() + u' '
                    + pesquisa.cdsMain->field(QStringLiteral("Valor")).asString();
        EXPECT_TRUE(pesquisa.cdsMain->locate(QStringLiteral("Chave Título"), 1008));
        return int(QDialog::Accepted);
    });
    detalhe.DtvRetornoSEQUENCIAL_TITULO_RECEBERPropertiesButtonClick();
    EXPECT_EQ(oferecidos, (QStringList{"1006 R$ 100,00", "1007 R$ 100,00", "1008 R$ 80,00"}));
    EXPECT_EQ(q->field(QStringLiteral("LINHA")).asInteger(), 3);
    EXPECT_EQ(q->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger(), 1008);
    EXPECT_EQ(q->field(QStringLiteral("NUMERO_TITULO")).asString(), "T1008");
    EXPECT_EQ(banco.scalar("SELECT count(*) FROM tulva.log_tulva WHERE observacao LIKE 'Alterou%'").toInt(), 1);

    // After processing, occurrence 16 is no longer painted red.
    detalhe.processou = true;
    banco.execute("UPDATE tulva_fin.arquivo_retorno SET codigo_ocorrencia = 16 WHERE linha = 1");
    detalhe.qryRetorno->close();
    detalhe.qryRetorno->open();
    vaiPara(3);
    EXPECT_EQ(cores(detalhe, 1).first, QColor(Qt::black));
}


TEST_F(RetornoJanelas, DetailFormTicksIgnoresAndShowsTitleDetails)
{
    auto& banco = Banco();
    Semeia(banco);
    Roda(banco, R"(
        DELETE FROM tulva_fin.cliente WHERE codigo_cliente = 77;
        INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, nome_fantazia) VALUES (77, 'Frigorífico Sul', 'Sul');
        UPDATE tulva_fin.titulo_receber SET codigo_cliente = 77, valor = 1234.5,
               data_vencimento_original = timestamp '2026-02-10' WHERE sequencial_titulo_receber = 1002)");
    QTemporaryDir dir;
    ASSERT_TRUE(importaArquivo(banco, dir, 1, arquivo240(237, {{16, 1001, 0}, {6, 1002, 10000}, {6, 1003, 10000}})));
    banco.execute("UPDATE tulva_fin.arquivo_retorno SET motivo_rejeicao = 'TÍTULO NÃO REGISTRADO NO SISTEMA'");
    test::ScriptedUi ui;
    TF_ArquivoRetornoDetalhe detalhe(1);
    detalhe.show();
    auto* q = detalhe.qryRetorno;
    const auto marcadas = [&] {
        return banco.scalar("SELECT string_agg(linha::text, ',' ORDER BY linha) FROM tulva_fin.arquivo_retorno "
                            "WHERE seleciona = 1").toString();
    };
    // Another bank's occurrence 16 is neither correctable nor red.
    ASSERT_TRUE(q->locate(QStringLiteral("LINHA"), 1));
    EXPECT_FALSE(detalhe.B_Corrige->isEnabled());
    ASSERT_TRUE(q->locate(QStringLiteral("LINHA"), 2));
    EXPECT_EQ(cores(detalhe, 1).first, QColor(Qt::black));

    // Nothing ticked: nothing ignored.
    ui.answer(QMessageBox::Yes);
    detalhe.btnExcluir->click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Nenhum registro selecionado para ser excluído!"));
    EXPECT_EQ(banco.scalar("SELECT count(*) FROM tulva_fin.arquivo_retorno WHERE excluido = 1").toInt(), 0);

    detalhe.b_SelecionarTodos->click();
    EXPECT_EQ(marcadas(), "1,2,3");
    detalhe.b_DesmarcarTodos->click();
    EXPECT_EQ(marcadas(), QString());
    detalhe.DtvRetornoDblClick(detalhe.DtvRetorno->columnOfField(QStringLiteral("SELECIONA"))); // line 2
    EXPECT_EQ(marcadas(), "2");
    detalhe.b_InverterSelecao->click();
    EXPECT_EQ(marcadas(), "1,3");
    ui.answer(QMessageBox::Yes);
    detalhe.btnExcluir->click();
    EXPECT_EQ(banco.scalar("SELECT string_agg(linha || ':' || seleciona || excluido, ',' ORDER BY linha) "
                           "FROM tulva_fin.arquivo_retorno").toString(),
              "1:01,2:00,3:01");

    // The title of the current line in the details window.
    ASSERT_TRUE(q->locate(QStringLiteral("LINHA"), 2));
    ui.onModal([&](QDialog& d) {
        auto& janela = dynamic_cast<TF_ArquivoRetornoDetalheTitulo&>(d);
        EXPECT_EQ(janela.windowTitle(), "Detalhes do Título");
        EXPECT_EQ(janela.edtNumeroTitulo->text(), "T1002");
        EXPECT_EQ(janela.edtValor->text(), "1.234,50");
        EXPECT_EQ(janela.edtRazaoSocial->text(), "Frigorífico Sul");
        EXPECT_EQ(janela.edtNomeFantasia->text(), "Sul");
        test::SalvaRetrato(janela, "detalhe-titulo.png");
        return int(QDialog::Accepted);
    });
    detalhe.btnDetalhes->click();
    EXPECT_EQ(ui.modalRuns(), 1);

    // Deleting every item takes the return's log along, and the account opens again.
    for (int i = 0; i < 3; ++i) {
        ui.answer(QMessageBox::Yes);
        detalhe.ExcluiItemAtual();
    }
    EXPECT_EQ(q->recordCount(), 0);
    EXPECT_EQ(banco.scalar("SELECT count(*) FROM tulva_fin.log_retorno WHERE sequencial_retorno = 1").toInt(), 0);
    EXPECT_TRUE(detalhe.DBEContaCorrente->isEnabled());
    EXPECT_TRUE(detalhe.B_ImportarArquivo->isEnabled());
}


TEST_F(RetornoJanelas, DetailFormListsErrorsExportsAndChecksTheLinesShown)
{
    auto& banco = Banco();
    Semeia(banco);
    Roda(banco, "UPDATE tulva_fin.parametros SET tipo_desconto_cobranca = NULL");
    QTemporaryDir dir;
    // Line 2 names a title of another company: processing refuses it.
    ASSERT_TRUE(importaArquivo(banco, dir, 1, arquivo240(237, {{6, 1001, 10000}, {6, 2001, 10000}})));
    test::ScriptedUi ui;
    TF_ArquivoRetornoDetalhe detalhe(1);
    detalhe.resize(1100, 520);
    detalhe.show();
    auto* erros = detalhe.DtvErros->gridModel();
    EXPECT_EQ(erros->rowCount(), 0);
    EXPECT_EQ(detalhe.findChild<QLabel*>(QStringLiteral("shpLiquidadoTexto"))->text(), "Título já liquidado");
    EXPECT_EQ(detalhe.findChild<QLabel*>(QStringLiteral("shpExcluidaTexto"))->text(), "Linha excluída");

    // A failed run: its error shows under the items, on one line.
    detalhe.B_ProcessarRetorno->click();
    EXPECT_TRUE(ui.texts().last().startsWith("Existe 1 linha(s) com inconsistência no Retorno."));
    ASSERT_EQ(erros->rowCount(), 1);
    EXPECT_EQ(erros->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Mensagem de Erro");
    EXPECT_EQ(erros->data(erros->index(0, 0), Qt::DisplayRole).toInt(), 2);
    const QString mensagem = erros->data(erros->index(0, 1), Qt::DisplayRole).toString();
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Chave Tít(2001) não pertence ao banco, conta e empresa do retorno!")));

    // "Exportar": the items as the grid shows them.
    const QString planilha = dir.filePath("itens.xls");
    ui.saveAs(planilha);
    detalhe.btnExportaExcel->click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Exportação do grid concluída."));
    QFile f(planilha);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(conteudo.contains(QStringLiteral("<Data ss:Type=\"String\">Chave Título</Data>")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Chave Tít(2001) não pertence")));
    EXPECT_EQ(conteudo.count(QStringLiteral("<Row>")), 3);
    // The "Excluir" column is a check box on screen; the sheet keeps its 0/1.
    EXPECT_EQ(conteudo.count(QStringLiteral("<Row><Cell><Data ss:Type=\"String\">0</Data></Cell>")), 2);

    // Line 2 ignored and the grid showing ignored lines only: nothing active to process.
    IgnoraItensRetorno(banco, 1, {2});
    detalhe.qryRetorno->close();
    detalhe.qryRetorno->open();
    detalhe.qryRetorno->setFilter(QStringLiteral("EXCLUIDO = 1"));
    detalhe.qryRetorno->setFiltered(true);
    ASSERT_EQ(detalhe.DtvRetorno->gridModel()->rowCount(), 1);
    detalhe.B_ProcessarRetorno->click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Não existe item Ativo para ser processado.\r\rVerifique se não foram "
                                                "todos Ignorados/Excluído!"));
    EXPECT_EQ(banco.scalar("SELECT processado FROM tulva_fin.log_retorno").toInt(), 0);
    detalhe.qryRetorno->setFiltered(false);
    Roda(banco, R"(INSERT INTO tulva_fin.log_retorno_erro (id_log_retorno_erro, id_log_retorno, linha, mensagem)
                   SELECT nextval('tulva_fin.sq_log_retorno_erro'), id_log_retorno, 9, E'primeira\r\nsegunda'
                     FROM tulva_fin.log_retorno)");
    detalhe.B_ProcessarRetorno->click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Processamento concluído!\rForam processadas 1 linhas."));
    // The list is read again after the run; a message of several lines shows on one.
    ASSERT_EQ(erros->rowCount(), 2);
    EXPECT_EQ(erros->data(erros->index(1, 1), Qt::DisplayRole).toString(), "primeira segunda");

    // A double click away from the editable columns shows the line's title.
    ASSERT_TRUE(detalhe.qryRetorno->locate(QStringLiteral("LINHA"), 1));
    double chave = 0;
    ui.onModal([&](QDialog& d) {
        chave = dynamic_cast<TF_ArquivoRetornoDetalheTitulo&>(d).chave_titulo;
        return int(QDialog::Accepted);
    });
    detalhe.DtvRetornoDblClick(detalhe.DtvRetorno->columnOfField(QStringLiteral("NOSSO_NUMERO")));
    EXPECT_EQ(chave, 1001);

    // A return without items has nothing to export: no dialog.
    const auto mensagens = ui.texts().size();
    TF_ArquivoRetornoDetalhe vazio(2);
    vazio.show();
    vazio.btnExportaExcel->click();
    EXPECT_EQ(ui.texts().size(), mensagens);
}

// "Processar" asks the run's questions in order, and a No writes nothing; then it tells how the
// run ended: a registry fault in an instruction's complement, the inconsistencies, the success.
TEST_F(RetornoJanelas, ProcessarAsksBeforeTheRunAndTellsHowItEnded)
{
    auto& banco = Banco();
    Semeia(banco);
    Roda(banco, "UPDATE tulva_fin.parametros SET tipo_desconto_cobranca = NULL");
    QTemporaryDir dir;
    ASSERT_TRUE(importaArquivo(banco, dir, 1, arquivo240(237, {{6, 1001, 10000}, {6, 1002, 10000}})));
    Roda(banco, "UPDATE tulva_fin.titulo_receber SET data_baixa = timestamp '2026-03-01' WHERE sequencial_titulo_receber = 1002");
    const auto escrito = [&] {
        return banco.scalar("SELECT (SELECT count(*) FROM tulva_fin.instrucao_titulo) + (SELECT count(*) FROM "
                            "tulva_fin.recebimento_titulo) + (SELECT sum(processado) FROM tulva_fin.log_retorno)").toInt();
    };
    test::ScriptedUi ui;
    TF_ArquivoRetornoDetalhe detalhe(1);
    detalhe.show();
    const QString confirma = QStringLiteral("Deseja realmente processar os títulos importados?");
    const QString liquidados = QStringLiteral("O arquivo de retorno contém títulos já liquidados (títulos destacados em "
                                              "vermelho)! Deseja continuar o processamento?");
    const auto clica = [&] {
        const qsizetype antes = ui.texts().size();
        detalhe.B_ProcessarRetornoClick();
        return ui.texts().mid(antes);
    };

    ui.answer(QMessageBox::No);
    EXPECT_EQ(clica(), QStringList{confirma});
    ui.answer(QMessageBox::Yes);
    ui.answer(QMessageBox::No);
    EXPECT_EQ(clica(), (QStringList{confirma, liquidados}));
    EXPECT_EQ(escrito(), 0);

    // The instruction's complement must be a date: the run stops and nothing stays.
    Roda(banco, "UPDATE tulva_fin.instrucao_cobranca SET tipo_complemento = 'D' WHERE codigo_instrucao_cobranca = 50");
    ui.answer(QMessageBox::Yes);
    ui.answer(QMessageBox::Yes);
    EXPECT_EQ(clica(), (QStringList{confirma, liquidados,
                                    QStringLiteral("Erro na Formatação do Tipo do Complemento da Instrução de Código 50! "
                                                   "Por favor, verifique o Cadastro! "),
                                    QStringLiteral("Existe 1 linha(s) com inconsistência no Retorno.\rAcerte essas "
                                                   "inconsistências e tente processar novamente.")}));
    EXPECT_EQ(escrito(), 0);

    Roda(banco, "UPDATE tulva_fin.instrucao_cobranca SET tipo_complemento = NULL WHERE codigo_instrucao_cobranca = 50");
    ui.answer(QMessageBox::Yes);
    ui.answer(QMessageBox::Yes);
    EXPECT_EQ(clica(), (QStringList{confirma, liquidados, QStringLiteral("Processamento concluído!\rForam processadas 2 linhas.")}));
    EXPECT_FALSE(detalhe.B_ProcessarRetorno->isEnabled());
    EXPECT_EQ(clica(), QStringList{QStringLiteral("ATENÇÃO: Não é possível processar um retorno já processado ou ignorado!")});
}

TEST_F(RetornoJanelas, DetailFormChoosesTheAccountOfANewReturn)
{
    auto& banco = Banco();
    Semeia(banco);
    Roda(banco, R"(
        INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,
           numero_conta, digito_conta, nome, ativa, tipo_remessa, layout_retorno)
        VALUES (40, 1, 1, '77777', '1', 'Conta Quarenta', 'S', 'TM', 0),
           (41, 1, 1, '77777', '2', 'Conta Quarenta e Um', 'S', 'TM', 0);
        INSERT INTO tulva_fin.retorno (sequencial_retorno, codigo_banco, codigo_empresa, data, excluido)
        VALUES (3, 237, 1, localtimestamp(0), 0))");
    const auto contaDoRetorno = [&] {
        return banco.scalar("SELECT coalesce(sequencial_conta_corrente, 0) FROM tulva_fin.retorno "
                            "WHERE sequencial_retorno = 3").toInt();
    };
    test::ScriptedUi ui;
    TF_ArquivoRetornoDetalhe detalhe(3);
    detalhe.show();
    ASSERT_TRUE(detalhe.DBEContaCorrente->isEnabled());
    const auto digita = [&](const QString& numero) {
        detalhe.DBEContaCorrente->setText(numero);
        emit detalhe.DBEContaCorrente->editingFinished();
    };
    // Unknown, another company's, or ambiguous numbers are refused and the box is emptied.
    const struct {
        const char* numero;
        const char* mensagem;
    } recusados[] = {
        {"99999", "Não existe uma conta com esse número, por favor, verifique!"},
        {"55555", "Não existe uma conta com esse número, por favor, verifique!"},
        {"77777", "Existe mais de uma conta com esse número, por favor, use a pesquisa."},
    };
    for (const auto& c : recusados) {
        SCOPED_TRACE(c.numero);
        digita(QString::fromLatin1(c.numero));
        EXPECT_EQ(ui.texts().last(), QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(detalhe.DBEContaCorrente->text().isEmpty());
        EXPECT_EQ(contaDoRetorno(), 0);
    }
    digita(QStringLiteral("12345"));
    EXPECT_EQ(contaDoRetorno(), 10);
    EXPECT_EQ(detalhe.Label6->text(), "Conta Um");
    // A file account shows the items with their selection buttons; an account of the boleto web
    // API its own panel, without them.
    EXPECT_EQ(detalhe.paineis->currentWidget(), detalhe.pnlTitulos);
    EXPECT_TRUE(detalhe.b_SelecionarTodos->isVisible());
    for (const char* tipo : {"PM", "PA", "TM"}) {
        SCOPED_TRACE(tipo);
        banco.execute("UPDATE tulva_fin.conta_corrente SET tipo_remessa = :t WHERE sequencial_conta_corrente = 10",
                      {{"t", QString::fromLatin1(tipo)}});
        const bool arquivo = QByteArray(tipo) == "TM";
        EXPECT_EQ(detalhe.AjustaPainelTipoRemessa(10), QString::fromLatin1(tipo));
        EXPECT_EQ(detalhe.paineis->currentWidget() == detalhe.pnlTitulos, arquivo);
        EXPECT_EQ(detalhe.b_SelecionarTodos->isVisible(), arquivo);
        EXPECT_EQ(detalhe.btnExportaExcel->isVisible(), arquivo);
    }

    // The lookup lists the active accounts of the return's company and bank only.
    QStringList oferecidas;
    ui.onModal([&](QDialog& d) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal7&>(d);
        for (pesquisa.cdsMain->first(); !pesquisa.cdsMain->eof(); pesquisa.cdsMain->next())
            oferecidas << pesquisa.cdsMain->field(QStringLiteral("ID")).asString();
        EXPECT_TRUE(pesquisa.cdsMain->locate(QStringLiteral("ID"), 41));
        return int(QDialog::Accepted);
    });
    detalhe.tlPesquisa1->click();
    oferecidas.sort();
    EXPECT_EQ(oferecidas, (QStringList{"10", "40", "41"}));
    EXPECT_EQ(contaDoRetorno(), 41);
    EXPECT_EQ(detalhe.DBEContaCorrente->text(), "77777");
    EXPECT_EQ(detalhe.Label6->text(), "Conta Quarenta e Um");

    // Once items were read for the account, it stays.
    Roda(banco, R"(INSERT INTO tulva_fin.arquivo_retorno (id_arquivo_retorno, sequencial_retorno, linha)
                   VALUES (nextval('tulva_fin.sq_arquivo_retorno'), 3, 1))");
    detalhe.qryRetorno->close();
    detalhe.qryRetorno->open();
    detalhe.AtualizaBotoes();
    EXPECT_FALSE(detalhe.DBEContaCorrente->isEnabled());
    EXPECT_FALSE(detalhe.tlPesquisa1->isEnabled());
    EXPECT_THROW(DefineContaRetorno(banco, 3, 10), platform::Error);
    EXPECT_EQ(contaDoRetorno(), 41);
}

} // namespace
