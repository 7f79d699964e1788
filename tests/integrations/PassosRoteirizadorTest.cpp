// The routing service's steps against the REST stand-in on real PostgreSQL: the confirmation body
// for one route and for two, and the romaneio's status along the "P" road (confirmed, release asked,
// released, reverted) with the answers that leave it as it was.
#include "integrations/monitoring_console/PassosRoteirizador.h"

#include "host/ServicosIntegracaoLocal.h"
#include "frame/Sessao.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::monitoring_console;
using tulva::integrations::registry::Json;
namespace registry = tulva::integrations::registry;

namespace {

// Pairs of route and delivery point are grouped by route. In the second case the third pair
// returns to 501 after 502 has begun and must join the object already there, not open another.
TEST(CorpoConfirmacao, OneObjectARoute)
{
    EXPECT_EQ(CorpoConfirmacao({{"501", "11"}, {"501", "12"}}).dump(), R"([{"idRoute":"501","pois":["11","12"]}])");
    EXPECT_EQ(CorpoConfirmacao({{"501", "11"}, {"502", "21"}, {"501", "12"}}).dump(),
              R"([{"idRoute":"501","pois":["11","12"]},{"idRoute":"502","pois":["21"]}])");
    // No pairs must still give an empty array, not null.
    EXPECT_EQ(CorpoConfirmacao({}).dump(), "[]");
}

// One console serves a whole test, so its lines and fields build up from step to step; the tests
// therefore look at the last line and at the romaneio's status after each step. Steps are run
// directly through ExecutaPasso(), without a button.
class PassosRoteirizadorTest : public ::testing::Test {
protected:
    // Seeds first, then the rows are adjusted: the address of this test's service, a stored token,
    // an empty log and no status on either romaneio.
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 93"));
        test::SemeiaSeFaltar(*banco, "monitoramento_console", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9301"));
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = 'tok-93', url = :url WHERE id_integracao_api = 93"),
                       {{QStringLiteral("url"), servico.url()}});
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = :p WHERE id_integracao_recurso = 931"),
                       {{QStringLiteral("p"), QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))}});
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = NULL WHERE sequencial_romaneio IN (9301, 9302)"));
        console = std::make_unique<ConsoleMonitoramento>(*banco, [this](const QString& t, const QColor& c) { linhas.append({t, c}); });
        console->vCodigoEmpresa = 93;
        console->vSequencialRomaneio = 9301;
        // Uses the stored token without a call to the service, which the first test relies on when
        // it counts exactly two calls. A fatal failure here keeps the test's body from running.
        ASSERT_TRUE(console->Autenticacao(QStringLiteral("P"), QStringLiteral("Authenticate"), 93)); // the stored token
    }

    // A romaneio with no status reads "0", so a cleared status and a written 0 are the same to
    // these tests.
    QString status()
    {
        return banco->scalar(QStringLiteral("SELECT nvl(status_monitoramento, '0') FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9301")).toString();
    }
    // Places the romaneio midway along its road, so a test can begin at the step it is about
    // without running those before it.
    void defineStatus(int s)
    {
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = :s WHERE sequencial_romaneio = 9301"),
                       {{QStringLiteral("s"), QString::number(s)}});
    }
    QStringList identificadores()
    {
        const platform::Result r = banco->exec(QStringLiteral("SELECT identificador FROM tulva_mat.integracao_log ORDER BY id_integracao_log"));
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }

    // Text and colour are held together, so last() gives both for the same line.
    struct Linha {
        QString texto;
        QColor cor;
    };
    std::unique_ptr<platform::Connection> banco;
    host::ServicosIntegracaoLocal servico;
    std::unique_ptr<ConsoleMonitoramento> console;
    QList<Linha> linhas;
};

