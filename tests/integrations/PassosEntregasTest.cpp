// The delivery-monitoring service's invoiced trip on real PostgreSQL against the REST stand-in,
// through the console's "Envia" and "Cancela" for company 95: romaneio 9601's trip, its two
// deliveries, four NF-e under their deliveries and their items; a rerun after a refused note; a
// trip id already stored; a refused trip and a refused delivery; the romaneios that yield no trip;
// the cancellation clearing every id (and a refused one clearing none) and a send after it.
#include "integrations/monitoring_console/OperacoesConsole.h"
#include "integrations/monitoring_console/PassosEntregas.h"

#include "host/ServicosIntegracaoLocal.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <QDateTime>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::monitoring_console;
using integrations::registry::Json;

namespace {

// Base path that the tests extend for lookups, deliveries, notes, items and cancellation. Used
// alone as a suffix in corpos it picks out just the trip's POST, because the deeper paths go on
// after it.
const QString kViagens = QStringLiteral("/ravex/viagens-faturadas");

class PassosEntregasTest : public ::testing::Test {
protected:
    // Brings the romaneios of company 95 back to the state before a send. One test also calls it
    // by hand between its cases, so it must stay repeatable on a fixture already in use.
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        // The seeds load only if their marker row is missing, so columns changed by an earlier
        // test keep their values unless the updates below reset them.
        test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 93"));
        test::SemeiaSeFaltar(*banco, "monitoramento_entregas", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9601"));
        // The log is emptied so that a count of its rows, such as the 15 of the full send, covers
        // the current test alone.
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, token = NULL WHERE id_integracao_api = 95"),
                       {{QStringLiteral("url"), servico.url()}});
        // These four columns decide what a send still has to do: a record with an id is reported
        // as already integrated, one without is posted. An id left here would shorten the expected
        // call lists.
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET id_viagem_monitoramento = NULL WHERE codigo_empresa = 95"));
        banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET id_entrega_monitoramento = NULL WHERE codigo_empresa = 95"));
        banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET id_integracao_monitoramento = NULL WHERE codigo_empresa = 95"));
        banco->execute(QStringLiteral("UPDATE tulva_nfe.item_nota SET id_integracao_monitoramento = NULL WHERE id_item_nota BETWEEN 960000 AND 969999"));
        servico.ligaRavex();
    }

    void botao(const QString& acao, double romaneio = 9601)
    {
        servico.limpaChamadas();
        linhas.clear();
        cores.clear();
        // Each line and its colour are appended together, which keeps the two lists parallel;
        // corDe relies on equal indexes.
        console = std::make_unique<ConsoleMonitoramento>(*banco, [this](const QString& t, const QColor& c) {
            linhas << t;
            cores << c;
        });
        console->vCodigoEmpresa = 95;
        console->vSequencialRomaneio = romaneio;
        OperacoesConsole operacoes(*console, Q_Parametros(*banco, 95));
        // The callback answers yes to any question the operation asks, so no test waits for a
        // user.
        operacoes.Botao(acao, [](const QString&) { return true; });
    }

