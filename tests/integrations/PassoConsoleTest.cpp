// The monitoring console's step runner and authentication against the REST stand-in on real
// PostgreSQL: the two check styles, the four answer styles and the handler on a test step, a
// server's status kept, answers that are no JSON or cut short, addresses encoded once, and each
// layout's authentication with the stored token's 120 minutes and a failed renewal.
#include "integrations/monitoring_console/PassoConsole.h"

#include "host/ServicosIntegracaoLocal.h"
#include "frame/RegistraLog.h"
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

// One line of the console's output. The colour is kept with the text because the tests tell
// progress, success, warning and failure apart by it.
struct Linha {
    QString texto;
    QColor cor;
};

// Gives each test a new console on APIs 93, 94 and 95, which the authentication tests use for
// layouts P, T and X. All three addresses point to the local service, no token is stored and the
// log is empty. Tests build a Passo or call Autenticacao, then look at the console's fields, the
// lines, the calls received and the log rows.
class PassoConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 93"));
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        // The pointer holds the time from which a stored token's age is counted; one left from an
        // earlier run could make a token look fresh or stale.
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = NULL, ultima_mensagem = NULL"));
        // The credentials are set to fixed values because the tests compare request bodies with
        // them and search the log for them. The user name is built from the API's name, which
        // gives usuario-pathfind for 93.
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = NULL, url = :url, usuario = 'usuario-' || lower(nome), "
                                      "senha = CASE id_integracao_api WHEN 93 THEN 'uuid-pathfind-teste' WHEN 94 THEN 'senha-trafegus-teste' "
                                      "ELSE 'senha-ravex-teste' END WHERE id_integracao_api IN (93, 94, 95)"),
                       {{QStringLiteral("url"), servico.url()}});
        console = std::make_unique<ConsoleMonitoramento>(*banco, [this](const QString& t, const QColor& c) { linhas.append({t, c}); });
        // This number comes back in two places: as "romaneio" in the test step's body and as chave
        // in the log rows.
        console->vSequencialRomaneio = 9300;
    }

    // A step on "confirmarCarregamento" of API 93 whose success is 200 with "success" true.
    static Passo passoTeste()
    {
        Passo p;
        p.linhaInicio = QStringLiteral("Confirmando carregamento..");
        // The number is formatted with no decimals and no exponent, so 9300 is sent as "9300".
        p.corpo = [](const ConsoleMonitoramento& c) { return Json{{"romaneio", QString::number(c.vSequencialRomaneio, 'f', 0).toStdString()}}; };
        // Both conditions must hold. The field is found by name inside nested objects too:
        // {"data": {"success": true}} counts as a success, and the boolean is compared as the text
        // "true".
        p.sucesso = [](int status, const Json& r) { return status == 200 && registry::getCamposJsonString(QString::fromStdString(r.dump()), QStringLiteral("success")) == u"true"; };
        p.linhaSucesso = QStringLiteral("Carregamento confirmado");
        // Logged with " INCLUSÃO" after it, as the success test reads it back.
        p.descricaoLog = QStringLiteral("Confirmação Carregamento");
        // The handler puts this text in vIdentificador when the step fails; textoFalha then opens
        // the red line, and textoAviso is the line of the Aviso style.
        p.textoPendente = QStringLiteral("Confirmação Pendente");
        p.textoFalha = QStringLiteral("Erro ao confirmar: ");
        p.textoAviso = QStringLiteral("Carregamento não encontrado");
        return p;
    }

    QStringList textos() const
    {
        QStringList t;
        for (const Linha& l : linhas) t << l.texto;
        return t;
    }
    int linhasLog() { return banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log")).toInt(); }

    std::unique_ptr<platform::Connection> banco;
    host::ServicosIntegracaoLocal servico;
    std::unique_ptr<ConsoleMonitoramento> console;
    QList<Linha> linhas;
};

const QString kConfirmar = QStringLiteral("/api/carregamento/confirmar");

