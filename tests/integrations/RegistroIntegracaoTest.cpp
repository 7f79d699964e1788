// The integration registry's rules as tables: the status of a logged call, the operation letters,
// the webhook documents, the reading of a reply and the addresses and bodies of the call frame.
#include "integrations/registry/ChamadaRest.h"
#include "integrations/registry/RegistroIntegracao.h"

#include <gtest/gtest.h>

using namespace tulva::integrations::registry;

namespace {

// Texts are compared as std::string in UTF-8 so that a failing check prints them readably, which
// GoogleTest does not do for a QString.
std::string S(const QString& s) { return s.toStdString(); }

} // namespace

// The bounds are inclusive; 414 is the client's, 415-499 and 512 nobody's, 10061 a refusal.
TEST(RegistroIntegracao, TheStatusTableAtItsBounds)
{
    const QString concluida = QStringLiteral("Integração Concluida"), cliente = QStringLiteral("Integração Pendente (Cliente)"),
                  servidor = QStringLiteral("Integração Pendente (Servidor)"), desconhecido = QStringLiteral("ERRO DESCONHECIDO"),
                  recusada = QStringLiteral("Conexão Recusada (Servidor não está online)");
    const QString ok = QStringLiteral("Integração OK"), pendencias = QStringLiteral("Integração com pendências"),
                  nenhuma = QStringLiteral("Não Houve Integração");
    // The rows stand in pairs around each bound: 199/200, 299/300, 414/415, 499/500 and 511/512.
    // Among them resolve is 0 for the 200s alone; an unknown status such as 0 stays pending like a
    // failure.
    const struct {
        int status;
        QString situacao, ultima;
        int resolve;
    } casos[] = {
        {199, desconhecido, pendencias, 1}, {200, concluida, ok, 0},      {299, concluida, ok, 0},
        {300, cliente, pendencias, 1},      {414, cliente, pendencias, 1}, {415, desconhecido, pendencias, 1},
        {499, desconhecido, pendencias, 1}, {500, servidor, pendencias, 1}, {511, servidor, pendencias, 1},
        {512, desconhecido, pendencias, 1}, {10061, recusada, nenhuma, 1}, {0, desconhecido, pendencias, 1},
    };
    // The trace names the status in each failure, and EXPECT lets the remaining rows run after one
    // has failed.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        const SituacaoStatus s = SituacaoDoStatus(c.status);
        EXPECT_EQ(s.situacao, c.situacao);
        EXPECT_EQ(s.ultimaMensagem, c.ultima);
        EXPECT_EQ(s.resolveIntegracao, c.resolve);
    }
}

// The exact upper-case first letter decides; the webhook sends nothing for "G" and any other.
TEST(RegistroIntegracao, TheOperationLettersGiveTheMethodAndTheLogWord)
{
    const struct {
        const char* texto;
        const char* webhook;
        const char* checkout;
        const char* palavra;
    } casos[] = {
        {"I", "POST", "POST", "INCLUSÃO"},   {"Insert", "POST", "POST", "INCLUSÃO"}, {"U", "PUT", "PUT", "ALTERAÇÃO"},
        {"G", "", "GET", "CONSULTA"},        {"D", "DELETE", "DELETE", "EXCLUSÃO"},  {"X", "", "PATCH", "PATCH"},
        {"i", "", "PATCH", "PATCH"},         {"", "", "PATCH", "PATCH"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const Operacao o = OperacaoDaLetra(QString::fromUtf8(c.texto));
        EXPECT_EQ(o.metodoWebhook, QByteArray(c.webhook));
        EXPECT_EQ(o.metodoCheckout, QByteArray(c.checkout));
        // The expected words are UTF-8 bytes with accents, so they are decoded as UTF-8; read as
        // Latin-1, "INCLUSÃO" would not match.
        EXPECT_EQ(o.identificador, QString::fromUtf8(c.palavra));
    }
}

TEST(RegistroIntegracao, RetornaOperacaoAndTheDocumentsHead)
{
    const struct {
        const char* operacao;
        const char* palavra;
    } operacoes[] = {{"D", "delete"}, {"Delete", "delete"}, {"I", "insert"}, {"U", "update"}, {"X", "update"}, {"", "update"}, {"d", "update"}};
    for (const auto& c : operacoes) EXPECT_EQ(RetornaOperacao(QString::fromUtf8(c.operacao)), QString::fromUtf8(c.palavra)) << c.operacao;

    // The id as a JSON number: its digits unquoted; what is no number reads 0.
    const struct {
        // Blanks around the id are dropped (" 42 " gives 42) and a decimal comma is read as a
        // point ("12,5" gives 12.5). The empty text counts as no number and gives 0, so a 0 in the
        // document does not tell a missing id from a bad one.
        const char* id;
        const char* json;
    } cabecas[] = {
        {"9510", R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":9510})"},
        {" 42 ", R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":42})"},
        {"12,5", R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":12.5})"},
        {"abc", R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":0})"},
        {"", R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":0})"},
    };
    // The documents are compared as dumped text because the order of the keys is part of the
    // result, and a comparison of JSON values need not notice it.
    for (const auto& c : cabecas)
        EXPECT_EQ(RetornaHeadJson(QStringLiteral("Reclassificacao"), QStringLiteral("insert"), QString::fromUtf8(c.id)).dump(),
                  std::string(c.json))
            << c.id;
}

TEST(RegistroIntegracao, TheErrorDocumentHasItsThreeStringsInOrder)
{
    // errorCode is the string "404" whatever the message says, even when it begins with 403. In
    // the second case the quotes and the line feed come out escaped, so the document stays valid
    // JSON.
    EXPECT_EQ(S(DocumentoErro(QStringLiteral("403 : Permissão negada"))),
              R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})");
    // A message is a JSON string whatever it holds.
    EXPECT_EQ(S(DocumentoErro(QStringLiteral("a \"b\"\nc"))), R"({"errorCode":"404","status":"Erro","message":"a \"b\"\nc"})");
}