    // The service's calls after the token, as "METHOD path".
    QStringList caminhos() const
    {
        // The token request is left out so that the expected lists hold only the business calls,
        // in the order they arrived.
        QStringList c;
        for (const auto& x : servico.chamadas())
            if (x.caminho != QLatin1String(host::ServicosIntegracaoLocal::kCaminhoTokenRavex)) c << x.metodo + QLatin1Char(' ') + x.caminho;
        return c;
    }
    // Parsed bodies of the calls with this method whose path ends in the given text, in order of
    // arrival. The suffix separates the levels: "/entregas" matches a delivery's POST but not
    // ".../entregas/RVX-3/notas-fiscais".
    QList<Json> corpos(const QString& metodo, const QString& fim) const
    {
        QList<Json> l;
        for (const auto& x : servico.chamadas())
            if (x.metodo == metodo && x.caminho.endsWith(fim)) l << Json::parse(x.corpo.toStdString());
        return l;
    }
    QString id(const char* sql) { return banco->scalar(QString::fromLatin1(sql)).toString(); }
    // First column of each row, in the query's order. The callers put '-' in place of NULL, so a
    // record without an id keeps its position in the list and can be compared.
    QStringList ids(const char* sql)
    {
        const platform::Result r = banco->exec(QString::fromLatin1(sql));
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }
    // Ordered by item id over the four notes of romaneio 9601, two items a note: positions 0 and 1
    // belong to note 96011, 6 and 7 to 96014.
    QStringList idsItens() { return ids("SELECT nvl(id_integracao_monitoramento, '-') FROM tulva_nfe.item_nota WHERE id_nota_fiscal BETWEEN 96011 AND 96014 ORDER BY id_item_nota"); }
    QStringList idsNotas() { return ids("SELECT nvl(id_integracao_monitoramento, '-') FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 96011 AND 96014 ORDER BY id_nota_fiscal"); }
    QStringList idsEntregas() { return ids("SELECT nvl(id_entrega_monitoramento, '-') FROM tulva_ven.pedido WHERE sequencial_romaneio = 9601 ORDER BY sequencial_pedido"); }
    QString idViagem() { return id("SELECT nvl(id_viagem_monitoramento, '-') FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9601"); }
    // Colour of the first line equal to the whole text. For a line never written indexOf gives -1
    // and value() returns an invalid QColor, so a missing line fails the colour comparison instead
    // of reading out of range.
    QColor corDe(const QString& linha) const { return cores.value(linhas.indexOf(linha)); }

    // Declared before the console so that it is destroyed after it, as the console is built on
    // this connection.
    std::unique_ptr<platform::Connection> banco;
    host::ServicosIntegracaoLocal servico;
    std::unique_ptr<ConsoleMonitoramento> console;
    QStringList linhas;
    QList<QColor> cores;
};

// Reads a field that must be present and be a JSON string. A number or a missing key throws and
// fails the test, so each use also checks that the value is sent as text, "208.5" and not 208.5.
std::string Str(const Json& j, const char* campo) { return j.at(campo).get<std::string>(); }