TEST_F(PassoConsoleTest, ASuccessStoresItsIdLogsAndIsGreen)
{
    servico.responde(kConfirmar, {200, R"({"data": {"success": true, "id": 41}})"});
    QString guardado;
    Passo p = passoTeste();
    // Runs on a successful answer and gets the parsed JSON; the number 41 is read back as text.
    p.armazena = [&](ConsoleMonitoramento&, const Json& r) { guardado = registry::getCamposJsonString(QString::fromStdString(r.dump()), QStringLiteral("id")); };
    EXPECT_TRUE(console->ExecutaPasso(p, QStringLiteral("confirmarCarregamento"), 93));
    EXPECT_EQ(guardado, QStringLiteral("41"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].cor, CorProgresso());
    EXPECT_EQ(linhas[1].texto, QStringLiteral("Carregamento confirmado"));
    EXPECT_EQ(linhas[1].cor, CorSucesso());
    EXPECT_EQ(console->vStatusCode, 200);
    const auto chamadas = servico.chamadas();
    // One call though no token is stored: ExecutaPasso does not authenticate, so a caller must run
    // Autenticacao first.
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].metodo, QStringLiteral("POST"));
    EXPECT_EQ(QString::fromUtf8(chamadas[0].corpo), QStringLiteral(R"({"romaneio":"9300"})"));
    const platform::Result r = banco->exec(QStringLiteral("SELECT identificador, chave, situacao, json_envio FROM tulva_mat.integracao_log"));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("Confirmação Carregamento INCLUSÃO"));
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("9300"));
    EXPECT_EQ(r.value(0, 2).toString(), QStringLiteral("Integração Concluida"));
    // The log keeps exactly the body that was sent.
    EXPECT_EQ(r.value(0, 3).toString(), QStringLiteral(R"({"romaneio":"9300"})"));
}

TEST_F(PassoConsoleTest, AddressValuesAreEncodedOnce)
{
    // The slash inside the value becomes %2F, so it cannot start a new path segment, while the
    // dots stay as they are. The percent sign becomes %25 one time; encoding it again would give
    // %2525. The appended key goes after the address's final slash.
    EXPECT_EQ(EnderecoPasso(QStringLiteral("http://h/v/:id/"), {{QStringLiteral(":id"), QStringLiteral("a b/..")}}, QStringLiteral("9 %")),
              QStringLiteral("http://h/v/a%20b%2F../9%20%25"));
    // The peer decodes once and reads each value back as it was.
    Passo p = passoTeste();
    p.metodo = "GET";
    // An empty function means the request has no body, as suits a GET.
    p.corpo = nullptr;
    p.marcadores = [](const ConsoleMonitoramento&) { return QList<QPair<QString, QString>>{{QStringLiteral(":id"), QStringLiteral("a b%c")}}; };
    p.chaveAnexada = [](const ConsoleMonitoramento&) { return QStringLiteral("9 %"); };
    // SetUp does not reset this column, so the path is kept here and put back right after the
    // call. The result waits in ok until then, so no check stands between the change and its
    // restoration.
    const QString caminho = banco->scalar(QStringLiteral("SELECT stored_procedure FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 935")).toString();
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET stored_procedure = '/api/viagem/:id/liberacao/' WHERE id_integracao_recurso = 935"));
    // The service matches the decoded path, so the answer is registered with the raw space and
    // percent sign.
    servico.responde(QStringLiteral("/api/viagem/a b%c/liberacao/9 %"), {200, R"({"success": true})"});
    const bool ok = console->ExecutaPasso(p, QStringLiteral("consultaliberacaoViagem"), 93);
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET stored_procedure = :c WHERE id_integracao_recurso = 935"),
                   {{QStringLiteral("c"), caminho}});
    EXPECT_TRUE(ok);
    const auto chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].metodo, QStringLiteral("GET"));
    EXPECT_EQ(chamadas[0].caminho, QStringLiteral("/api/viagem/a b%c/liberacao/9 %"));
}

