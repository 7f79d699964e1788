// The route return import and the route cancellation on real PostgreSQL against the REST
// stand-in, through the console's hidden "Processa Retorno" and "Cancela Rota" for company 95: an
// empty day, two routes imported as romaneios, a refused order of each kind ending the import after
// its route, a plate of no vehicle, a refused, late or dropped answer rolling back only what was
// not committed; the cancellation keyed by the vehicle given.
#include "integrations/monitoring_console/CatalogoRotas.h"
#include "integrations/monitoring_console/OperacoesConsole.h"
#include "integrations/monitoring_console/PassosRotas.h"

#include "host/ServicosIntegracaoLocal.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::monitoring_console;
using Resposta = host::ServicosIntegracaoLocal::Resposta;

namespace {

// Path of the day's route list. The items of one route are served one level below it, at
// /ravex/rotas/R-1/itens for route R-1, so a test scripts the list and each route's items
// separately.
const QString kRotas = QStringLiteral("/ravex/rotas");

// One route as the service sends it. The vehicle gets an id of its own, "VX-" plus the route's, so
// that a reader taking the wrong "id" would show up as VX-R-1 in the romaneio. The metres are
// pasted without quotes and arrive as a JSON number.
QByteArray Rota(const char* id, const char* placa, const char* metros)
{
    return QByteArray(R"({"id":")") + id + R"(","veiculo":{"id":"VX-)" + id + R"(","Placa":")" + placa
           + R"("},"distanciaAjustadaemMetros":)" + metros + "}";
}
// Wraps the routes in the service's success envelope. An empty list joins to nothing and gives
// "data":[], which is how a day without routes is scripted.
Resposta Rotas(const QList<QByteArray>& rotas)
{
    QByteArrayList l(rotas.begin(), rotas.end());
    return {200, R"({"success":true,"data":[)" + l.join(',') + "]}"};
}
// Items as (order, loading order or "null").
Resposta Itens(const QList<QPair<int, const char*>>& itens)
{
    // The loading order is pasted raw, so "3" becomes the number 3 and "null" a real JSON null,
    // not a text. The order number is the sequencial_pedido expected to be linked.
    QByteArrayList l;
    for (const auto& [pedido, ordem] : itens)
        l << QByteArray(R"({"id":"I-)") + QByteArray::number(pedido) + R"(","pedido":{"numero":)" + QByteArray::number(pedido)
                 + R"(,"ordemCarregamento":)" + ordem + "}}";
    return {200, R"({"success":true,"data":[)" + l.join(',') + "]}"};
}

// Runs the console's buttons against a real database and a local service, then reads the outcome
// from four places: the tables, the integration log, the lines shown with their colours, and the
// console's own fields. A test scripts the answers, presses through importa() or botao(), and only
// then asserts.
class PassosRotasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        // Each seed is paired with a query counting one marker row of its data. The rows outlive
        // the test, which is why limpa() has to undo what an import leaves behind.
        test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 93"));
        test::SemeiaSeFaltar(*banco, "monitoramento_entregas", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9601"));
        test::SemeiaSeFaltar(*banco, "monitoramento_rotas", QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 970401"));
        // The service is a member of the fixture, built anew for each test, so its address is
        // written again every time. The token is cleared so that none is carried over from an
        // earlier run.
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, token = NULL WHERE id_integracao_api = 95"),
                       {{QStringLiteral("url"), servico.url()}});
        limpa();
        servico.ligaRavex();
    }
    // Brings the import's tables back to the seeded state; SetUp calls it, and the looping tests
    // call it again before each case. Orders are unlinked first, then the return's orders, its
    // romaneios and the return itself go, from the rows that point to the rows pointed at.
    void limpa()
    {
        // The pointer goes back to a fixed moment, from which the expected query window is worked
        // out. Only orders 970401 to 970405 are unlinked and only romaneios born of a return are
        // deleted: the seeded romaneio 9601 and its order 960101 must survive, since one test
        // needs an order that is already linked.
        for (const char* sql : {"DELETE FROM tulva_mat.integracao_log",
                                "UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = '27/12/2026 08:00:00' WHERE id_integracao_recurso = 9531",
                                "UPDATE tulva_ven.pedido SET sequencial_romaneio = NULL, usuario_inclusao_romaneio = NULL, "
                                "data_inclusao_romaneio = NULL WHERE sequencial_pedido BETWEEN 970401 AND 970405",
                                "DELETE FROM tulva_ven.retorno_roteirizador_pedido", "DELETE FROM tulva_ven.romaneio WHERE id_retorno_roteirizador IS NOT NULL",
                                "DELETE FROM tulva_ven.retorno_roteirizador", "DELETE FROM tulva_ven.retorno_roteirizador_inconsis"})
            banco->execute(QString::fromLatin1(sql));
    }

    // Presses one hidden button on a new console, so fields such as vRecurso tell of this press
    // alone. Recorded calls and lines are emptied first, but answers scripted beforehand stay in
    // force. The console is kept in a member because tests read its fields after the press, while
    // the operations object ends with this method.
    void botao(const QString& acao, const JanelaRoteirizacao& janela = {}, int tempoLimiteMs = kTempoLimitePassoMs)
    {
        servico.limpaChamadas();
        linhas.clear();
        cores.clear();
        // Text and colour are appended together, so the same index in both lists belongs to one
        // line; corDe() depends on that.
        console = std::make_unique<ConsoleMonitoramento>(*banco, [this](const QString& t, const QColor& c) {
            linhas << t;
            cores << c;
        });
        console->vCodigoEmpresa = 95;
        // Company and time limit have to be in place before Botao() runs, as the whole operation
        // takes place inside that call.
        console->tempoLimiteMs = tempoLimiteMs;
        OperacoesConsole operacoes(*console, Q_Parametros(*banco, 95));
        operacoes.janela = janela;
        operacoes.Botao(acao);
    }
    // Presses the import with "1" as default freight; the romaneios are then expected with
    // codigo_modalidade_frete 1.
    void importa(int tempoLimiteMs = kTempoLimitePassoMs)
    {
        JanelaRoteirizacao j;
        j.fretePadrao = QStringLiteral("1");
        botao(QStringLiteral("Processa Retorno"), j, tempoLimiteMs);
    }
    // First column of each row as text, in the query's order. No rows give an empty list, so a
    // comparison fails cleanly rather than reading past the end.
    QStringList ids(const char* sql)
    {
        const platform::Result r = banco->exec(QString::fromUtf8(sql));
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }
    QString um(const char* sql) { return banco->scalar(QString::fromUtf8(sql)).toString(); }
    // One text per imported romaneio, for example R-1|12.5|9601|1|10PRLE|true. Since || with a
    // NULL operand yields NULL, a single unfilled column empties the whole text and fails the
    // comparison. trim_scale drops trailing zeros, so 12.500 reads 12.5. The filter on the
    // return's id keeps seeded romaneios out.
    QStringList romaneios()
    {
        return ids("SELECT r.id_integracao_ravex || '|' || trim_scale(r.km_final)::text || '|' || r.codigo_veiculo || '|' || r.codigo_modalidade_frete "
                   "|| '|' || r.liberado || r.expedido || r.tipo_transporte || r.local_expedicao || r.frete || '|' || (r.usuario_visto IS NOT NULL) "
                   "FROM tulva_ven.romaneio r WHERE r.id_retorno_roteirizador IS NOT NULL ORDER BY r.sequencial_romaneio");
    }
    // Shows an order only when three records agree: its row in the return, its own link to a
    // romaneio, and that romaneio's link to the same return. The joins are inner, so a link
    // written halfway disappears from the list instead of showing in part.
    QStringList vinculos()
    {
        return ids("SELECT p.sequencial_pedido || ':' || r.id_integracao_ravex || ':' || rp.ordem_carregamento || ':' || rp.placa "
                   "FROM tulva_ven.retorno_roteirizador_pedido rp "
                   "JOIN tulva_ven.pedido p ON p.sequencial_pedido = rp.sequencial_pedido "
                   "JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio "
                   "AND r.id_retorno_roteirizador = rp.id_retorno_roteirizador ORDER BY rp.id_retorno_roteirizador_pedido");
    }
    // Identifiers in the order the rows were written, which lets tests check the closing row as
    // the last one.
    QStringList logs() { return ids("SELECT identificador FROM tulva_mat.integracao_log ORDER BY id_integracao_log"); }
    // Colour of the first line with exactly this text. When the line was not shown, indexOf gives
    // -1 and value() returns an invalid colour, so one comparison checks both that the line
    // appeared and how it was coloured.
    QColor corDe(const QString& linha) const { return cores.value(linhas.indexOf(linha)); }

    // Declared in this order so that the console, built on the connection, is destroyed before the
    // service and the connection.
    std::unique_ptr<platform::Connection> banco;
    host::ServicosIntegracaoLocal servico;
    std::unique_ptr<ConsoleMonitoramento> console;
    QStringList linhas;
    QList<QColor> cores;
};