TEST_F(PassosEntregasTest, TwoOrdersWithTwoNotesEachAreSentAsTripDeliveriesNotesAndItems)
{
    botao(QStringLiteral("Envia"));
    const QString v = kViagens + QStringLiteral("/RVX-1/entregas/");
    // The order loaded last is delivery 1 (RVX-2); the notes go by order, each under its delivery.
    const QStringList esperado = {
        QStringLiteral("GET ") + kViagens + QStringLiteral("/identificador/9601"),
        QStringLiteral("POST ") + kViagens,
        QStringLiteral("GET ") + v + QStringLiteral("P-2"), QStringLiteral("POST ") + kViagens + QStringLiteral("/RVX-1/entregas"),
        QStringLiteral("GET ") + v + QStringLiteral("P-1"), QStringLiteral("POST ") + kViagens + QStringLiteral("/RVX-1/entregas"),
        QStringLiteral("POST ") + v + QStringLiteral("RVX-3/notas-fiscais"),
        QStringLiteral("POST ") + v + QStringLiteral("RVX-3/notas-fiscais/RVX-4/itens"),
        QStringLiteral("POST ") + v + QStringLiteral("RVX-3/notas-fiscais/RVX-4/itens"),
        QStringLiteral("POST ") + v + QStringLiteral("RVX-3/notas-fiscais"),
        QStringLiteral("POST ") + v + QStringLiteral("RVX-3/notas-fiscais/RVX-7/itens"),
        QStringLiteral("POST ") + v + QStringLiteral("RVX-3/notas-fiscais/RVX-7/itens"),
        QStringLiteral("POST ") + v + QStringLiteral("RVX-2/notas-fiscais"),
        QStringLiteral("POST ") + v + QStringLiteral("RVX-2/notas-fiscais/RVX-10/itens"),
        QStringLiteral("POST ") + v + QStringLiteral("RVX-2/notas-fiscais/RVX-10/itens"),
        QStringLiteral("POST ") + v + QStringLiteral("RVX-2/notas-fiscais"),
        QStringLiteral("POST ") + v + QStringLiteral("RVX-2/notas-fiscais/RVX-13/itens"),
        QStringLiteral("POST ") + v + QStringLiteral("RVX-2/notas-fiscais/RVX-13/itens"),
    };
    // Joined into one text, so a failure shows both sequences in full and a missing, extra or
    // swapped call is easy to spot.
    EXPECT_EQ(caminhos().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
    EXPECT_EQ(idViagem(), QStringLiteral("RVX-1"));
    // Sorted by order, not by delivery sequence: the first order was sent second and so holds
    // RVX-3.
    EXPECT_EQ(idsEntregas(), (QStringList{QStringLiteral("RVX-3"), QStringLiteral("RVX-2")}));
    EXPECT_EQ(idsNotas(), (QStringList{QStringLiteral("RVX-4"), QStringLiteral("RVX-7"), QStringLiteral("RVX-10"), QStringLiteral("RVX-13")}));
    EXPECT_EQ(idsItens(), (QStringList{QStringLiteral("RVX-5"), QStringLiteral("RVX-6"), QStringLiteral("RVX-8"), QStringLiteral("RVX-9"),
                                       QStringLiteral("RVX-11"), QStringLiteral("RVX-12"), QStringLiteral("RVX-14"), QStringLiteral("RVX-15")}));
    EXPECT_EQ(corDe(QStringLiteral("Notas Fiscal Concluída")), CorSucesso());
    EXPECT_FALSE(console->vErro);

    // The trip: the notes' totals against the seed's rows, the master data's ids, the server's
    // time with "Z" and a day after it.
    const Json viagem = corpos(QStringLiteral("POST"), kViagens).value(0);
    EXPECT_EQ(Str(viagem, "identificador"), "9601");
    // The trip's gross weight equals the sum of its two deliveries checked further down: 43 +
    // 165.5 = 208.5.
    EXPECT_EQ(Str(viagem, "pesoBrutoTotal"), "208.5");
    EXPECT_EQ(Str(viagem, "pesoLiquidoTotal"), "187.5");
    EXPECT_EQ(Str(viagem, "valor"), "1875.75");
    EXPECT_EQ(Str(viagem, "quantidadeCaixas"), "18");
    EXPECT_EQ(Str(viagem, "kmEstimado"), "320.5");
    EXPECT_EQ(Str(viagem, "embarcadorId"), "601");
    EXPECT_EQ(Str(viagem, "unidadeId"), "501");
    EXPECT_EQ(Str(viagem, "cooperativaId"), "T-77");
    EXPECT_EQ(Str(viagem, "transportadoraId"), "T-77");
    EXPECT_EQ(Str(viagem, "veiculoId"), "V-88");
    EXPECT_EQ(viagem.at("possuiOrdemEspecial"), false);
    EXPECT_EQ(viagem.at("computarIndicador"), true);
    const QDateTime inicio = QDateTime::fromString(QString::fromStdString(Str(viagem, "estimativaInicio")), Qt::ISODateWithMs);
    const QDateTime fim = QDateTime::fromString(QString::fromStdString(Str(viagem, "estimativaFim")), Qt::ISODateWithMs);
    // Needed before the comparison of dates: two invalid QDateTime values compare equal, so
    // unreadable texts in both fields would pass it.
    ASSERT_TRUE(inicio.isValid());
    EXPECT_TRUE(Str(viagem, "estimativaInicio").ends_with("Z"));
    EXPECT_EQ(inicio.addDays(1), fim);

    // The deliveries: the place's city and district for 96901, the client's for 96902.
    const QList<Json> entregas = corpos(QStringLiteral("POST"), QStringLiteral("/entregas"));
    ASSERT_EQ(entregas.size(), 2);
    EXPECT_EQ(Str(entregas[0], "sequencia"), "1");
    EXPECT_EQ(Str(entregas[0], "cidade"), "BLUMENAU/SC");
    EXPECT_EQ(Str(entregas[0], "bairro"), "GARCIA");
    EXPECT_EQ(Str(entregas[0], "pesoBruto"), "43");
    EXPECT_EQ(Str(entregas[0], "tipoCliente"), "VAREJO");
    EXPECT_EQ(Str(entregas[1], "sequencia"), "2");
    EXPECT_EQ(Str(entregas[1], "cidade"), "GASPAR/SC");
    EXPECT_EQ(Str(entregas[1], "bairro"), "POCO GRANDE");
    EXPECT_EQ(Str(entregas[1], "pesoBruto"), "165.5");
    // The key must be present with a null value; at() throws if it is left out.
    EXPECT_TRUE(entregas[1].at("agendamentoDataHora").is_null());

    // The notes: only the authorised CT-e gives CT-e keys; 6002's cancelled one gives none.
    const QList<Json> notas = corpos(QStringLiteral("POST"), QStringLiteral("/notas-fiscais"));
    // Stops the test here if the count is wrong, since the indexes below would read past the end.
    // The order is 6001 and 6002 under RVX-3, then 6003 and 6004 under RVX-2.
    ASSERT_EQ(notas.size(), 4);
    EXPECT_EQ(Str(notas[0], "numero"), "6001");
    EXPECT_EQ(Str(notas[0], "numeroCte"), "8001");
    EXPECT_EQ(Str(notas[0], "dataEmissaoCte"), "2026-12-05T10:30:00.000Z");
    EXPECT_EQ(Str(notas[0], "valorCte"), "1500.75");
    EXPECT_EQ(Str(notas[0], "numeroPedido"), "RVX-3");
    EXPECT_EQ(Str(notas[0], "remetenteId"), "601");
    // For the notes without an authorised CT-e the three keys must be absent altogether; a null or
    // empty value would fail as well.
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(notas[i].contains("numeroCte"));
        EXPECT_FALSE(notas[i].contains("dataEmissaoCte"));
        EXPECT_FALSE(notas[i].contains("valorCte"));
    }
    EXPECT_EQ(Str(notas[1], "valor"), "500.5");
    EXPECT_EQ(Str(notas[3], "serie"), "2");
    EXPECT_EQ(Str(notas[3], "numeroPedido"), "RVX-2");

    // The items: kilos weigh their quantity, boxes their quantity times the product's weight.
    const QList<Json> itens = corpos(QStringLiteral("POST"), QStringLiteral("/itens"));
    ASSERT_EQ(itens.size(), 8);
    EXPECT_EQ(Str(itens[0], "referenciaItem"), "9601");
    EXPECT_EQ(Str(itens[0], "pesoBruto"), "80.25");
    EXPECT_EQ(Str(itens[0], "quantidade"), "4");
    EXPECT_EQ(Str(itens[0], "valorUnitario"), "9.5");
    EXPECT_EQ(Str(itens[0], "produtoId"), "PR-1");
    EXPECT_EQ(Str(itens[1], "sequencia"), "2");
    EXPECT_EQ(Str(itens[1], "prioridade"), "2");
    EXPECT_EQ(Str(itens[1], "pesoBruto"), "25");
    EXPECT_EQ(Str(itens[1], "pesoLiquido"), "25");
    EXPECT_EQ(Str(itens[1], "produtoId"), "PR-2");

    // One concluded log row a record sent: 1 + 2 + 4 + 8; the lookups, made before their record was
    // sent, found nothing.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log WHERE situacao = 'Integração Concluida' "
                                           "AND id_integracao_recurso BETWEEN 9502 AND 9507")).toInt(), 15);
    // On a first send a lookup that finds nothing is a warning, not a failure: the trip and both
    // deliveries are posted straight after it.
    EXPECT_EQ(corDe(QStringLiteral("Viagem Faturada não encontrada")), CorAviso());
    EXPECT_EQ(linhas.count(QStringLiteral("Entrega não encontrada")), 2);
    // Each item of a note just sent has its black line, as a pending item of a sent note has.
    EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^Item Nota Fiscal: \\d+$"))).size(), 8);
    EXPECT_EQ(corDe(QStringLiteral("Item Nota Fiscal: 960111")), CorProgresso());
}

