// The webhook connection against the REST stand-in on real PostgreSQL: the address and headers a
// peer gets, how each kind of answer is answered and logged, the superseding of a pending call,
// the refusals that never reach a peer, https, and the log kept on its own connection.
#include "integrations/registry/TConexao.h"

#include "host/ServicosIntegracaoLocal.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/FakeHttpServer.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <httplib.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace tulva;
using namespace tulva::integrations::registry;

namespace {

const QString kApi = QStringLiteral("TelvarroWebhooks");
const QString kServico = QStringLiteral("api/webhooks/reclassificacao");
const QString kSenha = QStringLiteral("senha-webhook-teste"); // the seed's, never to be seen in a row or a message

struct LinhaLogLida {
    double id = 0;
    QString identificador, chave, situacao, envio, retorno, mensagem;
    int resolve = -1;
    QVariant idResolve;
};

class Webhook : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 91"));
        // The stand-in behind the API's URL, stored with a trailing "/"; a log and a resource of
        // their own for every test (the module's connection sees only what is committed).
        apontaPara(servico.url() + u'/');
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = NULL, ultima_mensagem = NULL"));
        servico.defineLogin(QStringLiteral("webhook-teste"), kSenha);
    }

    void apontaPara(const QString& url)
    {
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url WHERE id_integracao_api = 91"),
                       {{QStringLiteral("url"), url}});
    }

    // Posts a small document with the letters given; the answer, or the failure's text.
    struct Resultado {
        std::optional<QString> resposta;
        std::optional<QString> falha;
        int status = -7;
    };
    Resultado posta(const QString& operacao = QStringLiteral("I"), const QString& modo = QStringLiteral("N"),
                    const QString& chave = QStringLiteral("9510"), const QString& servicoChamado = kServico)
    {
        Json documento = RetornaHeadJson(QStringLiteral("Reclassificacao"), QStringLiteral("insert"), chave);
        documento["dados"] = {{"documento", "ROM9510"}};
        Resultado r;
        try {
            TConexao conexao(*banco);
            r.resposta = conexao.RequestJson(kApi, operacao, servicoChamado, chave, documento, r.status, operacao, modo);
        } catch (const platform::Error& e) {
            r.falha = e.message();
        }
        return r;
    }

    QList<LinhaLogLida> log()
    {
        const platform::Result r = banco->exec(QStringLiteral(R"(
            SELECT id_integracao_log, identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno,
                   resolve_integracao, id_resolve_integracao
              FROM tulva_mat.integracao_log ORDER BY id_integracao_log)"));
        QList<LinhaLogLida> linhas;
        for (int i = 0; i < r.rowCount(); ++i)
            linhas.append({r.value(i, 0).toDouble(), r.value(i, 1).toString(), r.value(i, 2).toString(), r.value(i, 3).toString(),
                           r.value(i, 4).toString(), r.value(i, 5).toString(), r.value(i, 6).toString(), r.value(i, 7).toInt(),
                           r.value(i, 8)});
        for (const LinhaLogLida& l : linhas)
            EXPECT_FALSE((l.envio + l.retorno + l.mensagem).contains(kSenha)) << "the password reached a log row";
        return linhas;
    }

    std::pair<QString, QString> recurso()
    {
        const platform::Result r = banco->exec(QStringLiteral(
            "SELECT ponteiro_integracao, ultima_mensagem FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 911"));
        return {r.value(0, 0).toString(), r.value(0, 1).toString()};
    }

    std::unique_ptr<platform::Connection> banco;
    host::ServicosIntegracaoLocal servico;
};

} // namespace