TEST_F(PassoConsoleTest, TheChecksStopOrMark)
{
    const QString login = QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração");
    const QString recurso = QStringLiteral("Atenção, recurso naoExiste não parametrizado na API 93, verifique no console de Integração.");
    servico.responde(kConfirmar, {200, R"({"success": true})"});
    // Starts each case from the same state and runs the test step with the wanted check style.
    // vJsonEnvio gets an old value on purpose: finding it empty afterwards proves that the run
    // itself clears it, even when it stops before sending.
    const auto roda = [&](const QString& nome, Passo::Verificacao estilo) {
        linhas.clear();
        servico.limpaChamadas();
        console->vErro = false;
        console->vJsonEnvio = QStringLiteral("anterior");
        Passo p = passoTeste();
        p.verificacao = estilo;
        return console->ExecutaPasso(p, nome, 93);
    };

    // Stop: the first failed check raises the silent abort, nothing is sent. A resource the
    // registry lacks reads a null login, so its login check fails first.
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET usuario = NULL WHERE id_integracao_api = 93"));
    for (const QString& nome : {QStringLiteral("confirmarCarregamento"), QStringLiteral("naoExiste")}) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_THROW(roda(nome, Passo::Verificacao::Para), platform::Abort);
        EXPECT_TRUE(servico.chamadas().isEmpty());
        EXPECT_FALSE(console->vErro);
        // No answer was read, so the code is 999 and not an HTTP status.
        EXPECT_EQ(console->vStatusCode, 999);
        EXPECT_EQ(console->vIdentificador, QStringLiteral("Autenticação Pendente"));
        EXPECT_EQ(console->vRecurso, nome);
        EXPECT_TRUE(console->vJsonEnvio.isEmpty());
        // The start line is written before the checks, so it is there even when the step stops at
        // once. The second failed check of "naoExiste" adds no line, as the first one already
        // stopped it.
        EXPECT_EQ(textos(), (QStringList{QStringLiteral("Confirmando carregamento.."), login}));
    }
    // Mark: false and vErro, and the call is still made.
    EXPECT_FALSE(roda(QStringLiteral("confirmarCarregamento"), Passo::Verificacao::Marca));
    EXPECT_TRUE(console->vErro);
    EXPECT_EQ(servico.chamadas().size(), 1);
    // The call itself succeeded and its line was written, so the false result comes from the
    // failed login check alone.
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Confirmando carregamento.."), login, QStringLiteral("Carregamento confirmado")}));
    // A resource the registry lacks: both lines, "Recurso Pendente", and no address to reach.
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET usuario = 'u' WHERE id_integracao_api = 93"));
    // API 93 has a user again, yet this still stops at the login check: the user is looked up
    // through the resource, and this one does not exist.
    EXPECT_THROW(roda(QStringLiteral("naoExiste"), Passo::Verificacao::Para), platform::Abort);
    EXPECT_EQ(console->vIdentificador, QStringLiteral("Autenticação Pendente"));
    EXPECT_FALSE(roda(QStringLiteral("naoExiste"), Passo::Verificacao::Marca));
    EXPECT_TRUE(console->vErro);
    EXPECT_TRUE(textos().contains(login));
    EXPECT_TRUE(textos().contains(recurso));
    EXPECT_TRUE(servico.chamadas().isEmpty());
}