// Shows that a failed send can be repeated without posting again what already has an id. The
// refusal is set on the second delivery's notes, so the first delivery's two notes and four items
// are stored before the send stops.
TEST_F(PassosEntregasTest, ARerunAfterARefusedNoteSendsOnlyWhatHasNoId)
{
    const QString notasSegunda = kViagens + QStringLiteral("/RVX-1/entregas/RVX-2/notas-fiscais");
    // The replaced answer holds for this path until restaura. The path can be written in advance
    // because the first delivery sent takes RVX-2.
    servico.responde(notasSegunda, {400, R"({"success":false,"message":"Nota recusada"})"});
    botao(QStringLiteral("Envia"));
    // 6003 was refused and 6004, which shares its path, was never tried; both stay without an id
    // and are left for the rerun.
    EXPECT_EQ(idsNotas(), (QStringList{QStringLiteral("RVX-4"), QStringLiteral("RVX-7"), QStringLiteral("-"), QStringLiteral("-")}));
    EXPECT_EQ(corDe(QStringLiteral("Atenção! Falha no Envio de Notas Fiscais - {\"success\":false,\"message\":\"Nota recusada\"}"
                                   ", verique no console de integração")), CorFalha());
    EXPECT_FALSE(linhas.contains(QStringLiteral("Nota Fiscal Documento: 6004 Série: 2"))); // the send ended at 6003
    EXPECT_FALSE(linhas.contains(QStringLiteral("Notas Fiscal Concluída")));
    // One item of an integrated note lost its id: the rerun sends it and the two missing notes.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.item_nota SET id_integracao_monitoramento = NULL WHERE id_item_nota = 960122"));
    // Must come before the second press, or 6003 would be refused again.
    servico.restaura(notasSegunda);
    botao(QStringLiteral("Envia"));
    // Only the POSTs are compared, because the question here is what gets sent again, not what
    // gets looked up.
    QStringList posts;
    for (const QString& c : caminhos())
        if (c.startsWith(u"POST")) posts << c;
    const QString v = QStringLiteral("POST ") + kViagens + QStringLiteral("/RVX-1/entregas/");
    // The item lost takes RVX-10; 6003 and 6004 then RVX-11 and RVX-14, each before its two items.
    EXPECT_EQ(posts.join(u'\n').toStdString(),
              (QStringList{v + QStringLiteral("RVX-3/notas-fiscais/RVX-7/itens"), v + QStringLiteral("RVX-2/notas-fiscais"),
                           v + QStringLiteral("RVX-2/notas-fiscais/RVX-11/itens"), v + QStringLiteral("RVX-2/notas-fiscais/RVX-11/itens"),
                           v + QStringLiteral("RVX-2/notas-fiscais"), v + QStringLiteral("RVX-2/notas-fiscais/RVX-14/itens"),
                           v + QStringLiteral("RVX-2/notas-fiscais/RVX-14/itens")})
                  .join(u'\n').toStdString());
    // One line for each level, trip, delivery, note and item, to show that each of them reports a
    // stored id and skips the sending.
    for (const char* l : {"Viagem já está integrado com Ravex", "Entrega do pedido: 960102 já está integrado com Ravex",
                          "Nota Fiscal Documento: 6001 Série: 1 já está integrado com Ravex", "Item Nota Fiscal: 960111 já está integrado com Ravex"})
        EXPECT_EQ(corDe(QString::fromUtf8(l)), CorAviso()) << l;
    EXPECT_EQ(corDe(QStringLiteral("Item Nota Fiscal: 960122")), CorProgresso());
    EXPECT_EQ(corDe(QStringLiteral("Notas Fiscal Concluída")), CorSucesso());
    EXPECT_FALSE(idsItens().contains(QStringLiteral("-")));
}