// The request as the peer gets it: one "/" between URL and path, the JSON document as its UTF-8
// body, the headers peers check, the Basic login trimmed; the call logged and the resource
// pointed at it.
TEST_F(Webhook, APostReachesThePeerAsItExpectsAndIsLogged)
{
    const Resultado r = posta();
    ASSERT_EQ(r.resposta, QStringLiteral("OK")) << (r.falha ? r.falha->toStdString() : std::string());
    EXPECT_EQ(r.status, 200);
    const auto chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 1);
    const auto& c = chamadas[0];
    EXPECT_EQ(c.metodo, QStringLiteral("POST"));
    EXPECT_EQ(c.caminho, QStringLiteral("/api/webhooks/reclassificacao"));
    EXPECT_EQ(c.cabecalho(QStringLiteral("Content-Type")), QStringLiteral("application/json"));
    EXPECT_EQ(c.cabecalho(QStringLiteral("Content-Encoding")), QStringLiteral("UTF-8"));
    EXPECT_EQ(c.cabecalho(QStringLiteral("Accept")), QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
    EXPECT_EQ(c.cabecalho(QStringLiteral("User-Agent")), QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    EXPECT_EQ(c.basicaUsuario, QStringLiteral("webhook-teste"));
    EXPECT_TRUE(c.basicaAceita) << "the Basic login is the API row's, trimmed";
    const QByteArray enviado = R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":9510,"dados":{"documento":"ROM9510"}})";
    EXPECT_EQ(c.corpo, enviado);

    const auto linhas = log();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].identificador, QStringLiteral("INCLUSÃO"));
    EXPECT_EQ(linhas[0].chave, QStringLiteral("9510"));
    EXPECT_EQ(linhas[0].situacao, QStringLiteral("Integração Concluida"));
    EXPECT_EQ(linhas[0].envio, QString::fromUtf8(enviado));
    EXPECT_EQ(linhas[0].retorno, QString::fromUtf8(host::ServicosIntegracaoLocal::RespostaAceita()));
    EXPECT_EQ(linhas[0].mensagem, linhas[0].retorno);
    EXPECT_EQ(linhas[0].resolve, 0);
    EXPECT_TRUE(linhas[0].idResolve.isNull());
    const auto [ponteiro, ultima] = recurso();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$")).match(ponteiro).hasMatch()) << ponteiro.toStdString();
    EXPECT_EQ(ultima, QStringLiteral("Integração OK"));
}