TEST_F(PassoConsoleTest, TheAnswerStylesAndTheHandler)
{
    // Kept as raw bytes because the Erro style and the handler show the body as it was received,
    // spaces included, not written anew from the parsed JSON.
    const QByteArray recusa = R"({"success": false, "message": "carga inexistente"})";
    servico.responde(kConfirmar, {400, recusa});
    const struct {
        Passo::Resposta estilo;
        bool relanca;
        // What ExecutaPasso returns, which is not the same as success: Erro returns true with
        // vErro set and Aviso returns true without it, while Aborta and Silencio return false with
        // vErro untouched. A caller that wants to know about a refusal under Erro has to read
        // vErro.
        bool resultado;
        bool erro;
        const char* ultimaLinha; // nullptr: only the start line
    } casos[] = {
        {Passo::Resposta::Aborta, false, false, false, nullptr},
        {Passo::Resposta::Aborta, true, false, false, nullptr},
        {Passo::Resposta::Erro, false, true, true, R"({"success": false, "message": "carga inexistente"})"},
        {Passo::Resposta::Aviso, false, true, false, "Carregamento não encontrado"},
        {Passo::Resposta::Silencio, false, false, false, nullptr},
    };
    for (const auto& c : casos) {
        // Packs the style and the flag into one number, so the two Aborta rows can be told apart
        // in a failure message.
        SCOPED_TRACE(int(c.estilo) * 10 + c.relanca);
        linhas.clear();
        console->vErro = false;
        // A value no run produces, so the 400 found later must have been written by this pass.
        console->vStatusCode = -1;
        Passo p = passoTeste();
        p.resposta = c.estilo;
        p.relanca = c.relanca;
        bool resultado = true;
        if (c.relanca) {
            EXPECT_THROW(console->ExecutaPasso(p, QStringLiteral("confirmarCarregamento"), 93), platform::Abort);
            // Nothing is returned when the handler raises again; false is set by hand to meet the
            // table's column.
            resultado = false;
        } else {
            resultado = console->ExecutaPasso(p, QStringLiteral("confirmarCarregamento"), 93);
        }
        EXPECT_EQ(resultado, c.resultado);
        EXPECT_EQ(console->vErro, c.erro);
        if (c.estilo == Passo::Resposta::Aborta) {
            // The handler: the status read, the diagnosis and its red line.
            EXPECT_EQ(console->vStatusCode, 400);
            EXPECT_EQ(console->vRecurso, QStringLiteral("confirmarCarregamento"));
            EXPECT_EQ(console->vJsonEnvio, QStringLiteral(R"({"romaneio":"9300"})"));
            EXPECT_EQ(console->vIdentificador, QStringLiteral("Confirmação Pendente"));
            ASSERT_EQ(linhas.size(), 2);
            // The red line is built from the step's own failure text, the server's body and a
            // fixed ending.
            EXPECT_EQ(linhas[1].texto, QStringLiteral("Erro ao confirmar: ") + QString::fromUtf8(recusa) + QStringLiteral(", verifique no console de integração"));
            EXPECT_EQ(linhas[1].cor, CorFalha());
        } else if (c.ultimaLinha) {
            ASSERT_EQ(linhas.size(), 2);
            EXPECT_EQ(linhas[1].texto, QString::fromUtf8(c.ultimaLinha));
            EXPECT_EQ(linhas[1].cor, c.estilo == Passo::Resposta::Erro ? CorFalha() : CorAviso());
        } else {
            EXPECT_EQ(linhas.size(), 1);
        }
    }
    EXPECT_EQ(linhasLog(), 0); // a failed step writes no row of its own: the button handler does
}