TEST_F(PassosRotasTest, EmptyDayWritesItsLineAndTheClosingRowAndMovesThePointer)
{
    servico.responde(kRotas, Rotas({}));
    importa();
    const auto chamadas = servico.chamadas();
    // Fatal on purpose: last() below must not be called on an empty list.
    ASSERT_FALSE(chamadas.isEmpty());
    EXPECT_EQ(chamadas.last().caminho, kRotas);
    // The day after the stored pointer, its local time as it stands with "Z".
    EXPECT_EQ(chamadas.last().consulta, QByteArray("pDataInicial=2026-12-27T08%3A00%3A00.000Z&pDataFinal=2026-12-28T08%3A00%3A00.000Z"));
    EXPECT_EQ(corDe(QStringLiteral("Nenhuma Roteirização Disponível...")), CorAviso());
    // value() is used instead of last() because on an empty log it returns an empty text, and the
    // test fails without stopping the program.
    EXPECT_EQ(logs().value(logs().size() - 1), QStringLiteral("Rotas finalizada e Concluído INCLUSÃO"));
    // Checks that the pointer left its starting value, not which value it took.
    EXPECT_NE(um("SELECT ponteiro_integracao FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 9531"),
              QStringLiteral("27/12/2026 08:00:00"));
    EXPECT_TRUE(romaneios().isEmpty());
    EXPECT_FALSE(banco->inTransaction());
}