// Each kind of answer: what RequestJson answers or raises, the status it reports and the log rows
// it leaves (situation, reply column, message column).
TEST_F(Webhook, EachAnswerIsAnsweredAndLoggedAsItsKindSays)
{
    const QString erroDoc = DocumentoErro(QStringLiteral("Produto sem saldo"));
    const QString fora = QStringLiteral("Atenção Json fora do padrão esperado pelo Telvarro ERP! Campos esperados: status e message, "
                                        "por favor verifique!");
    struct RowEsperada {
        QString situacao, retorno, mensagem; // an empty mensagem: the reply
    };
    const QString concluida = QStringLiteral("Integração Concluida"), cliente = QStringLiteral("Integração Pendente (Cliente)"),
                  servidor = QStringLiteral("Integração Pendente (Servidor)");
    struct Caso {
        const char* nome;
        host::ServicosIntegracaoLocal::Resposta resposta;
        QString operacao, modo;
        std::optional<QString> resposta_esperada, falha;
        int status;
        QList<RowEsperada> linhas;
        int chamadas = 1;
    };
    const QByteArray erro = R"({"status":"ERRO","message":"Produto sem saldo"})";
    const QList<Caso> casos = {
        {"mensagem with status OK", {200, R"({"status":"OK","mensagem":"Recebido"})"}, "I", "N", QStringLiteral("OK"), {}, 200,
         {{concluida, R"({"status":"OK","message":"Recebido"})", {}}}},
        {"ERRO in N mode", {200, erro}, "I", "N", {}, QStringLiteral("Produto sem saldo"), 200,
         {{concluida, QString::fromUtf8(erro), {}}, {cliente, erroDoc, {}}}},
        {"ERRO in another mode", {200, erro}, "U", "S", QString::fromUtf8(erro), {}, 200, {{concluida, QString::fromUtf8(erro), {}}}},
        {"403 empty", {403, "  "}, "I", "N", DocumentoErro(QStringLiteral("403 : Permissão negada")), {}, 403,
         {{cliente, DocumentoErro(QStringLiteral("403 : Permissão negada")), {}}}},
        {"403 with a body", {403, "proibido"}, "I", "N", QStringLiteral("proibido"), {}, 403, {{cliente, "proibido", {}}}},
        {"500", {500, "falha interna"}, "I", "N", QStringLiteral("falha interna"), {}, 500, {{servidor, "falha interna", {}}}},
        {"415", {415, "tipo"}, "I", "N", QStringLiteral("tipo"), {}, 415, {{QStringLiteral("ERRO DESCONHECIDO"), "tipo", {}}}},
        {"302", {302, ""}, "D", "N", QString(), {}, 302, {{cliente, "", {}}}},
        {"G sends nothing", {}, "G", "N", {}, fora, -7, {{cliente, "", fora}}, 0},
        {"another letter sends nothing", {}, "P", "N", {}, fora, -7, {{cliente, "", fora}}, 0},
        {"a body that is no JSON", {200, "<html>erro</html>"}, "I", "N", {}, fora, 200, {{cliente, "<html>erro</html>", fora}}},
        {"the words but no JSON", {200, "status message"}, "I", "N", {}, QStringLiteral("A resposta do servidor não é um objeto JSON: status message"),
         200, {{concluida, "status message", {}}, {cliente, DocumentoErro(QStringLiteral("A resposta do servidor não é um objeto JSON: status message")), {}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        servico.limpaChamadas();
        servico.responde(QStringLiteral("/") + kServico, c.resposta);
        const Resultado r = posta(c.operacao, c.modo);
        EXPECT_EQ(r.resposta, c.resposta_esperada);
        EXPECT_EQ(r.falha, c.falha);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(servico.chamadas().size(), c.chamadas);
        if (c.chamadas) {
            EXPECT_EQ(servico.chamadas()[0].metodo, QString::fromLatin1(OperacaoDaLetra(c.operacao).metodoWebhook));
        }
        const auto linhas = log();
        ASSERT_EQ(linhas.size(), c.linhas.size());
        for (int i = 0; i < linhas.size(); ++i) {
            EXPECT_EQ(linhas[i].situacao, c.linhas[i].situacao) << i;
            EXPECT_EQ(linhas[i].retorno, c.linhas[i].retorno) << i;
            EXPECT_EQ(linhas[i].mensagem, c.linhas[i].mensagem.isEmpty() ? c.linhas[i].retorno : c.linhas[i].mensagem) << i;
            EXPECT_EQ(linhas[i].identificador, OperacaoDaLetra(c.operacao).identificador) << i;
        }
        servico.restaura(QStringLiteral("/") + kServico);
    }
}

// A pending call is resolved by the next call of the same kind and key, which points the pending
// row at itself; having superseded one, it leaves the resource's pointer and message as they were.
TEST_F(Webhook, ALaterCallResolvesThePendingOneAndLeavesThePointer)
{
    servico.responde(QStringLiteral("/") + kServico, {500, "fora do ar"});
    EXPECT_EQ(posta().resposta, QStringLiteral("fora do ar"));
    const auto depoisDaFalha = recurso();
    EXPECT_EQ(depoisDaFalha.second, QStringLiteral("Integração com pendências"));
    // Another key and another kind stay pending apart.
    EXPECT_EQ(posta(QStringLiteral("I"), QStringLiteral("N"), QStringLiteral("9520")).resposta, QStringLiteral("fora do ar"));
    EXPECT_EQ(posta(QStringLiteral("D")).resposta, QStringLiteral("fora do ar"));
    servico.restaura(QStringLiteral("/") + kServico);
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = '01/01/2000 00:00:00'"));
    EXPECT_EQ(posta().resposta, QStringLiteral("OK"));

    const auto linhas = log();
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0].situacao, QStringLiteral("Integração Pendente (Servidor)"));
    EXPECT_EQ(linhas[0].resolve, 0) << "resolved by the later call";
    EXPECT_EQ(linhas[0].idResolve.toDouble(), linhas[3].id);
    EXPECT_EQ(linhas[1].resolve, 1) << "another key";
    EXPECT_EQ(linhas[2].resolve, 1) << "another kind";
    EXPECT_EQ(linhas[3].situacao, QStringLiteral("Integração Concluida"));
    EXPECT_EQ(linhas[3].resolve, 0);
    EXPECT_EQ(recurso(), std::make_pair(QStringLiteral("01/01/2000 00:00:00"), QStringLiteral("Integração com pendências")));
}

// Nothing listening: the refusal logged as such (10061) and its message raised; past the time
// limit, or an answer cut mid-way: logged as 404 with the error document.
TEST_F(Webhook, RefusedTimedOutAndDroppedCallsAreLoggedAndRaised)
{
    QString fechado;
    {
        host::ServicosIntegracaoLocal morto;
        fechado = morto.url();
    }
    apontaPara(fechado);
    Resultado r = posta();
    ASSERT_TRUE(r.falha.has_value());
    EXPECT_TRUE(r.falha->contains(fechado)) << r.falha->toStdString();
    auto linhas = log();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].situacao, QStringLiteral("Conexão Recusada (Servidor não está online)"));
    EXPECT_EQ(linhas[0].retorno, DocumentoErro(*r.falha));
    EXPECT_EQ(recurso().second, QStringLiteral("Não Houve Integração"));

    apontaPara(servico.url());
    {
        const test::ConfiguracaoDaVez curta({{QStringLiteral("integracoes/tempo_limite"), QStringLiteral("0.5")}});
        servico.responde(QStringLiteral("/") + kServico, {200, host::ServicosIntegracaoLocal::RespostaAceita(), 60000});
        r = posta(QStringLiteral("I"), QStringLiteral("N"), QStringLiteral("9530"));
    }
    ASSERT_TRUE(r.falha.has_value());
    EXPECT_TRUE(r.falha->contains(QStringLiteral("não respondeu a tempo"))) << r.falha->toStdString();
    servico.responde(QStringLiteral("/") + kServico, {200, R"({"status":"OK","message":"uma resposta longa o bastante"})", 0, true});
    const Resultado cortada = posta(QStringLiteral("I"), QStringLiteral("N"), QStringLiteral("9540"));
    ASSERT_TRUE(cortada.falha.has_value());
    linhas = log();
    ASSERT_EQ(linhas.size(), 3);
    for (int i : {1, 2}) {
        EXPECT_EQ(linhas[i].situacao, QStringLiteral("Integração Pendente (Cliente)")) << i;
        EXPECT_EQ(linhas[i].retorno, DocumentoErro(i == 1 ? *r.falha : *cortada.falha)) << i;
    }
}