// The id stored in the database, not the result of the lookup, decides what is posted. Both
// deliveries are found at the service, yet they are posted again because their own ids were
// cleared, while the trip keeps its id and is not.
TEST_F(PassosEntregasTest, AStoredTripIdSendsOnlyTheDeliveriesNotesAndItems)
{
    // The trip sent, then the romaneio's deliveries, notes and items lost their ids: only the trip's stays.
    botao(QStringLiteral("Envia"));
    ASSERT_EQ(idViagem(), QStringLiteral("RVX-1"));
    banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET id_entrega_monitoramento = NULL WHERE codigo_empresa = 95"));
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET id_integracao_monitoramento = NULL WHERE codigo_empresa = 95"));
    banco->execute(QStringLiteral("UPDATE tulva_nfe.item_nota SET id_integracao_monitoramento = NULL WHERE id_item_nota BETWEEN 960000 AND 969999"));
    botao(QStringLiteral("Envia"));
    EXPECT_EQ(corDe(QStringLiteral("Viagem Faturada encontrada")), CorSucesso()); // the lookup finds the trip sent
    EXPECT_EQ(linhas.count(QStringLiteral("Entrega encontrada")), 2);              // and the deliveries under it
    EXPECT_EQ(corDe(QStringLiteral("Viagem já está integrado com Ravex")), CorAviso());
    // contains() on a list compares whole entries, so the deliveries' longer POST paths do not
    // count as the trip's.
    EXPECT_FALSE(caminhos().contains(QStringLiteral("POST ") + kViagens));
    EXPECT_EQ(idViagem(), QStringLiteral("RVX-1"));
    EXPECT_EQ(corpos(QStringLiteral("POST"), QStringLiteral("/RVX-1/entregas")).size(), 2);
    EXPECT_EQ(corpos(QStringLiteral("POST"), QStringLiteral("/notas-fiscais")).size(), 4);
    EXPECT_EQ(corpos(QStringLiteral("POST"), QStringLiteral("/itens")).size(), 8);
    EXPECT_FALSE(idsItens().contains(QStringLiteral("-")));
}

