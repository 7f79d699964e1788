// The boleto web service's client: headers, bodies, addresses, answers and failures.
#include "boleto_web/ClientePlugBoleto.h"
#include "boleto_web/ServicoFalso.h"
#include "platform/Http.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::boleto_web;
using namespace tulva::boleto_web::teste;

namespace {

// The message of what the call threw, checked never to show the token.
template <typename F>
QString MensagemDe(F&& chamada)
{
    // Only platform::Error and what derives from it is caught; a throw of another type goes on to
    // the test framework. The check on the token does not stop the function, so the caller still
    // gets the message to look into.
    try {
        chamada();
    } catch (const platform::Error& e) {
        EXPECT_FALSE(e.message().contains(QString::fromLatin1(ServicoFalso::kToken))) << e.message().toStdString();
        return e.message();
    }
    // ADD_FAILURE and not FAIL, because FAIL returns without a value and this function has to
    // return one. The caller then goes on with an empty text.
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

TEST(ClientePlugBoleto, SendsTheServiceHeadersAndALibraryBuiltUtf8Body)
{
    ServicoFalso servico;
    servico.responde(kLote, Resposta{200, R"({"_dados":{"_sucesso":[{"idintegracao":"AbC123"}],"_falha":[]}})"});
    ClientePlugBoleto cliente(servico.configuracao());
    // A quote, a backslash and text beyond Latin-1 go through as themselves.
    const Json corpo = Json::array({Json{{"SacadoNome", "Açougue \"Boi\" \\ Ltda"}, {"Obs", "数字"}, {"Numero", 12}}});
    // postJson returns the parsed answer, so the round trip is checked at both ends: the id read
    // from the answer here, and the bytes the service received below.
    const Json resposta = cliente.postJson(PlugBoletoURLBoletosLote(cliente.configuracao()), corpo);

    EXPECT_EQ(IdIntegracaoRespostaPlugBoleto(resposta), "AbC123");
    const std::vector<Chamada> chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 1u);
    const Chamada& c = chamadas[0];
    EXPECT_EQ(c.corpo, "[{\"SacadoNome\":\"A\xC3\xA7ougue \\\"Boi\\\" \\\\ Ltda\",\"Obs\":\"\xE6\x95\xB0\xE5\xAD\x97\",\"Numero\":12}]");
    EXPECT_EQ(Json::parse(c.corpo), corpo);
    EXPECT_EQ(c.tipo, "application/json; charset=utf-8");
    // The software house and the payee have different numbers here, so swapped headers would be
    // noticed.
    EXPECT_EQ(c.cnpjSh, "11222333000181");
    EXPECT_EQ(c.tokenSh, ServicoFalso::kToken);
    EXPECT_EQ(c.cnpjCedente, "44555666000172");
    EXPECT_EQ(c.autorizacao, "") << "no credentials of ours";
}

TEST(ClientePlugBoleto, PutSendsItsBodyToTheUpdateRouteAndARefusalIsAnError)
{
    ServicoFalso servico;
    servico.responde(kConta, Resposta{200, R"({"_dados":{"id":9}})"});
    ClientePlugBoleto cliente(servico.configuracao());
    // The slash and the space are there to be encoded. A bare slash would split the id into two
    // path segments; the address must carry it as 9%2Fa%20b.
    const QString url = PlugBoletoURLConta(cliente.configuracao(), QStringLiteral("9/a b"));
    const Json corpo = {{"ContaCodigoBanco", "341"}, {"ContaAgencia", "0123"}, {"ContaNumero", 4567}};
    // put returns the answer's body as text, unparsed, and the status is read from the client
    // afterwards.
    EXPECT_EQ(cliente.put(url, corpo), R"({"_dados":{"id":9}})");
    EXPECT_EQ(cliente.status(), 200);
    const std::vector<Chamada> chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].rota, kConta);
    // alvo is the address as it was sent and parametro the captured id after decoding, so the two
    // together show that the encoding is undone to the same id.
    EXPECT_EQ(chamadas[0].alvo, "/api/v1/cedentes/contas/9%2Fa%20b");
    EXPECT_EQ(chamadas[0].parametro, "9/a b");
    EXPECT_EQ(chamadas[0].corpo, R"({"ContaCodigoBanco":"341","ContaAgencia":"0123","ContaNumero":4567})");
    EXPECT_EQ(chamadas[0].tipo, "application/json; charset=utf-8");
    EXPECT_EQ(chamadas[0].tokenSh, ServicoFalso::kToken);

    // Replaces the answer of the route for the second call. The refusal must arrive as an
    // exception that carries the status and the body, not as a returned text.
    servico.responde(kConta, Resposta{422, "conta inválida"});
    try {
        cliente.put(url, corpo);
        ADD_FAILURE() << "422 passed";
    } catch (const ErroProtocoloPlugBoleto& e) {
        EXPECT_EQ(e.status(), 422);
        EXPECT_EQ(e.textoCorpo(), "conta inválida");
        EXPECT_TRUE(e.message().contains(servico.url() + "/api/v1/cedentes/contas/9%2Fa")) << e.message().toStdString();
    }
}