// No URL, or no API of that name: the error document, no call, no row, nothing raised. A path the
// registry does not hold: the call is made and not logged. An API without the operation: not
// enabled, and the operation's name is its path.
TEST_F(Webhook, WhatTheRegistryLacksIsAnsweredWithoutALogRow)
{
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = NULL WHERE id_integracao_api = 91"));
    int status = -7;
    {
        TConexao conexao(*banco);
        EXPECT_EQ(conexao.RequestJson(kApi, QStringLiteral("I"), kServico, QStringLiteral("1"), Json::object(), status,
                                      QStringLiteral("I"), QStringLiteral("N")),
                  DocumentoErro(QStringLiteral("URL API não informado.")));
        EXPECT_EQ(conexao.RequestJson(QStringLiteral("Outra API"), QStringLiteral("I"), kServico, QStringLiteral("1"), Json::object(),
                                      status, QStringLiteral("I"), QStringLiteral("N")),
                  DocumentoErro(QStringLiteral("URL API não informado.")));
        EXPECT_FALSE(conexao.RecursoHabilitado(kApi, QStringLiteral("Reclassificacao")));
    }
    EXPECT_EQ(status, -7);
    EXPECT_TRUE(servico.chamadas().isEmpty());
    apontaPara(servico.url());
    EXPECT_EQ(posta(QStringLiteral("I"), QStringLiteral("N"), QStringLiteral("1"), QStringLiteral("api/outro")).resposta, QStringLiteral("OK"));
    ASSERT_EQ(servico.chamadas().size(), 1);
    EXPECT_EQ(servico.chamadas()[0].caminho, QStringLiteral("/api/outro"));
    EXPECT_TRUE(log().isEmpty());

    TConexao conexao(*banco);
    EXPECT_TRUE(conexao.RecursoHabilitado(QStringLiteral("telvarro"), QStringLiteral("RECLASSIFICACAO")));
    EXPECT_EQ(conexao.RetornaNomeServico(kApi, QStringLiteral("Reclassificacao")), kServico);
    EXPECT_FALSE(conexao.RecursoHabilitado(QStringLiteral("Roteirizador"), QStringLiteral("Reclassificacao")));
    EXPECT_EQ(conexao.RetornaNomeServico(QStringLiteral("Roteirizador"), QStringLiteral("Reclassificacao")), QStringLiteral("Reclassificacao"));
    EXPECT_EQ(conexao.RetornaNomeServico(QStringLiteral("Roteirizador"), QStringLiteral("rota")), QStringLiteral("rotas"));
}