// The first quoted "mensagem" becomes "message"; the check is a plain search for both words.
TEST(RegistroIntegracao, TheReplyIsNormalisedCheckedAndRead)
{
    const struct {
        const char* resposta;
        const char* normalizada;
        bool noPadrao;
    } normalizacoes[] = {
        {R"({"status":"OK","mensagem":"x"})", R"({"status":"OK","message":"x"})", true},
        {R"({"mensagem":"a","mensagem":"b","status":"OK"})", R"({"message":"a","mensagem":"b","status":"OK"})", true},
        {R"({"status":"OK","Mensagem":"x"})", R"({"status":"OK","Mensagem":"x"})", false},
        {R"({"status":"OK","mensagemx":"x"})", R"({"status":"OK","mensagemx":"x"})", false},
        {"status message", "status message", true},
        {R"({"message":"sem situação"})", R"({"message":"sem situação"})", false},
        {"", "", false},
    };
    for (const auto& c : normalizacoes) {
        SCOPED_TRACE(c.resposta);
        // The check is made on the normalised text, and the order matters: "mensagem" does not
        // contain "message", so the first reply passes only after the rename. "Mensagem" and
        // "mensagemx" are not renamed and fail.
        const QString normalizada = NormalizaResposta(QString::fromUtf8(c.resposta));
        EXPECT_EQ(S(normalizada), std::string(c.normalizada));
        EXPECT_EQ(RespostaNoPadrao(normalizada), c.noPadrao);
    }

    // With mode "N" a status of OK gives just "OK", and another status makes the message the
    // failure, the number 1 included. With "S" or an empty mode the whole reply comes back, even
    // one that reports an error. The row whose "status" is only a value passes the word search but
    // has no such field, so it too comes back whole.
    const struct {
        const char* resposta;
        const char* modo;
        const char* resultado;
        const char* falha; // nullptr: none; "" a failure of any text
    } leituras[] = {
        {R"({"status":"OK","message":"recebido"})", "N", "OK", nullptr},
        {R"({"status":"OK","message":"recebido"})", "S", R"({"status":"OK","message":"recebido"})", nullptr},
        {R"({"status":"ERRO","message":"Produto sem saldo"})", "N", nullptr, "Produto sem saldo"},
        {R"({"status":"ERRO","message":"Produto sem saldo"})", "", R"({"status":"ERRO","message":"Produto sem saldo"})", nullptr},
        {R"({"message":"sem status","situacao":"status"})", "N", R"({"message":"sem status","situacao":"status"})", nullptr},
        {R"({"status":1,"message":"um"})", "N", nullptr, "um"},
        {"status message", "N", nullptr, ""},
    };
    for (const auto& c : leituras) {
        // The same reply appears under more than one mode, so the trace needs both to name the
        // row.
        SCOPED_TRACE(std::string(c.resposta) + " / " + c.modo);
        const LeituraResposta l = LeResposta(QString::fromUtf8(c.resposta), QString::fromUtf8(c.modo));
        // resultado is null in the rows that expect a failure, and a std::string must not be built
        // from a null pointer, so it is read only in this branch.
        if (c.falha == nullptr) {
            EXPECT_FALSE(l.falha.has_value());
            EXPECT_EQ(S(l.resposta), std::string(c.resultado));
        } else {
            // ASSERT and not EXPECT: the lines below dereference the optional, which is undefined
            // when it is empty.
            ASSERT_TRUE(l.falha.has_value());
            // This looks at the first character: an empty falha asks only for the fixed beginning
            // of the message, leaving the rest of the text open.
            if (*c.falha) {
                EXPECT_EQ(S(*l.falha), std::string(c.falha));
            } else {
                EXPECT_TRUE(l.falha->startsWith(QStringLiteral("A resposta do servidor não é um objeto JSON"))) << S(*l.falha);
            }
        }
    }
}