TEST_F(PassoConsoleTest, AServersStatusIsKeptAndBrokenAnswersReachTheHandler)
{
    const struct {
        host::ServicosIntegracaoLocal::Resposta resposta;
        // The status expected after the failure: 503 is kept as the server sent it, an unreadable
        // body under a 200 is turned into 999, and an answer cut short leaves 0, as no complete
        // answer was read.
        int status;
    } casos[] = {
        {{503, R"({"message": "indisponível"})"}, 503},
        {{200, "não é json"}, 999}, // a failure with a 2xx is recorded as a failure
        {{200, R"({"success": true, "texto": "uma resposta longa o bastante para ser cortada"})", 0, true}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        servico.responde(kConfirmar, c.resposta);
        linhas.clear();
        EXPECT_FALSE(console->ExecutaPasso(passoTeste(), QStringLiteral("confirmarCarregamento"), 93));
        EXPECT_EQ(console->vStatusCode, c.status);
        ASSERT_EQ(linhas.size(), 2);
        EXPECT_TRUE(linhas[1].texto.startsWith(QStringLiteral("Erro ao confirmar: ")));
    }
    // Without a handler the client's error reaches the caller.
    Passo semTratador = passoTeste();
    // The service still gives the last row's answer, the one cut short, so this is a failure of
    // the call itself and not a refusal by the server.
    semTratador.temTratador = false;
    EXPECT_THROW(console->ExecutaPasso(semTratador, QStringLiteral("confirmarCarregamento"), 93), platform::Error);
}

TEST_F(PassoConsoleTest, BasicForTAndAnyOtherLayoutWithNoCall)
{
    // Layout T uses basic authentication: the user is read from API 94's row and put in the
    // authenticator, and there is no token to ask for.
    EXPECT_TRUE(console->Autenticacao(QStringLiteral("T"), QStringLiteral("Authenticate"), 94));
    EXPECT_TRUE(console->autenticador().basico);
    EXPECT_EQ(console->autenticador().usuario, QStringLiteral("usuario-trafegus"));
    EXPECT_TRUE(servico.chamadas().isEmpty());
    // A layout the console does not serve keeps API 0: both lines, and no call.
    EXPECT_FALSE(console->Autenticacao(QStringLiteral("R"), QStringLiteral("Authenticate"), 0));
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"),
                                     QStringLiteral("Atenção, recurso Authenticate não parametrizado na API 0, verifique no console de Integração.")}));
    // Both checks fail here and both lines are written, so authentication marks the error and does
    // not raise the abort; the caller learns of it from the false result and vErro.
    EXPECT_EQ(console->vStatusCode, 999);
    EXPECT_TRUE(console->vErro);
    EXPECT_TRUE(servico.chamadas().isEmpty());
}

TEST_F(PassoConsoleTest, APathfindTokenIsAskedStoredMaskedAndReusedForItsMinutes)
{
    servico.responde(QStringLiteral("/api/autenticacao"), {200, R"({"token": "tok-novo-93", "validade": 7200})"});
    EXPECT_TRUE(console->Autenticacao(QStringLiteral("P"), QStringLiteral("Authenticate"), 93));
    EXPECT_EQ(console->accessToken, QStringLiteral("tok-novo-93"));
    // The token must be in both places: accessToken and the authenticator.
    EXPECT_EQ(console->autenticador().token, QStringLiteral("tok-novo-93"));
    auto chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 1);
    // userCode is the API row's user and uuid its password column, as SetUp wrote them.
    EXPECT_EQ(QString::fromUtf8(chamadas[0].corpo),
              QStringLiteral(R"({"operationCode":"OPER93","userCode":"usuario-pathfind","uuid":"uuid-pathfind-teste"})"));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT token FROM tulva_mat.integracao_api WHERE id_integracao_api = 93")).toString(),
              QStringLiteral("tok-novo-93"));
    const platform::Result r = banco->exec(QStringLiteral("SELECT identificador, json_envio, json_retorno, mensagem_retorno, chave FROM tulva_mat.integracao_log"));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("Atualização Token INCLUSÃO"));
    EXPECT_EQ(r.value(0, 4).toString(), QStringLiteral("9300"));
    // Columns 1 to 3 are the request, the answer and the message. Each must be free of the three
    // values and also hold "***", so a column left empty fails as well.
    for (int col : {1, 2, 3}) {
        const QString v = r.value(0, col).toString();
        EXPECT_FALSE(v.contains(QStringLiteral("uuid-pathfind-teste")) || v.contains(QStringLiteral("tok-novo-93")) ||
                     v.contains(QStringLiteral("usuario-pathfind"))) << v.toStdString();
        EXPECT_TRUE(v.contains(QStringLiteral("***"))) << v.toStdString();
    }

    // At 119 minutes the stored token serves with no call; at 121 a new one is asked and the pointer moves.
    const auto ponteiroHa = [&](int minutos) {
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = :p WHERE id_integracao_recurso = 931"),
                       {{QStringLiteral("p"), QDateTime::currentDateTime().addSecs(-60 * minutos).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))}});
    };
    servico.limpaChamadas();
    ponteiroHa(119);
    // A new console has no token in memory, so the one it ends with must come from the database.
    // It is given no output for its lines.
    ConsoleMonitoramento outro(*banco, {});
    EXPECT_TRUE(outro.Autenticacao(QStringLiteral("P"), QStringLiteral("Authenticate"), 93));
    EXPECT_EQ(outro.accessToken, QStringLiteral("tok-novo-93"));
    EXPECT_TRUE(servico.chamadas().isEmpty());
    ponteiroHa(121);
    servico.responde(QStringLiteral("/api/autenticacao"), {200, R"({"token": "tok-renovado"})"});
    ConsoleMonitoramento terceiro(*banco, {});
    EXPECT_TRUE(terceiro.Autenticacao(QStringLiteral("P"), QStringLiteral("Authenticate"), 93));
    EXPECT_EQ(terceiro.accessToken, QStringLiteral("tok-renovado"));
    EXPECT_EQ(servico.chamadas().size(), 1);
    // The pointer must lie within 120 seconds of now, which the value written above, 121 minutes
    // old, cannot meet. The margin allows for the time the test takes.
    EXPECT_TRUE(banco->scalar(QStringLiteral(
        "SELECT abs(extract(epoch FROM to_timestamp(ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss') - now())) < 120 "
        "FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 931")).toBool());
}