// An https peer is verified: trusted through the deployed authorities' file it answers; with a
// certificate nobody vouches for the call fails and is logged as such.
TEST_F(Webhook, AnHttpsPeerIsVerified)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(test::FazCertificado(pasta.path()));
    test::FakeHttpServer seguro(pasta.filePath(QStringLiteral("certificado.pem")), pasta.filePath(QStringLiteral("chave.pem")));
    int chamadas = 0;
    seguro.post("/" + kServico.toStdString(), [&chamadas](const httplib::Request&, httplib::Response& res) {
        ++chamadas;
        res.set_content(host::ServicosIntegracaoLocal::RespostaAceita().toStdString(), "application/json");
    });
    seguro.start();
    apontaPara(seguro.url(QStringLiteral("/")));
    Resultado r = posta();
    ASSERT_TRUE(r.falha.has_value()) << "an untrusted certificate";
    EXPECT_EQ(chamadas, 0);
    {
        const test::ConfiguracaoDaVez confia({{QStringLiteral("integracoes/certificados_ca"), pasta.filePath(QStringLiteral("certificado.pem"))}});
        r = posta();
    }
    EXPECT_EQ(r.resposta, QStringLiteral("OK"));
    EXPECT_EQ(chamadas, 1);
    const auto linhas = log();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].situacao, QStringLiteral("Integração Pendente (Cliente)"));
    EXPECT_EQ(linhas[1].situacao, QStringLiteral("Integração Concluida"));
}

// The log's sequence missing: the writer's message is what the caller is told.
TEST_F(Webhook, TheMissingSequenceIsNamed)
{
    auto dono = test::TestDatabase::instance().connectAdmin();
    dono->execute(QStringLiteral("ALTER SEQUENCE tulva_mat.sq_integracao_log RENAME TO sq_integracao_log_fora"));
    const Resultado r = posta();
    dono->execute(QStringLiteral("ALTER SEQUENCE tulva_mat.sq_integracao_log_fora RENAME TO sq_integracao_log"));
    EXPECT_EQ(r.falha, QStringLiteral("Sequence tulva_mat.sq_integracao_log não existe!"));
    EXPECT_EQ(servico.chamadas().size(), 1) << "the call was made; its log could not be written";
    EXPECT_TRUE(log().isEmpty());
}

// The module's connection is its own: its rows stay when the caller's transaction rolls back,
// and the caller's own work goes back.
TEST_F(Webhook, TheLogStaysWhenTheCallerRollsBack)
{
    banco->execute(QStringLiteral("BEGIN"));
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET dominio = 'do chamador' WHERE id_integracao_api = 92"));
    servico.responde(QStringLiteral("/") + kServico, {200, R"({"status":"ERRO","message":"recusado"})"});
    const Resultado r = posta();
    banco->execute(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(r.falha, QStringLiteral("recusado"));
    EXPECT_EQ(log().size(), 2);
    EXPECT_EQ(recurso().second, QStringLiteral("Integração com pendências"));
    EXPECT_TRUE(banco->scalar(QStringLiteral("SELECT dominio FROM tulva_mat.integracao_api WHERE id_integracao_api = 92")).isNull());
}