// Each case replaces the answer of one step and checks that the steps after it are not reached.
// Refusing the trip leaves two calls, its lookup and its POST; refusing the first delivery leaves
// four, as that delivery's lookup and POST are added.
TEST_F(PassosEntregasTest, ARefusedTripOrDeliveryShowsTheAnswerAndSendsNothingAfterIt)
{
    const QByteArray recusa = R"({"success":false,"message":"Recusado"})";
    // An answer accepted without its id ("data") is a failure: a trip stored without one would be
    // sent again and its deliveries posted under no trip.
    const QByteArray semId = R"({"success":true})";
    // The red line depends on the kind of failure: a refused trip or delivery is shown as the bare
    // answer, while an accepted answer without its id is wrapped in the "Atenção!" sentence.
    const struct {
        QString caminho;
        QByteArray resposta;
        QString linha;  // the red line
        int chamadas;   // the service's calls after the token
    } casos[] = {
        {kViagens, recusa, QString::fromUtf8(recusa), 2},
        {kViagens + QStringLiteral("/RVX-1/entregas"), recusa, QString::fromUtf8(recusa), 4},
        {kViagens, semId,
         QStringLiteral("Atenção! Falha no Envio de Viagem Faturada - {\"success\":true}, verique no console de integração"), 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha.toStdString());
        // The cases share one fixture, so the ids stored by one must be cleared before the next;
        // the delivery case, for instance, leaves a trip id behind.
        SetUp();
        // The answer without an id goes out with status 200, so only the missing "data" can make
        // it a failure.
        servico.responde(caso.caminho, {caso.resposta == semId ? 200 : 400, caso.resposta});
        botao(QStringLiteral("Envia"));
        servico.restaura(caso.caminho);
        EXPECT_EQ(corDe(caso.linha), CorFalha());
        // The call count tells where the send stopped. After two calls the trip itself failed and
        // has no id; after four it had been accepted, and its id stays although the delivery was
        // refused.
        EXPECT_EQ(idViagem(), caso.chamadas == 2 ? QStringLiteral("-") : QStringLiteral("RVX-1"));
        EXPECT_TRUE(console->vErro);
        EXPECT_EQ(caminhos().size(), caso.chamadas) << caminhos().join(u'\n').toStdString();
        EXPECT_EQ(idsEntregas(), (QStringList{QStringLiteral("-"), QStringLiteral("-")}));
        EXPECT_EQ(idsNotas().count(QStringLiteral("-")), 4);
        for (const QString& l : linhas) EXPECT_FALSE(l.contains(u"já está integrado")) << l.toStdString();
        EXPECT_FALSE(linhas.contains(QStringLiteral("Enviando Notas Fiscais")));
    }
}

