// The monitoring console's operations: the parameter check as a table per layout, status and
// button, and the routing service's road headless on real PostgreSQL against the REST stand-in
// ("Envia" 0 -> 1 -> 2, "Resolve" at 1 and at 2, "Cancela" at 3 and answered No), with the
// button's log row when a step fails and the romaneio's status as it was.
#include "integrations/monitoring_console/OperacoesConsole.h"

#include "host/ServicosIntegracaoLocal.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::monitoring_console;

namespace {

// Three layouts of the table (P, T and X) expect this same line when their API number is not set.
// It is compared with the whole returned text, so a changed comma or accent fails those rows. The
// accents are why it goes through QString::fromUtf8 wherever it is used.
const char* const kSemApi = "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
                            "Parâmetros Comerciais, aba Sistema Monitoramento";

TEST(ValidaParametrizacao, TheTablePerLayoutStatusAndButton)
{
    ParametrosMonitoramento p;
    p.idApiCargaPathfind = 93;
    p.idApiCargaTrafegus = 94;
    p.codigoPgrPadrao = 7;
    p.idApiRavex = 95;
    // Left at its defaults, so it has no API number for P, T or X. The T row that uses it expects
    // the API line alone, with no PGR line after it, while the R row gets past the API check and
    // stops at the status.
    ParametrosMonitoramento semApi;
    // A copy of p that differs in the PGR code alone, so the rows using it can fail for that
    // reason and no other.
    ParametrosMonitoramento semPgr = p;
    semPgr.codigoPgrPadrao.reset();
    const struct {
        const char* layout;
        ParametrosMonitoramento parametros;
        int status;
        const char* botao;
        // Holds the number of an order without a monitoring id. When it is set, that line comes
        // alone even with temPoi false. When it is empty and temPoi is false, the POI line is
        // expected with two spaces after "pedido", where the order number would stand.
        std::optional<QString> semRota;
        bool temPoi;
        // The complete list in its order: an empty list means the button may go on, and one extra
        // line fails the row. T at 0 with "Resolve" and no PGR code must give two lines, the PGR
        // one first.
        QStringList esperado;
    } casos[] = {
        {"P", p, 0, "Envia", {}, true, {}},
        {"P", p, 1, "Envia", {}, true, {}},
        {"P", semApi, 0, "Envia", {}, true, {QString::fromUtf8(kSemApi)}},
        {"P", p, 2, "Cancela", {}, true, {QStringLiteral("Atenção viagem não liberada!")}},
        {"P", p, 3, "Cancela", {}, true, {}},
        {"P", p, 0, "Resolve", {}, true, {QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia")}},
        {"P", p, 3, "Envia", {}, true, {QStringLiteral("Viagem Liberada")}},
        {"P", p, 3, "Resolve", {}, true, {QStringLiteral("Viagem Liberada")}},
        {"P", p, 2, "Envia", {}, true, {QStringLiteral("Viagem em Liberação, utilize a opção Resolve")}},
        {"P", p, 0, "Envia", QStringLiteral("930201"), false,
         {QStringLiteral("Atenção, pedido 930201 não possui id de monitoramento informado ")}},
        {"P", p, 0, "Envia", {}, false, {QStringLiteral("Atenção, pedido  não possui poi de monitoramento informado ")}},
        {"P", p, 2, "Envia", {}, false, {QStringLiteral("Viagem em Liberação, utilize a opção Resolve")}}, // POI check skipped
        {"T", semApi, 0, "Envia", {}, true, {QString::fromUtf8(kSemApi)}},
        {"T", semPgr, 0, "Envia", {}, true,
         {QStringLiteral("Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento")}},
        {"T", p, 1, "Envia", {}, true, {QStringLiteral("Atenção Viagem Agendada, utilize a opção resolve!")}},
        {"T", p, 2, "Envia", {}, true, {QStringLiteral("Atenção Viagem Enviada!")}},
        {"T", p, 3, "Cancela", {}, true, {QStringLiteral("Atenção, Viagem Cancelada")}},
        {"T", p, 3, "Resolve", {}, true, {QStringLiteral("Atenção Viagem Cancelada")}},
        {"T", semPgr, 0, "Resolve", {}, true,
         {QStringLiteral("Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"),
          QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia")}}, // later checks still add lines
        {"T", p, 1, "Cancela", {}, true, {}},
        {"X", semApi, 0, "Envia", {}, true, {QString::fromUtf8(kSemApi)}},
        {"X", p, 0, "Resolve", {}, true, {}},
        {"R", semApi, 0, "Resolve", {}, true, {QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.status) + " " + c.botao);
        EntradaValidacao e;
        e.layout = QString::fromUtf8(c.layout);
        e.parametros = c.parametros;
        e.status = c.status;
        e.actionButton = QString::fromUtf8(c.botao);
        e.pedidoSemRota = c.semRota;
        e.temPoi = c.temPoi;
        EXPECT_EQ(ValidaParametrizacao(e), c.esperado);
    }
}

// Puts API 93 and romaneio 9301 back to a known start before each test, then builds the console
// and its operations on them. Tests script the service's answers, press a button through Botao and
// read the outcome from three places: the lines shown, the log table and the romaneio's status.
class OperacoesConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 93"));
        test::SemeiaSeFaltar(*banco, "monitoramento_console", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9301"));
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        // The service's address is known only at run time, so it is written into the API row here.
        // With the token cleared as well, the first press has to authenticate, which is why
        // ThePathfindRoad finds the token's row at index 0 of the log.
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = NULL, url = :url WHERE id_integracao_api = 93"),
                       {{QStringLiteral("url"), servico.url()}});
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = NULL WHERE id_integracao_api = 93"));
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = NULL WHERE sequencial_romaneio = 9301"));
        // Scripted for the whole fixture because the first sending press asks for a token before
        // its own step; the tests then script just the paths they are about.
        servico.responde(QStringLiteral("/api/autenticacao"), {200, R"({"token": "tok-road"})"});
        console = std::make_unique<ConsoleMonitoramento>(*banco, [this](const QString& t, const QColor&) { linhas << t; });
        console->vCodigoEmpresa = 93;
        console->vSequencialRomaneio = 9301;
        operacoes = std::make_unique<OperacoesConsole>(*console, Q_Parametros(*banco, 93));
    }

    // NULL is read as '0', so a romaneio never sent and one taken back by "Cancela" look the same
    // to the tests.
    QString status()
    {
        return banco->scalar(QStringLiteral("SELECT nvl(status_monitoramento, '0') FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9301")).toString();
    }
    // Writes the column directly, past the console, so that a test can start at 1 or 3 without
    // running the steps that lead there.
    void defineStatus(int s)
    {
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = :s WHERE sequencial_romaneio = 9301"),
                       {{QStringLiteral("s"), QString::number(s)}});
    }
    // The fields stand in the order of the SELECT in log(), which fills them by position; moving
    // one means moving its column too.
    struct LinhaLog {
        int recurso;
        QString identificador, situacao, retorno, envio;
    };
    QList<LinhaLog> log()
    {
        // Sorted by id, so the index follows the order of writing and last() is the newest row,
        // the one the failure tests look at.
        const platform::Result r = banco->exec(QStringLiteral(
            "SELECT id_integracao_recurso, identificador, situacao, json_retorno, json_envio FROM tulva_mat.integracao_log ORDER BY id_integracao_log"));
        QList<LinhaLog> l;
        for (int i = 0; i < r.rowCount(); ++i)
            l.append({r.value(i, 0).toInt(), r.value(i, 1).toString(), r.value(i, 2).toString(), r.value(i, 3).toString(), r.value(i, 4).toString()});
        return l;
    }

    // Members are destroyed in the reverse of this order: operacoes goes before the console it was
    // built on, and the console before the service and the connection.
    std::unique_ptr<platform::Connection> banco;
    host::ServicosIntegracaoLocal servico;
    std::unique_ptr<ConsoleMonitoramento> console;
    std::unique_ptr<OperacoesConsole> operacoes;
    QStringList linhas;
};

TEST_F(OperacoesConsoleTest, ThePathfindRoad)
{
    // The test never sets vIdApi; it is already 93 once the fixture has built the console and its
    // operations from the parameters.
    EXPECT_EQ(console->vIdApi, 93);
    servico.responde(QStringLiteral("/api/carregamento/confirmar"), {200, R"({"ok": true})"});
    servico.responde(QStringLiteral("/api/viagem/501/liberar"), {202, R"({"status": "PROCESSING"})"});
    // One press runs two steps: the confirmation answered 200, then the release answered 202. The
    // status therefore goes from 0 to 2 without a second press.
    operacoes->Botao(QStringLiteral("Envia"));
    EXPECT_EQ(status(), QStringLiteral("2"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Integração Monitoramento de Viagens..")));
    auto l = log();
    ASSERT_EQ(l.size(), 3); // the token, the confirmation, the release
    EXPECT_EQ(l[0].identificador, QStringLiteral("Atualização Token INCLUSÃO"));
    EXPECT_EQ(l[1].recurso, 932);
    EXPECT_EQ(l[2].recurso, 933); // "Envia" releases through consultarliberacaoViagem

    // "Resolve" at 2 queries: still processing, then done.
    servico.responde(QStringLiteral("/api/viagem/501/liberacao"), {200, R"({"status": "PROCESSING"})"});
    operacoes->Botao(QStringLiteral("Resolve"));
    EXPECT_EQ(status(), QStringLiteral("2"));
    servico.responde(QStringLiteral("/api/viagem/501/liberacao"), {200, R"({"status": "DONE"})"});
    operacoes->Botao(QStringLiteral("Resolve"));
    EXPECT_EQ(status(), QStringLiteral("3"));

    // "Cancela" answered No: nothing sent, nothing logged.
    const int chamadas = servico.chamadas().size(), linhasLog = log().size();
    operacoes->Botao(QStringLiteral("Cancela"), [](const QString& pergunta) {
        EXPECT_EQ(pergunta, QStringLiteral("Atenção! Confirma o cancelamento?!"));
        return false;
    });
    EXPECT_EQ(servico.chamadas().size(), chamadas);
    EXPECT_EQ(log().size(), linhasLog);
    EXPECT_EQ(status(), QStringLiteral("3"));
    // The same button answered yes: the reverter path is called and the status goes from 3 back to
    // 0.
    servico.responde(QStringLiteral("/api/viagem/501/reverter"), {200, R"({"status": "REVERTED"})"});
    operacoes->Botao(QStringLiteral("Cancela"), [](const QString&) { return true; });
    EXPECT_EQ(status(), QStringLiteral("0"));

    // "Resolve" at 1 asks the release through liberarViagem.
    defineStatus(1);
    servico.limpaChamadas();
    // The release answer is not scripted again; this press relies on the 202 given for the liberar
    // path at the start of the test.
    operacoes->Botao(QStringLiteral("Resolve"));
    EXPECT_EQ(status(), QStringLiteral("2"));
    EXPECT_EQ(log().last().recurso, 934);
}

TEST_F(OperacoesConsoleTest, AFailedStepEndsInTheButtonsRowWithTheStatusAsItWas)
{
    const struct {
        host::ServicosIntegracaoLocal::Resposta resposta;
        // The text follows the status the console kept. A 503 gives "(Servidor)", a 200 whose body
        // cannot be read gives "(Falha)", and an answer cut short or never received gives the
        // unknown error.
        const char* situacao;
    } casos[] = {
        {{503, R"({"erro": "fora do ar"})"}, "Integração Pendente (Servidor)"},
        {{200, "isto não é JSON"}, "Integração Pendente (Falha)"}, // never "Concluida" for a failure
        {{200, R"({"ok": true, "texto": "uma resposta longa o bastante para ser cortada no meio"})", 0, true}, "ERRO DESCONHECIDO"},
        // An answer past the time-out: the stand-in holds it for a minute (cut short when it
        // stops), the console's limit shortened to meet it at once.
        {{200, R"({"ok": true})", 60000}, "ERRO DESCONHECIDO"},
    };
    // The status has to stay 0 through each pass, since "Envia" is accepted again on the next one
    // without a reset.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        // The console is shared by the rows, so the limit is set on each pass: 300 ms for the
        // answer held 60000 ms, the normal limit for the others.
        console->tempoLimiteMs = c.resposta.atrasoMs > 0 ? 300 : kTempoLimitePassoMs;
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        servico.responde(QStringLiteral("/api/carregamento/confirmar"), c.resposta);
        linhas.clear();
        operacoes->Botao(QStringLiteral("Envia"));
        EXPECT_EQ(status(), QStringLiteral("0"));
        EXPECT_EQ(linhas.last(), QStringLiteral("Operação abortada"));
        const auto l = log();
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l.last().recurso, 932);
        EXPECT_EQ(l.last().identificador, QStringLiteral("Confirmação de Careregamento Pendente INCLUSÃO"));
        EXPECT_EQ(l.last().situacao, QString::fromUtf8(c.situacao));
        EXPECT_EQ(l.last().retorno, QStringLiteral("Operação abortada"));
        // The button's row keeps the body of the step that failed: one object per route, with its
        // own POIs grouped under it, and the numbers sent as strings.
        EXPECT_EQ(l.last().envio, QStringLiteral(R"([{"idRoute":"501","pois":["11","12"]},{"idRoute":"502","pois":["21"]}])"));
    }
}

// A database error inside an operation ("Resolve" at 1: the release answered 202, then the
// romaneio's status update refused, another session holding the row) is caught by the button's
// handler like any other: its text in black, the button's row under the resource last looked up
// recorded as a failure (never "Concluida" for the 202 read), the status as it was, nothing raised.
TEST_F(OperacoesConsoleTest, ADatabaseErrorEndsInTheButtonsRowAsAFailure)
{
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
    defineStatus(1);
    servico.responde(QStringLiteral("/api/viagem/501/liberar"), {202, R"({"status": "PROCESSING"})"});
    // The lock needs a second connection, because a session never waits for a row it has locked
    // itself. The status set above must already be committed, or this session would wait for it.
    auto outra = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*outra, 1);
    outra->execute(QStringLiteral("BEGIN"));
    outra->execute(QStringLiteral("SELECT 1 FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9301 FOR UPDATE"));
    // The other session lets go of the row only after Botao returns, in this same thread. Without
    // a limit the update would wait forever; with it PostgreSQL raises an error after 100 ms.
    banco->execute(QStringLiteral("SET lock_timeout = '100ms'"));
    EXPECT_NO_THROW(operacoes->Botao(QStringLiteral("Resolve")));
    banco->execute(QStringLiteral("RESET lock_timeout"));
    outra->execute(QStringLiteral("ROLLBACK"));
    ASSERT_FALSE(linhas.isEmpty());
    // The wording belongs to the database, so it is checked for being neither the abort text nor
    // empty, and further down for being the same text that was logged.
    EXPECT_NE(linhas.last(), QStringLiteral("Operação abortada")) << "the database's own text";
    EXPECT_FALSE(linhas.last().isEmpty());
    EXPECT_EQ(status(), QStringLiteral("1"));
    const auto l = log();
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.last().recurso, 934);
    EXPECT_EQ(l.last().situacao, QStringLiteral("Integração Pendente (Falha)"));
    EXPECT_EQ(l.last().retorno, linhas.last());
}

TEST_F(OperacoesConsoleTest, ARefusedCheckSendsNothing)
{
    defineStatus(3);
    operacoes->Botao(QStringLiteral("Envia"));
    // The whole list is compared, so the line that announces the integration must not appear
    // either: the check comes before it.
    EXPECT_EQ(linhas, QStringList{QStringLiteral("Viagem Liberada")});
    // No call at all, not even for the token, although none is stored.
    EXPECT_TRUE(servico.chamadas().isEmpty());
    EXPECT_TRUE(log().isEmpty()); // the check writes no row
    EXPECT_EQ(console->vStatusCode, 999);
}

} // namespace