TEST_F(PassoConsoleTest, AFailedRenewalIsRedLoggedAndClearsTheStaleToken)
{
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = 'tok-velho' WHERE id_integracao_api = 93"));
    // A pointer years old makes the stored token expired, so the console has to ask for a new one.
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = '01/01/2020 10:00:00' WHERE id_integracao_recurso = 931"));
    // The server repeats the credential in its error, so the checks below also show that a text
    // coming from outside is masked before it is displayed.
    servico.responde(QStringLiteral("/api/autenticacao"), {401, R"({"erro": "uuid-pathfind-teste recusado"})"});
    EXPECT_FALSE(console->Autenticacao(QStringLiteral("P"), QStringLiteral("Authenticate"), 93));
    EXPECT_TRUE(console->vErro);
    EXPECT_EQ(console->vStatusCode, 401);
    EXPECT_EQ(console->vIdentificador, QStringLiteral("Validação Token Pendente"));
    EXPECT_FALSE(console->vJsonEnvio.contains(QStringLiteral("uuid-pathfind-teste")));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_TRUE(linhas[0].texto.startsWith(QStringLiteral("Erro ao executar ")));
    EXPECT_FALSE(linhas[0].texto.contains(QStringLiteral("uuid-pathfind-teste")));
    EXPECT_EQ(linhas[0].cor, CorFalha());
    const platform::Result r = banco->exec(QStringLiteral("SELECT identificador, situacao, json_envio FROM tulva_mat.integracao_log"));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("Atualização Token Falha INCLUSÃO"));
    // A 401 is recorded as "(Falha)", unlike the "(Servidor)" that OperacoesConsoleTest expects
    // for a 503.
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("Integração Pendente (Falha)"));
    EXPECT_FALSE(r.value(0, 2).toString().contains(QStringLiteral("uuid-pathfind-teste")));
    // The row moved the pointer; the stale token went with the failure, so the next run asks again.
    EXPECT_TRUE(banco->scalar(QStringLiteral("SELECT token FROM tulva_mat.integracao_api WHERE id_integracao_api = 93")).isNull());
    servico.limpaChamadas();
    servico.responde(QStringLiteral("/api/autenticacao"), {200, R"({"token": "tok-depois"})"});
    ConsoleMonitoramento seguinte(*banco, {});
    EXPECT_TRUE(seguinte.Autenticacao(QStringLiteral("P"), QStringLiteral("Authenticate"), 93));
    EXPECT_EQ(seguinte.accessToken, QStringLiteral("tok-depois"));
    EXPECT_EQ(servico.chamadas().size(), 1);
}