TEST_F(PassosEntregasTest, ACancelledRomaneioOrOneWithAReturnNoteYieldsNoTrip)
{
    for (const double romaneio : {9602.0, 9603.0}) {
        SCOPED_TRACE(romaneio);
        // Starts as true so that the false expected below must have been written by the query.
        bool achou = true;
        Q_ViagemFaturada(*banco, 95, romaneio, &achou);
        EXPECT_FALSE(achou);
        botao(QStringLiteral("Envia"), romaneio);
        // first() may not be called on an empty list, so the test ends here if the button made no
        // calls.
        ASSERT_FALSE(caminhos().isEmpty());
        EXPECT_EQ(caminhos().first(), QStringLiteral("GET ") + kViagens + QStringLiteral("/identificador/"));
        const Json viagem = corpos(QStringLiteral("POST"), kViagens).value(0);
        EXPECT_EQ(Str(viagem, "identificador"), "");
        EXPECT_EQ(Str(viagem, "veiculoId"), "");
    }
    // The romaneio cancelled in lower or upper case yields no trip and sends no delivery, note or item.
    for (const char* situacao : {"c", "C"}) {
        SCOPED_TRACE(situacao);
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET situacao = :s WHERE sequencial_romaneio = 9602"),
                       {{QStringLiteral("s"), QString::fromLatin1(situacao)}});
        bool achouCancelado = true;
        Q_ViagemFaturada(*banco, 95, 9602, &achouCancelado);
        // The queries for deliveries, notes and items are called directly as well, because each
        // has to leave out the cancelled romaneio by itself.
        EXPECT_FALSE(achouCancelado);
        EXPECT_TRUE(Q_Entregas(*banco, 95, 9602).isEmpty());
        EXPECT_TRUE(Q_NotasFiscais(*banco, 95, 9602).isEmpty());
        EXPECT_TRUE(Q_ItensNotasFiscais(*banco, 95, 9602, 96021).isEmpty());
        botao(QStringLiteral("Envia"), 9602);
        // Notes and items are posted below a delivery's path, so the absence of "/entregas" rules
        // out all three levels at once.
        EXPECT_TRUE(caminhos().filter(QStringLiteral("/entregas")).isEmpty());
    }
    // SetUp clears ids but not this column, so the row is set back from 'C' here for whatever test
    // runs next.
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET situacao = 'c' WHERE sequencial_romaneio = 9602"));
    bool achou = false;
    Q_ViagemFaturada(*banco, 0, 9601, &achou); // company 0: any company
    EXPECT_TRUE(achou);
}