TEST_F(PassosRotasTest, TwoRoutesBecomeTwoRomaneiosWithTheirReturnRowsAndOrders)
{
    // The same vehicle written with a hyphen and with a space: both plates must find vehicle 9601,
    // while the return's rows keep the plate as it was received.
    servico.responde(kRotas, Rotas({Rota("R-1", "GHI-9012", "12500"), Rota("R-2", "GHI 9012", "8250")}));
    servico.responde(QStringLiteral("/ravex/rotas/R-1/itens"), Itens({{970401, "3"}, {970402, "null"}}));
    servico.responde(QStringLiteral("/ravex/rotas/R-2/itens"), Itens({{970403, "1"}}));
    importa();
    // The route's own "id" comes before its vehicle's; 12,500 metres are 12.5 km.
    EXPECT_EQ(romaneios(), (QStringList{QStringLiteral("R-1|12.5|9601|1|10PRLE|true"), QStringLiteral("R-2|8.25|9601|1|10PRLE|true")}));
    const QStringList numeros = ids("SELECT sequencial_romaneio FROM tulva_ven.romaneio WHERE id_retorno_roteirizador IS NOT NULL "
                                    "ORDER BY sequencial_romaneio");
    ASSERT_EQ(numeros.size(), 2);
    EXPECT_EQ(numeros[1].toDouble(), numeros[0].toDouble() + 1);
    // Grouping by name and status gives a single text only if both return rows agree in the two
    // columns. The count 2 comes first, then the name, then the status F.
    EXPECT_EQ(um("SELECT count(*) || nome_arquivo || situacao FROM tulva_ven.retorno_roteirizador GROUP BY nome_arquivo, situacao"),
              QStringLiteral("2Retorno Integração RAVEXF"));
    // A null loading order takes the previous item's.
    EXPECT_EQ(vinculos(), (QStringList{QStringLiteral("970401:R-1:3:GHI-9012"), QStringLiteral("970402:R-1:3:GHI-9012"),
                                       QStringLiteral("970403:R-2:1:GHI 9012")}));
    EXPECT_EQ(um("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido BETWEEN 970401 AND 970403 "
                 "AND usuario_inclusao_romaneio IS NOT NULL AND data_inclusao_romaneio IS NOT NULL"),
              QStringLiteral("3"));
    // One identical row for each of the three linked orders, then the closing row, hence the last
    // four rows of the log.
    const QString concluido = QStringLiteral("Atualização de Ítens Rotas Concluído INCLUSÃO");
    EXPECT_EQ(logs().mid(logs().size() - 4),
              (QStringList{concluido, concluido, concluido, QStringLiteral("Rotas finalizada e Concluído INCLUSÃO")}));
    EXPECT_EQ(corDe(QStringLiteral("Roteirização id: R-2 concluída...")), CorSucesso());
    // The console is left with the number of the last romaneio created, that of R-2.
    EXPECT_EQ(console->vSequencialRomaneio, numeros[1].toDouble());
    EXPECT_FALSE(banco->inTransaction());
}