TEST(ClientePlugBoleto, IdsAndProtocolsAreEncodedIntoAddresses)
{
    // Ids are encoded one by one and then joined, so the commas between them stay plain while a &
    // or = inside an id becomes %26 or %3D and cannot start another query parameter.
    EXPECT_EQ(ConsultaIdIntegracao({"AbC123"}), "?IdIntegracao=AbC123");
    EXPECT_EQ(ConsultaIdIntegracao({"1", "AbC123", "x9"}), "?IdIntegracao=1,AbC123,x9");
    EXPECT_EQ(ConsultaIdIntegracao({"a&b=c", "d e"}), "?IdIntegracao=a%26b%3Dc,d%20e");

    ServicoFalso servico;
    servico.responde(kBoletos, Resposta{200, R"({"_dados":[]})"});
    servico.responde("GET /api/v1/retornos/(.+)", Resposta{200, R"({"_dados":{}})"});
    ClientePlugBoleto cliente(servico.configuracao());
    const ConfiguracaoPlugBoleto& c = cliente.configuracao();
    cliente.get(PlugBoletoURLBoletos(c) + ConsultaIdIntegracao({"a&b", "c"}));
    // With its slashes and question mark encoded, the protocol stays one path segment: the ".."
    // cannot climb to another route, and "x=2" does not become a query.
    cliente.get(PlugBoletoURLRetorno(c, QStringLiteral("p/../1?x=2")));
    const std::vector<Chamada> chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(chamadas[0].idIntegracao, "a&b,c");
    EXPECT_EQ(chamadas[1].alvo, "/api/v1/retornos/p%2F..%2F1%3Fx%3D2");
    EXPECT_EQ(chamadas[1].parametro, "p/../1?x=2");
}

TEST(ClientePlugBoleto, IdListsAreJsonArraysWithNumericIdsAsNumbers)
{
    // An id goes out as a number only if nothing is lost by it: 123 and 12.5 do, while "0123"
    // stays a string, since a JSON number cannot keep the leading zero.
    EXPECT_EQ(ListaIdsJson({"123", "AbC", "0123", "a\"b", "12.5"}).dump(), R"([123,"AbC","0123","a\"b",12.5])");
    EXPECT_EQ(ListaIdsJson({}).dump(), "[]");
}

TEST(ClientePlugBoleto, EndpointsFollowTheirRootsAndAnUnsetRootIsRefused)
{
    ConfiguracaoPlugBoleto c;
    // The slash at the end must not be doubled when the path is added. The two roots have
    // different hosts, so each expectation below also shows which root an endpoint follows.
    c.endereco = QStringLiteral("https://servico.exemplo:8443/");
    c.enderecoLote = QStringLiteral("https://lote.exemplo");
    EXPECT_EQ(PlugBoletoURLBoletos(c), "https://servico.exemplo:8443/api/v1/boletos");
    EXPECT_EQ(PlugBoletoURLImpressaoLoteArquivo(c, QStringLiteral("P1")), "https://lote.exemplo/api/v1/boletos/impressao/lote/P1");
    EXPECT_EQ(PlugBoletoURLConvenio(c, QStringLiteral("7")), "https://lote.exemplo/api/v1/cedentes/contas/convenios/7");
    EXPECT_EQ(PlugBoletoURLConta(c, QStringLiteral("9")), "https://servico.exemplo:8443/api/v1/cedentes/contas/9");
    // The path ends in "lote", but the address is built on endereco and not on enderecoLote.
    EXPECT_EQ(PlugBoletoURLRemessasLote(c), "https://servico.exemplo:8443/api/v1/remessas/lote");
    EXPECT_EQ(PlugBoletoURLRetornos(c), "https://servico.exemplo:8443/api/v1/retornos");

    c.endereco.clear();
    // With the root empty the builder throws instead of returning a bare path, and the message
    // names the setting to fill in.
    EXPECT_TRUE(MensagemDe([&] { PlugBoletoURLBoletos(c); }).contains("boleto_web/endereco"));
}