// Two refusals, a real cancellation, a repeated one and a new send, all on one trip. The order
// matters: the refusals need the ids of the first send still in place, and the last send needs
// them cleared.
TEST_F(PassosEntregasTest, ACancellationClearsEveryIdAndASendAfterItGetsNewOnes)
{
    botao(QStringLiteral("Envia"));
    ASSERT_EQ(idViagem(), QStringLiteral("RVX-1"));
    // Refused: nothing cleared.
    const QString cancelar = kViagens + QStringLiteral("/RVX-1/cancelar");
    // The status is 200, so the refusal has to be read from "success" in the body.
    servico.responde(cancelar, {200, R"({"success":false,"message":"Viagem em curso"})"});
    botao(QStringLiteral("Cancela"));
    EXPECT_EQ(corDe(QStringLiteral(R"({"success":false,"message":"Viagem em curso"})")), CorFalha());
    EXPECT_EQ(idViagem(), QStringLiteral("RVX-1"));
    EXPECT_FALSE(idsItens().contains(QStringLiteral("-")));
    // Refused without "success" false: no red line of the answer, nothing cleared.
    servico.responde(cancelar, {500, R"({"message":"erro interno"})"});
    botao(QStringLiteral("Cancela"));
    EXPECT_FALSE(linhas.contains(QStringLiteral(R"({"message":"erro interno"})")));
    EXPECT_EQ(idViagem(), QStringLiteral("RVX-1"));
    servico.restaura(cancelar);

    botao(QStringLiteral("Cancela"));
    // A cancellation is a single PUT on the stored trip id, with no lookup before it. The
    // deliveries, notes and items get no calls of their own; only their ids in the database are
    // cleared.
    EXPECT_EQ(caminhos(), QStringList{QStringLiteral("PUT ") + cancelar});
    EXPECT_EQ(servico.chamadas().last().corpo, QByteArray(R"({"motivoId":20020})"));
    EXPECT_EQ(corDe(QStringLiteral("Viagem Faturada cancelada com sucesso")), CorSucesso());
    EXPECT_EQ(idViagem(), QStringLiteral("-"));
    EXPECT_EQ(idsEntregas(), (QStringList{QStringLiteral("-"), QStringLiteral("-")}));
    EXPECT_EQ(idsNotas(), QStringList(4, QStringLiteral("-")));
    EXPECT_EQ(idsItens(), QStringList(8, QStringLiteral("-")));

    // The service's trip is cancelled: a second cancellation of it is refused and its lookup finds nothing.
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET id_viagem_monitoramento = 'RVX-1' WHERE sequencial_romaneio = 9601"));
    // The id was put back by hand because the successful cancellation had removed it, and the
    // call's path is built from it.
    botao(QStringLiteral("Cancela"));
    EXPECT_EQ(corDe(QStringLiteral(R"({"success":false,"message":"Viagem faturada não encontrada ou já cancelada"})")), CorFalha());
    // With RVX-1 still stored the next send would take the trip as already integrated and not post
    // it.
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET id_viagem_monitoramento = NULL WHERE sequencial_romaneio = 9601"));

    botao(QStringLiteral("Envia"));
    EXPECT_EQ(corDe(QStringLiteral("Viagem Faturada não encontrada")), CorAviso());
    // The first send used RVX-1 to RVX-15 and the cancellations used no number, so the new trip
    // takes the next one, 16.
    EXPECT_EQ(idViagem(), QStringLiteral("RVX-16"));
    EXPECT_FALSE(idsItens().contains(QStringLiteral("-")));
    // The notes were posted again and took later ids; an old RVX-4 here would mean that the
    // cancellation had left one behind.
    EXPECT_FALSE(idsNotas().contains(QStringLiteral("RVX-4")));
}

} // namespace

namespace {

// The outcome of a broken answer is unknown to the console, so the note must count as not sent.
// The path is that of RVX-3, whose notes go first, so here no note at all gets an id, unlike the
// refusal under RVX-2, which comes after two stored notes.
TEST_F(PassosEntregasTest, ANoteAnswerDroppedMidwayEndsTheSendWithNothingClaimedForIt)
{
    const QString notas = kViagens + QStringLiteral("/RVX-1/entregas/RVX-3/notas-fiscais");
    // The body reads as an accepted note with an id, so finding that id in the table would mean
    // the cut-off answer had been believed.
    servico.responde(notas, {200, R"({"success":true,"data":"NUNCA-GRAVADO"})", 0, true});
    botao(QStringLiteral("Envia"));
    EXPECT_EQ(idsNotas(), QStringList(4, QStringLiteral("-")));
    EXPECT_EQ(idsItens(), QStringList(8, QStringLiteral("-")));
    EXPECT_EQ(idsEntregas(), (QStringList{QStringLiteral("RVX-3"), QStringLiteral("RVX-2")})); // what was stored stays
    bool falha = false;
    // Searched by prefix, as the text after it depends on how the broken connection is reported;
    // corDe needs the whole line. The colour is taken at the same index.
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].startsWith(QStringLiteral("Atenção! Falha no Envio de Notas Fiscais - ")) && cores[i] == CorFalha()) falha = true;
    EXPECT_TRUE(falha) << linhas.join(u'\n').toStdString();
    // A single POST also shows that the broken note is not tried again within the same send.
    EXPECT_EQ(corpos(QStringLiteral("POST"), QStringLiteral("/notas-fiscais")).size(), 1); // 6002 and later not sent
    EXPECT_FALSE(linhas.contains(QStringLiteral("Notas Fiscal Concluída")));
}

} // namespace