TEST_F(PassosRotasTest, RefusedOrderIsSkippedAndEndsTheImportAfterItsRoute)
{
    // The orders differ in why they are refused, but the import must react the same way to all
    // three: a red line, the order skipped, the rest of its route carried on.
    const struct {
        int pedido;
        const char* linha;
    } casos[] = {
        {970404, "Pedido não é da empresa corrente"},
        {960101, "Pedido já está vinculado a um romaneio"},
        {970405, "Pedido cancelado"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.linha);
        // Needed on each pass: the previous one linked 970401 and 970402, which would now be
        // refused as already belonging to a romaneio.
        limpa();
        servico.responde(kRotas, Rotas({Rota("R-1", "GHI 9012", "1000"), Rota("R-2", "GHI 9012", "2000")}));
        // The refused order stands between two good ones, to show that the items after it are
        // still read.
        servico.responde(QStringLiteral("/ravex/rotas/R-1/itens"), Itens({{970401, "1"}, {k.pedido, "2"}, {970402, "3"}}));
        importa();
        EXPECT_EQ(corDe(QString::fromUtf8(k.linha)), CorFalha());
        // The skipped item leaves a gap: 970402 keeps its own loading order 3 and does not move up
        // to 2.
        EXPECT_EQ(vinculos(), (QStringList{QStringLiteral("970401:R-1:1:GHI 9012"), QStringLiteral("970402:R-1:3:GHI 9012")}));
        EXPECT_EQ(romaneios().size(), 1);
        // The refusal is logged as pending and the closing row is absent, as is the line
        // announcing R-1 as concluded, although the romaneio of R-1 and its good orders remain.
        EXPECT_TRUE(logs().contains(QStringLiteral("Atualização de Ítens Rotas Pendente INCLUSÃO")));
        EXPECT_FALSE(logs().contains(QStringLiteral("Rotas finalizada e Concluído INCLUSÃO")));
        EXPECT_FALSE(linhas.contains(QStringLiteral("Roteirização id: R-1 concluída...")));
        // The import stops before R-2: its items are not even requested.
        for (const auto& c : servico.chamadas()) EXPECT_NE(c.caminho, QStringLiteral("/ravex/rotas/R-2/itens"));
        // The order already linked must still belong to its seeded romaneio after the refusal; in
        // the other two cases this simply holds.
        EXPECT_EQ(um("SELECT nvl(sequencial_romaneio, 0) FROM tulva_ven.pedido WHERE sequencial_pedido = 960101"), QStringLiteral("9601"));
        EXPECT_FALSE(banco->inTransaction());
    }
}