TEST(ClientePlugBoleto, SettingsAreReadFromTheDeploymentFile)
{
    QTemporaryDir pasta;
    QFile ini(pasta.filePath("tulva.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Some settings are left out on purpose, among them the payee's CNPJ and three of the waits,
    // so the checks below cover the defaults as well as the values read.
    ini.write("[boleto_web]\nendereco=http://servico\nendereco_lote=http://lote\ncnpj_sh=11222333000181\n"
              "token_sh=abc\ntempo_limite=2.5\nespera_pdf=0\n");
    ini.close();
    const QByteArray antes = qgetenv("TULVA_CONFIG");
    // The variable belongs to the whole process and has to point to the file before Le() looks for
    // it.
    qputenv("TULVA_CONFIG", QFile::encodeName(ini.fileName()));
    const ConfiguracaoPlugBoleto c = ConfiguracaoPlugBoleto::Le();
    qputenv("TULVA_CONFIG", antes);
    EXPECT_EQ(c.endereco, "http://servico");
    EXPECT_EQ(c.enderecoLote, "http://lote");
    EXPECT_EQ(c.cnpjCedente, "11222333000181") << "the payee's CNPJ defaults to the software house's";
    EXPECT_EQ(c.tokenSh, "abc");
    // The file gives seconds, with a fraction allowed, and the structure holds milliseconds: 2.5
    // becomes 2500.
    EXPECT_EQ(c.tempoLimiteMs, 2500);
    // A zero in the file is a wait of zero; the waits that follow are not in the file and show
    // their defaults.
    EXPECT_EQ(c.esperaPdfMs, 0);
    EXPECT_EQ(c.esperaImpressaoMs, 6000);
    EXPECT_EQ(c.esperaAlteracaoMs, 5000);
    EXPECT_EQ(c.esperaBaixaMs, 2500) << "a wait of two and a half seconds";
}

TEST(ClientePlugBoleto, FailedCallsNameHostAndPathNeverTheToken)
{
    ServicoFalso servico;
    ClientePlugBoleto cliente(servico.configuracao());
    const QString url = PlugBoletoURLBoletosLote(cliente.configuracao());
    const QString destino = url;

    // The same route is given a new answer on each turn, so one client meets the four statuses one
    // after the other and its state from one failure must not leak into the next.
    for (int status : {400, 403, 404, 500}) {
        servico.responde(kLote, Resposta{status, R"({"_erro":"recusado"})"});
        try {
            cliente.post(url, Json::array());
            ADD_FAILURE() << status << " passed";
        } catch (const ErroProtocoloPlugBoleto& e) {
            EXPECT_EQ(e.status(), status);
            EXPECT_EQ(e.corpo(), R"({"_erro":"recusado"})");
            EXPECT_TRUE(e.message().contains(destino)) << e.message().toStdString();
            // The status stays readable on the client after the throw, not just on the exception.
            EXPECT_EQ(cliente.status(), status);
        }
    }

    // A 200 is not enough for postJson: the body has to parse, and to an object. The web page
    // fails the first condition, and the array [1,2] further down, which is valid JSON, fails the
    // second.
    servico.responde(kLote, Resposta{200, "<html>Gateway</html>", "text/html"});
    const QString naoJson = MensagemDe([&] { cliente.postJson(url, Json::array()); });
    EXPECT_TRUE(naoJson.contains(destino) && naoJson.contains("não é um objeto JSON")) << naoJson.toStdString();

    servico.responde(kLote, Resposta{200, R"([1,2])"});
    EXPECT_TRUE(MensagemDe([&] { cliente.postJson(url, Json::array()); }).contains("não é um objeto JSON"));

    servico.responde(kLote, Resposta{200, R"({"_dados":{}})"});
    // This answer is an object, so postJson accepts it. The missing protocol is noticed only by
    // its reader, which is given the address because it has no client to ask for one.
    const Json semProtocolo = cliente.postJson(url, Json::array());
    const QString falta = MensagemDe([&] { ProtocoloPlugBoleto(semProtocolo, cliente.destino()); });
    EXPECT_TRUE(falta.contains("protocolo") && falta.contains(destino)) << falta.toStdString();

    // A client of its own, since the time limit comes with the configuration it is built from. The
    // answer is held back for 1500 ms against a limit of 300, so the client gives up well before
    // it arrives.
    ConfiguracaoPlugBoleto lento = servico.configuracao();
    lento.tempoLimiteMs = 300;
    ClientePlugBoleto impaciente(lento);
    servico.responde(kLote, Resposta{200, R"({"_dados":{}})", "application/json", 1500});
    const QString tempo = MensagemDe([&] { impaciente.post(url, Json::array()); });
    EXPECT_TRUE(tempo.contains("não respondeu a tempo") && tempo.contains(destino)) << tempo.toStdString();
}

TEST(ClientePlugBoleto, AnswerReaders)
{
    const Json aceito = Envelope({{"_sucesso", {{{"idintegracao", "X1"}}}}, {"_falha", Json::array()}});
    // The errors sit deep: "_falha" is an array of entries, each with "_erro", and inside it
    // "erros" as an object of field and reason.
    const Json recusado = Envelope({{"_sucesso", Json::array()},
                                    {"_falha", {{{"idintegracao", "X2"},
                                                 {"_erro", {{"erros", {{"SacadoCPFCNPJ", "inválido"}, {"TituloValor", "obrigatório"}}}}}}}}});
    const Json vazio = Envelope({{"_sucesso", Json::array()}, {"_falha", Json::array()}});
    EXPECT_EQ(StatusRespostaPlugBoleto(aceito), "SUCESSO");
    EXPECT_EQ(StatusRespostaPlugBoleto(recusado), "ERRO");
    // With both lists empty the status is ERRO: an answer succeeds by having an accepted entry,
    // not by lacking refused ones.
    EXPECT_EQ(StatusRespostaPlugBoleto(vazio), "ERRO");
    EXPECT_EQ(IdIntegracaoRespostaPlugBoleto(aceito), "X1");
    // A null answer gives an empty id and does not throw.
    EXPECT_EQ(IdIntegracaoRespostaPlugBoleto(Json()), "");
    // The errors come out as the members of the object without the outer braces, in their JSON
    // quoting.
    EXPECT_EQ(ErrosRespostaPlugBoleto(recusado), R"("SacadoCPFCNPJ":"inválido","TituloValor":"obrigatório")");
    EXPECT_EQ(ProtocoloPlugBoleto(Envelope({{"protocolo", "P-9"}}), {}), "P-9");
    // A protocol sent as a number is returned as its digits, so callers can treat both forms as
    // text.
    EXPECT_EQ(ProtocoloPlugBoleto(Envelope({{"protocolo", 77}}), {}), "77");
    EXPECT_EQ(TextoMembro(vazio["_dados"], "_sucesso"), "[]");
    for (const char* s : {"FALHA", "SALVO", "REJEITADO", "EMITIDO", ""}) EXPECT_TRUE(SituacaoAceitaPlugBoleto(QString::fromLatin1(s)));
}

TEST(ClientePlugBoleto, RemoveAcentoFoldsToPlainAscii)
{
    // Accented letters lose only the accent and keep their case, and plain punctuation is
    // untouched. A character with no plain counterpart becomes one question mark, so "数 €" gives
    // "? ?" with its space kept.
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"Após o vencimento até Título", "Apos o vencimento ate Titulo"},
        {"ÁÉÍÓÚ Ç ãõ ü", "AEIOU C ao u"},
        {"R$ 1.234,56 - 'ok'", "R$ 1.234,56 - 'ok'"},
        {"数 €", "? ?"},
        {"", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(RemoveAcento(QString::fromUtf8(caso.texto)), QString::fromUtf8(caso.esperado)) << caso.texto;
}

TEST(ClientePlugBoleto, HttpsPeerIsTrustedThroughTheCaSettingOrRefused)
{
    QTemporaryDir pasta;
    // An assertion that stops the test, since without the certificate and its key there is no
    // https service to start.
    ASSERT_TRUE(test::FazCertificado(pasta.path()));
    ServicoFalso servico(pasta.filePath("certificado.pem"), pasta.filePath("chave.pem"));
    servico.responde(kBoletos, Resposta{200, R"({"_dados":[{"idintegracao":"S1"}]})"});
    ASSERT_TRUE(servico.url().startsWith("https://"));

    ConfiguracaoPlugBoleto confiavel = servico.configuracao();
    // The service's certificate is its own authority here, so naming it in the setting is enough
    // for this client to accept the peer.
    confiavel.certificadosCa = pasta.filePath("certificado.pem");
    ClientePlugBoleto cliente(confiavel);
    const Json resposta = cliente.getJson(PlugBoletoURLBoletos(confiavel) + ConsultaIdIntegracao({"S1"}));
    EXPECT_EQ(TextoMembro(resposta["_dados"][0], "idintegracao"), "S1");

    ClientePlugBoleto desconfiado(servico.configuracao()); // the system's authorities only
    const QString recusa = MensagemDe([&] { desconfiado.get(PlugBoletoURLBoletos(desconfiado.configuracao())); });
    EXPECT_TRUE(recusa.contains(servico.url())) << recusa.toStdString();
    // The one call is that of the first client. The second fails while the connection is being set
    // up, before headers such as the token could be sent.
    EXPECT_EQ(servico.chamadas().size(), 1u) << "the refused peer got no request";
}

} // namespace