TEST_F(PassosRoteirizadorTest, EnviaConfirmsThenAsksTheRelease)
{
    const QList<PoiRota> pois = Q_ValidaRotaMonitoramentoPOI(*banco, 93, 9301);
    // Three points over two routes: 11 and 12 of route 501, and 21 of route 502. Later checks on
    // the request's body rest on them.
    ASSERT_EQ(pois.size(), 3);
    // The romaneio answers with one route, 501, although its points span two; the release is asked
    // for that one only.
    const QString rota = RotaDoRomaneio(*banco, 93, 9301);
    EXPECT_EQ(rota, QStringLiteral("501"));
    servico.responde(QStringLiteral("/api/carregamento/confirmar"), {200, R"({"ok": true})"});
    // The release is accepted with 202, meaning asked but not finished, and takes the status to 2.
    // The confirmation before it needs a 200 and takes it to 1.
    servico.responde(QStringLiteral("/api/viagem/501/liberar"), {202, R"({"status": "PROCESSING"})"});
    EXPECT_TRUE(console->ExecutaPasso(ConfirmarCarregamento(pois), QStringLiteral("confirmarCarregamento"), 93));
    EXPECT_EQ(status(), QStringLiteral("1"));
    EXPECT_TRUE(console->ExecutaPasso(LiberarViagem(rota), QStringLiteral("consultarliberacaoViagem"), 93));
    EXPECT_EQ(status(), QStringLiteral("2"));
    const auto chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(QString::fromUtf8(chamadas[0].corpo),
              QStringLiteral(R"([{"idRoute":"501","pois":["11","12"]},{"idRoute":"502","pois":["21"]}])"));
    EXPECT_EQ(chamadas[1].caminho, QStringLiteral("/api/viagem/501/liberar"));
    EXPECT_EQ(chamadas[1].cabecalho(QStringLiteral("Accept")), QStringLiteral("application/json"));
    EXPECT_EQ(identificadores(), (QStringList{QStringLiteral("Confirmação de Careregamento Concluído INCLUSÃO"),
                                             QStringLiteral("Liberação de Viagem Concluído INCLUSÃO")}));
    // What is logged as sent depends on the step: the body where there is one, the full address
    // where there is none.
    const platform::Result r = banco->exec(QStringLiteral("SELECT json_envio FROM tulva_mat.integracao_log ORDER BY id_integracao_log"));
    EXPECT_EQ(r.value(0, 0).toString(), QString::fromUtf8(chamadas[0].corpo)); // the bracketed body
    EXPECT_EQ(r.value(1, 0).toString(), servico.url() + QStringLiteral("/api/viagem/501/liberar")); // the address
}

// The release counts 202 as success, so even a 200 with a friendly body must fail, and the failure
// must reach the caller as an Abort.
TEST_F(PassosRoteirizadorTest, AReleaseAnswered200FailsAndTheStatusStays)
{
    defineStatus(1);
    servico.responde(QStringLiteral("/api/viagem/501/liberar"), {200, R"({"status": "OK"})"});
    EXPECT_THROW(console->ExecutaPasso(LiberarViagem(QStringLiteral("501")), QStringLiteral("liberarViagem"), 93), platform::Abort);
    EXPECT_EQ(status(), QStringLiteral("1"));
    EXPECT_EQ(console->vStatusCode, 999); // a 200 that fails is recorded as a failure
    EXPECT_EQ(console->vRecurso, QStringLiteral("liberarViagem"));
    // On failure the address is kept with a prefix in the console's field, unlike the bare address
    // logged on success.
    EXPECT_EQ(console->vJsonEnvio, QStringLiteral("Apenas url: ") + servico.url() + QStringLiteral("/api/viagem/501/liberar"));
    EXPECT_EQ(console->vIdentificador, QStringLiteral("Liberação de Viagem Pendente"));
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.last().texto, QStringLiteral(R"(Atenção! Falha na Liberação da Viagem - {"status": "OK"})"));
    // The failed step writes no log row itself; what is known of it stays in the console's fields
    // for the caller.
    EXPECT_TRUE(identificadores().isEmpty());
}