// One "/" between the API's URL and the path; a parameter's segments encoded once, none of them
// leaving the operation's path, its query part as it is.
TEST(RegistroIntegracao, AnOperationsAddressAndBodies)
{
    const struct {
        const char* url;
        const char* caminho;
        const char* parametro;
        const char* endereco;
    } casos[] = {
        {"http://h:8/", "api/reclassificacao", "", "http://h:8/api/reclassificacao"},
        {"http://h:8", "api/reclassificacao", "", "http://h:8/api/reclassificacao"},
        {"http://h:8//", "x", "", "http://h:8//x"},
        {"https://h", "links", "a1b2", "https://h/links/a1b2"},
        {"https://h", "links", "a b/ç", "https://h/links/a%20b/%C3%A7"},
        {"https://h", "links", "a%20b", "https://h/links/a%2520b"},
        {"https://h", "links", "a1/capture?amount=1500", "https://h/links/a1/capture?amount=1500"},
        {"https://h", "links", "../../admin", "https://h/links/%2E%2E/%2E%2E/admin"},
        {"https://h", "links", "a#b/./c", "https://h/links/a%23b/%2E/c"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(S(EnderecoServico(QString::fromUtf8(c.url), QString::fromUtf8(c.caminho), QString::fromUtf8(c.parametro))),
                  std::string(c.endereco))
            << c.parametro;

    // "&" and "=" inside a value must be encoded, or "São João & cia=1" would be read as two
    // pairs. A space becomes "%20" and not "+", accented letters become their two UTF-8 bytes, and
    // the pairs keep the order given.
    EXPECT_EQ(CorpoFormulario({{QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
                               {QStringLiteral("nome"), QStringLiteral("São João & cia=1")}}),
              QByteArray("grant_type=client_credentials&nome=S%C3%A3o%20Jo%C3%A3o%20%26%20cia%3D1"));
    Json documento = Json::object();
    documento["nome"] = "Açougue";
    EXPECT_EQ(CorpoJson(documento), QByteArray("{\"nome\":\"A\xC3\xA7ougue\"}"));
}

// The monitoring console's table: the same ranges, 999 its failure, no refused row, and a server's
// 503 kept as the server's.
TEST(RegistroIntegracao, TheConsolesStatusTable)
{
    // Two rows set this table apart from the webhook's: 999 has a text of its own, and 10061, a
    // refused connection there, is unknown here.
    const struct {
        int status;
        const char* situacao;
        int resolve;
    } casos[] = {
        {200, "Integração Concluida", 0},           {414, "Integração Pendente (Cliente)", 1},
        {415, "ERRO DESCONHECIDO", 1},              {450, "ERRO DESCONHECIDO", 1},
        {503, "Integração Pendente (Servidor)", 1}, {511, "Integração Pendente (Servidor)", 1},
        {512, "ERRO DESCONHECIDO", 1},              {999, "Integração Pendente (Falha)", 1},
        {0, "ERRO DESCONHECIDO", 1},                {10061, "ERRO DESCONHECIDO", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        // The second argument picks the table. Left out, as in the last check of this test, it
        // means the webhook's, so a caller writing console rows has to pass it.
        const SituacaoStatus s = SituacaoDoStatus(c.status, TabelaStatus::Console);
        EXPECT_EQ(s.situacao, QString::fromUtf8(c.situacao));
        EXPECT_EQ(s.resolveIntegracao, c.resolve);
    }
    // The webhook connection's table is unchanged by the console's row.
    EXPECT_EQ(SituacaoDoStatus(999).situacao, QStringLiteral("ERRO DESCONHECIDO"));
}

TEST(RegistroIntegracao, AFieldIsFoundAnywhereInAnAnswer)
{
    // The search goes down into objects and into the first element of an array, comparing names
    // without case or outer blanks. In {"itens": [{"id": 7}, {"id": 8}]} it finds 7 and never sees
    // 8. Numbers and booleans come back as text. An empty result may mean an absent name, an empty
    // value, an array that ended the search or text that is no JSON object, so the caller cannot
    // tell these apart.
    const struct {
        const char* json;
        const char* nome;
        const char* esperado;
    } casos[] = {
        {R"({"data": {"success": true}})", "success", "true"},
        {R"({"itens": [{"id": 7}, {"id": 8}]})", "id", "7"},
        {R"({"itens": [], "id": 3})", "id", ""},              // an empty array ends the search
        {R"({"itens": [5], "id": 3})", "id", ""},             // so does a first element that is no object
        {R"({"token": "abc", "Token": "def"})", "TOKEN", "abc"},
        {R"({" token ": "abc"})", "token", "abc"},
        {R"({"a": {"token": ""}, "token": "x"})", "token", ""}, // the first pair of the name ends it
        {R"({"a": 1})", "token", ""},
        {"não é json", "token", ""},
        {R"(["token"])", "token", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.json);
        // The accent check below gives one "?" for the letter, not one for each of its two UTF-8
        // bytes, so text read this way must not be stored as the original.
        EXPECT_EQ(getCamposJsonString(QString::fromUtf8(c.json), QString::fromUtf8(c.nome)), QString::fromUtf8(c.esperado));
    }
    // Raw UTF-8 accented letters (not escaped) read "?" too.
    EXPECT_EQ(getCamposJsonString(QStringLiteral("{\"cidade\": \"São Paulo\"}"), QStringLiteral("cidade")), QStringLiteral("S?o Paulo"));
}