// Every call of the console has the 30-second limit; a token service that never answers within
// it (the stand-in holds its answer a minute, the limit shortened to meet it) fails the renewal
// with no status read, its 999 row and the token cleared.
TEST_F(PassoConsoleTest, ATokenServiceThatNeverAnswersEndsAtTheTimeLimit)
{
    // Read from a console nobody has changed, since this test shortens the limit of its own just
    // below.
    EXPECT_EQ(ConsoleMonitoramento(*banco, {}).tempoLimiteMs, 30000);
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = 'tok-velho' WHERE id_integracao_api = 93"));
    servico.responde(QStringLiteral("/api/autenticacao"), {200, R"({"token": "tarde-demais"})", 60000});
    // 300 ms against an answer held for 60000 ms: the limit is reached long before the token could
    // arrive.
    console->tempoLimiteMs = 300;
    EXPECT_FALSE(console->Autenticacao(QStringLiteral("P"), QStringLiteral("Authenticate"), 93));
    EXPECT_EQ(console->vStatusCode, 0);
    EXPECT_TRUE(console->vErro);
    // Neither the late token nor the old one may be left in use after the failure.
    EXPECT_TRUE(console->accessToken.isEmpty());
    const platform::Result r = banco->exec(QStringLiteral("SELECT identificador, situacao FROM tulva_mat.integracao_log"));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("Atualização Token Falha INCLUSÃO"));
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("Integração Pendente (Falha)"));
    EXPECT_TRUE(banco->scalar(QStringLiteral("SELECT token FROM tulva_mat.integracao_api WHERE id_integracao_api = 93")).isNull());
}

TEST_F(PassoConsoleTest, ARavexTokenByThePasswordGrant)
{
    servico.responde(QStringLiteral("/oauth/token"), {200, R"({"access_token": "tok-ravex", "token_type": "bearer"})"});
    EXPECT_TRUE(console->Autenticacao(QStringLiteral("X"), QStringLiteral("Authenticate"), 95));
    EXPECT_EQ(console->accessToken, QStringLiteral("tok-ravex"));
    const auto chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 1);
    // The password grant goes out as a form and not as JSON. The text is compared whole, so the
    // order of the fields counts too.
    EXPECT_EQ(QString::fromUtf8(chamadas[0].corpo), QStringLiteral("password=senha-ravex-teste&username=usuario-ravex&grant_type=password"));
    EXPECT_EQ(chamadas[0].cabecalho(QStringLiteral("Content-Type")), QStringLiteral("application/x-www-form-urlencoded"));
    const platform::Result r = banco->exec(QStringLiteral("SELECT json_envio, json_retorno FROM tulva_mat.integracao_log"));
    ASSERT_EQ(r.rowCount(), 1);
    // The request is logged as an empty object: the form holds the user and the password, and
    // neither may reach the log.
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("{}"));
    EXPECT_FALSE(r.value(0, 1).toString().contains(QStringLiteral("tok-ravex")));
}

} // namespace

namespace {

// While the document manager's log is handed over, the console's own output gets nothing.
TEST_F(PassoConsoleTest, TheManagersLogTakesTheLinesWhileShown)
{
    QStringList doGerenciador;
    // The handler captures a local list by reference, so it has to be taken away before the test
    // ends; left in place, it would write to a list that no longer exists.
    frame::DefineLogDocumentos([&](const QString& t, const QColor&) { doGerenciador << t; });
    // Layout R with API 0 is used because it yields exactly two lines without a call to the
    // service.
    EXPECT_FALSE(console->Autenticacao(QStringLiteral("R"), QStringLiteral("Authenticate"), 0));
    frame::DefineLogDocumentos({});
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_EQ(doGerenciador.size(), 2);
    console->exibirLog(QStringLiteral("depois"), CorProgresso());
    // Exactly one line: the console writes to its own output again, and the two lines taken by the
    // manager are not replayed there.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("depois")});
}

} // namespace