TEST_F(PassosRotasTest, PlateOfNoVehicleKeepsOnlyItsInconsistencyRow)
{
    servico.responde(kRotas, Rotas({Rota("R-1", "ZZZ-0000", "1000")}));
    importa();
    // A single group with count 1 proves that exactly one inconsistency was written, with the
    // plate as received.
    EXPECT_EQ(um("SELECT count(*) || placa || descricao_inconsistencia FROM tulva_ven.retorno_roteirizador_inconsis GROUP BY placa, "
                 "descricao_inconsistencia"),
              QStringLiteral("1ZZZ-0000Veículo não cadastrado."));
    EXPECT_EQ(corDe(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração")), CorFalha());
    // Neither a romaneio nor a return row may remain, so the inconsistency has to outlive whatever
    // is undone for this route.
    EXPECT_TRUE(romaneios().isEmpty());
    EXPECT_EQ(um("SELECT count(*) FROM tulva_ven.retorno_roteirizador"), QStringLiteral("0"));
    // The console's fields keep the step that failed and its pending identifier after the press is
    // over.
    EXPECT_EQ(console->vRecurso, QStringLiteral("obterRotas"));
    EXPECT_EQ(console->vIdentificador, QStringLiteral("Atualização de Rotas Pendente"));
    EXPECT_FALSE(banco->inTransaction());
}

// The first route is committed with its orders; the second's rows go with the failed answer.
TEST_F(PassosRotasTest, RefusedLateOrDroppedItemsAnswerRollsBackOnlyWhatWasNotCommitted)
{
    // A valid body for the second route, so that the late and dropped cases fail by their delivery
    // and not by their content.
    const QByteArray itens2 = Itens({{970403, "1"}}).corpo;
    // The late answer is held for 3000, well beyond the limit of 500 given to importa() below; the
    // dropped one has no delay but its connection is cut.
    const struct {
        const char* caso;
        Resposta resposta;
    } casos[] = {
        {"refused", {400, R"({"success":false,"message":"rota inexistente"})"}},
        {"late", {200, itens2, 3000}},
        {"dropped", {200, itens2, 0, true}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        limpa();
        servico.responde(kRotas, Rotas({Rota("R-1", "GHI 9012", "1000"), Rota("R-2", "GHI 9012", "2000")}));
        servico.responde(QStringLiteral("/ravex/rotas/R-1/itens"), Itens({{970401, "1"}, {970402, "2"}}));
        servico.responde(QStringLiteral("/ravex/rotas/R-2/itens"), k.resposta);
        // A short limit keeps the late case quick; the answers for the list and for R-1 must still
        // arrive within it.
        importa(500);
        EXPECT_EQ(romaneios().size(), 1);
        EXPECT_EQ(romaneios().value(0).left(4), QStringLiteral("R-1|"));
        EXPECT_EQ(um("SELECT count(*) FROM tulva_ven.retorno_roteirizador"), QStringLiteral("1"));
        EXPECT_EQ(vinculos(), (QStringList{QStringLiteral("970401:R-1:1:GHI 9012"), QStringLiteral("970402:R-1:2:GHI 9012")}));
        // nvl turns an empty link into 0, so "0" means that the second route's order was left
        // without a romaneio.
        EXPECT_EQ(um("SELECT nvl(sequencial_romaneio, 0) FROM tulva_ven.pedido WHERE sequencial_pedido = 970403"), QStringLiteral("0"));
        // The failure is reported twice, once by the items' step and once by the routes' step that
        // contains it, each exactly once.
        EXPECT_TRUE(linhas.filter(QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - ")).size() == 1);
        EXPECT_TRUE(linhas.filter(QStringLiteral("Atenção! Falha na Atualização de Rotas - ")).size() == 1);
        EXPECT_FALSE(logs().contains(QStringLiteral("Rotas finalizada e Concluído INCLUSÃO")));
        EXPECT_FALSE(banco->inTransaction());
    }
}

TEST_F(PassosRotasTest, CancellationOfARouteAndItsOrdersIsKeyedByTheVehicleGiven)
{
    // The two answers carry different texts in "data"; they come back as the identifiers in the
    // log, which tells the two rows apart.
    servico.responde(QStringLiteral("/ravex/roteiros/123/cancelar"), {200, R"({"success":true,"data":"Rota cancelada"})"});
    servico.responde(QStringLiteral("/ravex/roteiros/123/pedidos/cancelar"), {200, R"({"success":true,"data":"Pedidos cancelados"})"});
    JanelaRoteirizacao j;
    // The return's id builds the addresses, while the vehicle's code becomes the key of the log
    // rows.
    j.idRetornoRoteirizador = 123;
    j.codigoVeiculo = 9601;
    botao(QStringLiteral("Cancela Rota"), j);
    QStringList chamadas;
    // Keeps the calls to the routing service only, with their method, so any other call made by
    // the press does not disturb the comparison.
    for (const auto& c : servico.chamadas())
        if (c.caminho.startsWith(u"/ravex/")) chamadas << c.metodo + QLatin1Char(' ') + c.caminho;
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("PUT /ravex/roteiros/123/cancelar"), QStringLiteral("PUT /ravex/roteiros/123/pedidos/cancelar")}));
    EXPECT_EQ(corDe(QStringLiteral("Roteirização Cancelada com sucesso...")), CorSucesso());
    // The log runs opposite to the calls: the route is cancelled first at the service, yet its row
    // is written after that of the orders.
    EXPECT_EQ(ids("SELECT identificador || '|' || chave FROM tulva_mat.integracao_log WHERE chave = '9601' ORDER BY id_integracao_log"),
              (QStringList{QStringLiteral("Pedidos cancelados INCLUSÃO|9601"), QStringLiteral("Rota cancelada INCLUSÃO|9601")}));

    // The orders' cancellation refused: both red lines, the route's failure recorded, no row keyed by the vehicle.
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
    // Scripting the same path again replaces its answer. The route's own cancellation keeps the
    // accepted one from above, so only the second call fails.
    servico.responde(QStringLiteral("/ravex/roteiros/123/pedidos/cancelar"), {400, R"({"success":false})"});
    botao(QStringLiteral("Cancela Rota"), j);
    EXPECT_EQ(linhas.filter(QStringLiteral("Atenção! Falha na Atualização do Veículo - ")).size(), 1);
    EXPECT_EQ(linhas.filter(QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - ")).size(), 1);
    EXPECT_EQ(console->vRecurso, QStringLiteral("cancelarRota"));
    // No row with the vehicle's key may exist, not even for the route, whose cancellation comes
    // before the refused one.
    EXPECT_EQ(um("SELECT count(*) FROM tulva_mat.integracao_log WHERE chave = '9601'"), QStringLiteral("0"));
}

// Uses no scripted answer: the replies come from what ligaRavex() sets up. Plan 124 is used
// because no answer is scripted for it.
TEST_F(PassosRotasTest, TheStandInAnswersAnEmptyDayAndCancelsAPlanOnlyOnceWithoutAScript)
{
    importa();
    EXPECT_EQ(servico.chamadas().last().caminho, kRotas);
    EXPECT_EQ(corDe(QStringLiteral("Nenhuma Roteirização Disponível...")), CorAviso());
    EXPECT_EQ(logs().value(logs().size() - 1), QStringLiteral("Rotas finalizada e Concluído INCLUSÃO"));
    EXPECT_FALSE(banco->inTransaction());

    JanelaRoteirizacao j;
    j.idRetornoRoteirizador = 124;
    j.codigoVeiculo = 9601;
    botao(QStringLiteral("Cancela Rota"), j);
    EXPECT_EQ(corDe(QStringLiteral("Roteirização Cancelada com sucesso...")), CorSucesso());
    // The plan is cancelled at the service: cancelling it again is refused there.
    botao(QStringLiteral("Cancela Rota"), j);
    // The second press has a new console, so the refusal can only come from what the service
    // remembers of the first.
    EXPECT_EQ(linhas.filter(QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - ")).size(), 1);
    EXPECT_EQ(console->vRecurso, QStringLiteral("cancelarRota"));
}

TEST(JanelaRotasTest, PointerAndADayAfterItWithZAndNoConversion)
{
    // Milliseconds are included to show that they are kept when the window starts from this time.
    // With a pointer given, this moment must have no influence on the result.
    const QDateTime agora(QDate(2026, 12, 28), QTime(9, 15, 30, 250));
    // The last second of the year makes the added day cross month and year at once. The pointer's
    // text has no milliseconds, so .000 is written.
    EXPECT_EQ(JanelaRotas(QStringLiteral("31/12/2026 23:59:59"), agora),
              qMakePair(QStringLiteral("2026-12-31T23:59:59.000Z"), QStringLiteral("2027-01-01T23:59:59.000Z")));
    // No pointer yet: from the server's time.
    EXPECT_EQ(JanelaRotas(QString(), agora), qMakePair(QStringLiteral("2026-12-28T09:15:30.250Z"), QStringLiteral("2026-12-29T09:15:30.250Z")));
}

// The routing service's SOAP port is declared and registered, its operations of texts.
TEST(CatalogoRotasTest, PortTypeIsRegisteredWithItsThreeOperations)
{
    // The port is looked up by name and comes back as a pointer, so the fatal check must come
    // before the fields are read.
    const soap::PortType* porta = CatalogoRotas().port(u"VisiLog_Rotas_PRO_WSSoap");
    ASSERT_NE(porta, nullptr);
    EXPECT_EQ(porta->identifier, QStringLiteral("{9077118E-58D1-808B-0617-66BCB229FBDB}"));
    EXPECT_EQ(porta->ns, QStringLiteral("http://tempuri.org/"));
    EXPECT_EQ(porta->style, QStringLiteral("document"));
    EXPECT_EQ(porta->encoding, QStringLiteral("utf-8"));
    // Parameter names are compared in order as well as by name. The dates are plain texts too;
    // getRotasPer takes a first and a last date where getRotas takes one.
    const struct {
        const char* operacao;
        QStringList parametros;
    } casos[] = {
        {"getRotas", {"SeacAut", "Lote", "status", "codRota", "date"}},
        {"deletePedidosLote", {"SeacAut", "Lote", "Justificativa"}},
        {"getRotasPer", {"SeacAut", "Lote", "status", "codRota", "dateI", "dateF"}},
    };
    // With the count fixed at three and each name looked up below, an operation added to the port
    // fails here until it is listed.
    ASSERT_EQ(porta->operations.size(), 3u);
    for (const auto& k : casos) {
        SCOPED_TRACE(k.operacao);
        const soap::Operation* op = porta->operation(QString::fromLatin1(k.operacao));
        ASSERT_NE(op, nullptr);
        // The action is the namespace followed by the operation's name, and the answer's element
        // is that name plus "Result", as in getRotasResult.
        EXPECT_EQ(op->action, QStringLiteral("http://tempuri.org/") + QString::fromLatin1(k.operacao));
        EXPECT_EQ(op->resultElement, QString::fromLatin1(k.operacao) + QStringLiteral("Result"));
        QStringList nomes;
        for (const soap::Element& e : op->request->elements) {
            nomes << e.name;
            EXPECT_EQ(e.type->kind, soap::Kind::String);
        }
        EXPECT_EQ(nomes, k.parametros);
    }
}

} // namespace