TEST_F(PassosRoteirizadorTest, TheReleaseQueryDoneOrPending)
{
    defineStatus(2);
    servico.responde(QStringLiteral("/api/viagem/501/liberacao"), {200, R"({"status": "PROCESSING"})"});
    // A pending release is not a failure: the step returns true with a warning line, and leaves
    // status 2 and the log untouched. The status, not the return value, tells whether the release
    // is done.
    EXPECT_TRUE(console->ExecutaPasso(ConsultarLiberacaoViagem(QStringLiteral("501")), QStringLiteral("consultaliberacaoViagem"), 93));
    EXPECT_EQ(status(), QStringLiteral("2"));
    EXPECT_EQ(linhas.last().texto, QStringLiteral("Processo de Liberação Viagem pendente no Pathfind"));
    EXPECT_EQ(linhas.last().cor, CorAviso());
    EXPECT_TRUE(identificadores().isEmpty());
    EXPECT_EQ(servico.chamadas().last().metodo, QStringLiteral("GET"));

    // The same path now answers DONE, taking the status from 2 to 3. The 201 is kept as it came.
    servico.responde(QStringLiteral("/api/viagem/501/liberacao"), {201, R"({"status": "DONE"})"});
    EXPECT_TRUE(console->ExecutaPasso(ConsultarLiberacaoViagem(QStringLiteral("501")), QStringLiteral("consultaliberacaoViagem"), 93));
    EXPECT_EQ(status(), QStringLiteral("3"));
    EXPECT_EQ(console->vStatusCode, 201);
    // A list of one also proves that the pending query before it logged nothing.
    EXPECT_EQ(identificadores(), QStringList{QStringLiteral("Processo de Liberação de Viagem Concluído INCLUSÃO")});

    // An answer without "status" reaches the handler, which raises again.
    servico.responde(QStringLiteral("/api/viagem/501/liberacao"), {200, R"({"estado": "DONE"})"});
    EXPECT_THROW(console->ExecutaPasso(ConsultarLiberacaoViagem(QStringLiteral("501")), QStringLiteral("consultaliberacaoViagem"), 93), platform::Abort);
    EXPECT_EQ(console->vRecurso, QStringLiteral("ConsultarLiberacaoViagem"));
}

TEST_F(PassosRoteirizadorTest, TheReversalRevertedOrRefused)
{
    defineStatus(3);
    servico.responde(QStringLiteral("/api/viagem/501/reverter"), {200, R"({"status": "REFUSED"})"});
    // A refused reversal returns true as well, with a red line holding the code and the whole
    // body. Status 3 shows that nothing was undone.
    EXPECT_TRUE(console->ExecutaPasso(ReverterLiberacaoViagem(QStringLiteral("501")), QStringLiteral("reverterliberacaoViagem"), 93));
    EXPECT_EQ(status(), QStringLiteral("3"));
    EXPECT_EQ(linhas.last().texto, QStringLiteral(R"(statuscode: 200 error: {"status": "REFUSED"})"));
    EXPECT_EQ(linhas.last().cor, CorFalha());
    EXPECT_TRUE(identificadores().isEmpty());

    servico.responde(QStringLiteral("/api/viagem/501/reverter"), {200, R"({"status": "REVERTED"})"});
    EXPECT_TRUE(console->ExecutaPasso(ReverterLiberacaoViagem(QStringLiteral("501")), QStringLiteral("reverterliberacaoViagem"), 93));
    // Reversal brings the romaneio back to the beginning of the road, not to the step before.
    EXPECT_EQ(status(), QStringLiteral("0"));
    EXPECT_EQ(identificadores(), QStringList{QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO")});

    // The reversal's handler does not raise again.
    servico.responde(QStringLiteral("/api/viagem/501/reverter"), {500, "falhou"});
    // Here a caller must check the return value, since a failed release or query raises an Abort
    // and this step gives false. The service's 500 is recorded as it is, not as 999.
    EXPECT_FALSE(console->ExecutaPasso(ReverterLiberacaoViagem(QStringLiteral("501")), QStringLiteral("reverterliberacaoViagem"), 93));
    EXPECT_EQ(console->vStatusCode, 500);
}

// A romaneio whose first order has no route and a romaneio that does not exist give the same "0",
// so a caller cannot tell them apart by this value.
TEST_F(PassosRoteirizadorTest, ARouteIdZeroWhenTheFirstOrderHasNone)
{
    EXPECT_EQ(RotaDoRomaneio(*banco, 93, 9302), QStringLiteral("0"));
    EXPECT_TRUE(Q_ValidaRotaMonitoramentoPOI(*banco, 93, 9302).isEmpty());
    EXPECT_EQ(RotaDoRomaneio(*banco, 93, 999999), QStringLiteral("0"));
}

} // namespace
