// Replies as the platform may send them, well or badly: absent and nil elements, what the
// catalogue does not know, faults, hostile and broken texts, answers too long, too late or cut
// off, and TLS; each failure leaving the caller's arguments and port object as they were.
#include "platform/Error.h"
#include "platform/Http.h"
#include "soap/Client.h"
#include "soap/SoapTeste.h"
#include "support/FakeHttpServer.h"

#include <httplib.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace tulva;
using namespace tulva::test;

namespace {

// Scripted replies are served by a FakeHttpServer and fetched through Chama, which makes one call
// and gathers the outcome in a Chamada: the reply, or the error's message and kind. Envelope and
// Resposta build the reply texts around a fragment, so a case states little more than what is
// peculiar to it. Chama also checks, after success and failure alike, that the arguments of
// Consultar and the caller's port object are unchanged. Routes are registered before start(), and
// the address is read from url() after it.
const std::string kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";

// The body is pasted in unescaped, which lets a case break the XML on purpose. The prefix s: is
// bound to ns, so a fault written with s: belongs to SOAP 1.1 or 1.2 depending on that argument.
std::string Envelope(const std::string& corpo, const std::string& ns = kSoap11)
{
    // The XML declaration is 38 characters long, and the DTD cases cut it off with substr(38);
    // change the two together.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"" + ns + "\"><s:Body>" + corpo + "</s:Body></s:Envelope>";
}

// The answer of an operation of the test port: its wrapper and result, the result's content in
// the envelopes' namespace (prefix e:, with i: for the schema instance).
std::string Resposta(const std::string& operacao, const std::string& conteudo)
{
    // The wrapper's default namespace also covers the content: an element written there without a
    // prefix falls in urn:teste:porta, not in the envelopes' namespace, unless it declares its
    // own.
    return Envelope("<" + operacao + "Response xmlns=\"urn:teste:porta\"><" + operacao +
                    "Result xmlns:e=\"urn:teste:Envelopes\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + conteudo + "</" +
                    operacao + "Result></" + operacao + "Response>");
}

// The arguments the caller hands over, rebuilt the same way to show they were left alone.
soap::Value Argumentos()
{
    // Must give the same values at each call, since Chama sends one instance and then compares it
    // with a new one.
    soap::Value a(*OperacaoTeste("Consultar").request);
    a.setInt(u"codigo", 3);
    a.setText(u"nome", QStringLiteral("Frigorífico"));
    a.newList(u"codigos").appendInt(8);
    a.newContract(u"pessoa").setText(u"Nome", QStringLiteral("Ana"));
    return a;
}

// The outcome of one call: on success resposta is set and erro stays empty; on a caught error
// resposta stays null and erro holds the message.
struct Chamada {
    std::unique_ptr<soap::Value> resposta;
    QString erro;
    // True just for platform::HttpError; another platform::Error leaves it false.
    bool httpError = false;
};

// One call of the operation on a port bound to the server's /soap, through the caller's object.
Chamada Chama(const QString& url, const char* operacao, const std::function<void(soap::HttpPort&)>& ajusta = {})
{
    // Shared, so that the settings can still be inspected here after the port has used them.
    auto http = std::make_shared<soap::HttpPort>();
    http->timeoutMs = 30000;
    // Runs after the default time-out is set, so a test can shorten it, and before the settings
    // are noted below, so the later checks compare with the adjusted values.
    if (ajusta) ajusta(*http);
    const qint64 limite = http->maxAnswerBytes;
    const QString ca = http->caFile;
    const soap::Port porta = soap::Bind(CatalogoTeste(), u"ITeste", false, url, {}, {}, http);
    // Consultar goes out with filled arguments, so there is something to find changed; the other
    // operations go out with nothing set.
    soap::Value argumentos = QByteArray(operacao) == "Consultar" ? Argumentos() : porta.arguments(QString::fromLatin1(operacao));
    Chamada c;
    try {
        // Other exception types are not caught and fail the test.
        c.resposta = porta.call(QString::fromLatin1(operacao), argumentos);
    } catch (const platform::HttpError& e) {
        // HttpError has its own handler ahead of the general one, so the flag can record which
        // kind was thrown.
        c.erro = e.message();
        c.httpError = true;
    } catch (const platform::Error& e) {
        c.erro = e.message();
    }
    // Reached after a failed call too, as the handlers above do not return.
    if (QByteArray(operacao) == "Consultar") {
        EXPECT_EQ(DiferencaSoap(Argumentos(), argumentos).toStdString(), "");
    }
    // Nothing in Chama sets url on the object, so equality means the address given to Bind reached
    // the caller's own port object.
    EXPECT_EQ(http->url, url);
    EXPECT_EQ(http->maxAnswerBytes, limite);
    EXPECT_EQ(http->caFile, ca);
    // A reference still held from the finished call would make it 3; a port working on a copy of
    // the object would leave 1.
    EXPECT_EQ(http.use_count(), 2) << "the caller's and the port's";
    return c;
}

// The operation's result inside the reply, or null when the call failed or the result is nil. The
// pointer leads into c.resposta, so it must not outlive c.
const soap::Value* Envelope(const Chamada& c, const char* operacao)
{
    return c.resposta ? c.resposta->contract(QString::fromLatin1(operacao) + QStringLiteral("Result")) : nullptr;
}

TEST(RespostasSoap, WhatTheReplyHoldsIsReadAndWhatItLacksStaysUnset)
{
    struct Caso {
        const char* caso;
        const char* operacao;
        std::string conteudo;
        // Gets null for a nil result, hence the ASSERT_NE in several cases. An ASSERT that fails
        // inside it ends just the lambda, and the loop goes on to the next case.
        std::function<void(const soap::Value*)> confere;
    };
    const Caso casos[] = {
        {"absent and nil elements", "Consultar", "<e:CodigoMensagem>200</e:CodigoMensagem><e:Mensagem i:nil=\"true\"/>",
         [](const soap::Value* v) {
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->toInt(u"CodigoMensagem"), 200);
             // Nil and absent differ here: the nil Mensagem counts as stored though its text reads
             // empty, while the absent elements do not count.
             EXPECT_TRUE(v->stored(u"Mensagem"));
             EXPECT_EQ(v->text(u"Mensagem"), "");
             for (const char16_t* ausente : {u"DataRetorno", u"Objeto", u"Status"}) EXPECT_FALSE(v->stored(ausente));
         }},
        {"an envelope without elements", "Consultar", "",
         [](const soap::Value* v) {
             ASSERT_NE(v, nullptr);
             for (const char16_t* e : {u"CodigoMensagem", u"DataRetorno", u"Mensagem", u"Objeto", u"Status"}) EXPECT_FALSE(v->stored(e));
             // Reading an unset element is allowed and gives the type's default, so stored() is
             // what tells 0 from nothing.
             EXPECT_EQ(v->toInt(u"CodigoMensagem"), 0);
             EXPECT_FALSE(v->toBoolean(u"Status"));
         }},
        {"elements the catalogue does not know, skipped with what they hold", "Consultar",
         "<e:Novo><e:CodigoMensagem>1</e:CodigoMensagem></e:Novo><e:CodigoMensagem>7</e:CodigoMensagem>"
         "<x:Objeto xmlns:x=\"urn:outro\">true</x:Objeto><e:codigomensagem>9</e:codigomensagem><Status>true</Status>",
         [](const soap::Value* v) {
             // Three candidates, one right: the 1 lies inside the unknown Novo and would be taken
             // by a reader that looked into it, and the 9 comes last under a lower-case name and
             // would win if case were ignored.
             EXPECT_EQ(v->toInt(u"CodigoMensagem"), 7);
             EXPECT_FALSE(v->stored(u"Objeto")) << "the same name in another namespace";
             EXPECT_FALSE(v->stored(u"Status")) << "no namespace";
         }},
        {"an enumeration name the catalogue does not list", "Situacoes", "<e:CodigoMensagem>200</e:CodigoMensagem><e:Objeto>Fechada</e:Objeto>",
         [](const soap::Value* v) {
             // An unlisted name costs only its own element and the rest is still read, unlike a
             // malformed int, which fails the whole call.
             EXPECT_EQ(v->toInt(u"CodigoMensagem"), 200);
             EXPECT_FALSE(v->stored(u"Objeto"));
         }},
        {"the cedilla value", "Situacoes", "<e:Objeto> Conciliação </e:Objeto>",
         [](const soap::Value* v) { EXPECT_EQ(v->enumName(u"Objeto"), "Conciliação"); }},
        {"a page's elements out of order and a nil entry", "Pessoas",
         "<e:Objeto><e:NumeroTotalDeRegistro>3</e:NumeroTotalDeRegistro><e:Itens xmlns:c=\"urn:teste:Cadastro\">"
         "<c:Pessoa><c:Nome>A</c:Nome></c:Pessoa><c:Pessoa i:nil=\"true\"/><c:Outro/></e:Itens></e:Objeto>",
         [](const soap::Value* v) {
             const soap::Value* pagina = v->contract(u"Objeto");
             ASSERT_NE(pagina, nullptr);
             EXPECT_EQ(pagina->toInt(u"NumeroTotalDeRegistro"), 3);
             // Of the three children two count: the nil Pessoa keeps its place as a null item, the
             // unknown Outro is skipped.
             ASSERT_EQ(pagina->list(u"Itens")->size(), 2);
             EXPECT_EQ(pagina->list(u"Itens")->contract(0)->text(u"Nome"), "A");
             EXPECT_EQ(pagina->list(u"Itens")->contract(1), nullptr);
         }},
        {"a nil page and nil items", "Pessoas", "<e:Objeto i:nil=\"1\"/>",
         [](const soap::Value* v) {
             // The nil mark is written as "1" here, the other spelling of true for an XML Schema
             // boolean.
             EXPECT_TRUE(v->stored(u"Objeto"));
             EXPECT_EQ(v->contract(u"Objeto"), nullptr);
         }},
        {"a list of contracts of another namespace", "Veiculos",
         "<e:Objeto xmlns:f=\"urn:teste:Frota\"><f:Veiculo><f:Placa>X</f:Placa><f:Tara>-0.10</f:Tara></f:Veiculo></e:Objeto>",
         [](const soap::Value* v) {
             const soap::List* l = v->list(u"Objeto");
             ASSERT_NE(l, nullptr);
             ASSERT_EQ(l->size(), 1);
             // The trailing zero survives, so the decimal keeps its scale and is not reduced to
             // -0.1.
             EXPECT_EQ(l->contract(0)->decimal(u"Tara")->text(), "-0.10");
         }},
        {"an enumeration item the catalogue does not list, left out", "Eco",
         "<c:ListaSituacao xmlns:c=\"urn:teste:Cadastro\" xmlns:n=\"urn:teste:Enumeradores\"><n:Situacao>Aberta</n:Situacao>"
         "<n:Situacao>Nova</n:Situacao><n:Situacao>Cancelada</n:Situacao></c:ListaSituacao>"
         "<c:Situacao xmlns:c=\"urn:teste:Cadastro\">aberta</c:Situacao>",
         [](const soap::Value* v) {
             const soap::List* l = v->list(u"ListaSituacao");
             ASSERT_NE(l, nullptr);
             // The unlisted Nova leaves no gap: Cancelada moves from the third place to index 1. A
             // nil item, by contrast, keeps its place.
             EXPECT_EQ(QStringList({l->enumName(0), l->enumName(1)}), QStringList({QStringLiteral("Aberta"), QStringLiteral("Cancelada")}));
             EXPECT_EQ(l->size(), 2);
             EXPECT_FALSE(v->stored(u"Situacao")) << "value names are matched case-sensitively";
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        FakeHttpServer servidor;
        const std::string texto = Resposta(c.operacao, c.conteudo);
        servidor.post("/soap", [&](const httplib::Request&, httplib::Response& res) { res.set_content(texto, "text/xml; charset=utf-8"); });
        servidor.start();
        const Chamada chamada = Chama(servidor.url("/soap"), c.operacao);
        // Has to stop the case here: after an error resposta is null and the next line would
        // dereference it.
        ASSERT_EQ(chamada.erro.toStdString(), "");
        ASSERT_TRUE(chamada.resposta->stored(QString::fromLatin1(c.operacao) + QStringLiteral("Result")));
        c.confere(Envelope(chamada, c.operacao));
    }

    // A nil result: no envelope at all.
    FakeHttpServer servidor;
    // Written out by hand because Resposta offers no way to put an attribute on the result
    // element.
    const std::string nulo = Envelope("<ConsultarResponse xmlns=\"urn:teste:porta\"><ConsultarResult "
                                      "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"true\"/></ConsultarResponse>");
    servidor.post("/soap", [&](const httplib::Request&, httplib::Response& res) { res.set_content(nulo, "text/xml"); });
    servidor.start();
    const Chamada chamada = Chama(servidor.url("/soap"), "Consultar");
    ASSERT_TRUE(chamada.resposta);
    EXPECT_TRUE(chamada.resposta->stored(u"ConsultarResult"));
    EXPECT_EQ(Envelope(chamada, "Consultar"), nullptr);
}

// Every failure reaches the caller as an error saying what went wrong, never as an empty answer.
TEST(RespostasSoap, FaultsAndHostileOrBrokenRepliesRaiseErrors)
{
    // Each entity multiplies the one before by ten: a is 10 letters, b 100, c 1,000, d 10,000, and
    // the seven uses of d would make 70,000. The substr(38) drops the second XML declaration,
    // which may stand only at the very start of a document.
    const std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE s:Envelope [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                               "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>" +
                               Resposta("Consultar", "<e:Mensagem>&d;&d;&d;&d;&d;&d;&d;</e:Mensagem>").substr(38);
    struct Caso {
        const char* caso;
        int status;
        std::string texto;
        // A fragment looked for anywhere in the message, so the wording around it may change.
        const char* erro;
    };
    // Status and content are varied separately: a fault is reported with its code and text under
    // 500 and 200 alike, while an envelope without a fault still fails under 500. The out-of-range
    // int, 2147483648, is one past the largest 32-bit value.
    const Caso casos[] = {
        {"a SOAP 1.1 fault", 500,
         Envelope("<s:Fault><faultcode>s:Client</faultcode><faultstring xml:lang=\"pt-BR\">Token inválido</faultstring></s:Fault>"),
         "s:Client: Token inválido"},
        {"a SOAP 1.2 fault", 500,
         Envelope("<s:Fault><s:Code><s:Value>s:Sender</s:Value></s:Code><s:Reason><s:Text xml:lang=\"pt\">Recusado</s:Text></s:Reason></s:Fault>",
                  "http://www.w3.org/2003/05/soap-envelope"),
         "s:Sender: Recusado"},
        {"a fault with a 200 status", 200, Envelope("<s:Fault><faultcode>a:Erro</faultcode><faultstring>interno</faultstring></s:Fault>"),
         "a:Erro: interno"},
        {"malformed XML", 200, Resposta("Consultar", "<e:CodigoMensagem>1</e:Codigo>"), "bem formado"},
        {"a DTD naming an outside file", 200,
         "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + Resposta("Consultar", "<e:Mensagem>&x;</e:Mensagem>").substr(38),
         "DTD"},
        {"entities multiplied in a DTD", 200, laughs, "DTD"},
        {"a DTD after a comment", 200, "<!-- x --><!DOCTYPE s:Envelope SYSTEM \"http://127.0.0.1:1/x.dtd\">" + Envelope(""), "DTD"},
        {"an entity no DTD declares", 200, Resposta("Consultar", "<e:Mensagem>&x;</e:Mensagem>"), "bem formado"},
        {"no SOAP envelope", 200, "<html><body>Manutenção</body></html>", "não é um envelope SOAP"},
        {"an HTTP error status without an envelope", 503, "Service Unavailable", "código HTTP 503 sem um envelope SOAP"},
        {"an HTTP error status with another operation's answer", 500, Resposta("Consultar", ""), "código HTTP 500"},
        {"another operation's answer", 200, Resposta("Eco", ""), "não é a da operação Consultar"},
        {"an int that is no int", 200, Resposta("Consultar", "<e:CodigoMensagem>2x</e:CodigoMensagem>"), "RetornoOfboolean.CodigoMensagem"},
        {"an int out of range", 200, Resposta("Consultar", "<e:CodigoMensagem>2147483648</e:CodigoMensagem>"), "não é int"},
        {"a flag that is no boolean", 200, Resposta("Consultar", "<e:Objeto>yes</e:Objeto>"), "não é boolean"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        FakeHttpServer servidor;
        servidor.post("/soap", [&](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.texto, "text/xml; charset=utf-8");
        });
        servidor.start();
        // Consultar in each case, so Chama also compares the arguments after each of these
        // failures.
        const Chamada chamada = Chama(servidor.url("/soap"), "Consultar");
        EXPECT_FALSE(chamada.resposta);
        // The fragments hold accented letters in UTF-8; fromLatin1 would split each into two
        // characters and never match.
        EXPECT_TRUE(chamada.erro.contains(QString::fromUtf8(c.erro))) << chamada.erro.toStdString();
    }
}

TEST(RespostasSoap, AnAnswerTooLongTooLateOrCutOffFailsTheCall)
{
    // A little over 5,000 bytes with its envelope: beyond the limit of 1000 set below and within
    // the one of 6000.
    const std::string longa = Resposta("Consultar", "<e:Mensagem>" + std::string(5000, 'x') + "</e:Mensagem>");
    {
        SCOPED_TRACE("over the limit, its length announced");
        FakeHttpServer servidor;
        servidor.post("/soap", [&](const httplib::Request&, httplib::Response& res) { res.set_content(longa, "text/xml"); });
        servidor.start();
        const Chamada c = Chama(servidor.url("/soap"), "Consultar", [](soap::HttpPort& h) { h.maxAnswerBytes = 1000; });
        EXPECT_TRUE(c.httpError);
        EXPECT_TRUE(c.erro.contains(u"passou do limite de 1000 bytes")) << c.erro.toStdString();
    }
    {
        SCOPED_TRACE("over the limit, sent in chunks without a length");
        FakeHttpServer servidor;
        servidor.post("/soap", [&](const httplib::Request&, httplib::Response& res) {
            // Without a Content-Length the client can notice the excess only by counting what
            // arrives. In blocks of 500 the third brings it to 1,500, past the limit of 1000.
            res.set_chunked_content_provider("text/xml", [&](size_t, httplib::DataSink& sink) {
                // The last block is cut to what remains, so the write never runs past the end of
                // the text.
                for (size_t i = 0; i < longa.size(); i += 500) sink.write(longa.data() + i, std::min<size_t>(500, longa.size() - i));
                sink.done();
                return true;
            });
        });
        servidor.start();
        const Chamada c = Chama(servidor.url("/soap"), "Consultar", [](soap::HttpPort& h) { h.maxAnswerBytes = 1000; });
        EXPECT_TRUE(c.erro.contains(u"passou do limite")) << c.erro.toStdString();
        // The same answer within the limit is read.
        const Chamada d = Chama(servidor.url("/soap"), "Consultar", [](soap::HttpPort& h) { h.maxAnswerBytes = 6000; });
        EXPECT_EQ(d.erro.toStdString(), "");
    }
    {
        SCOPED_TRACE("past the time-out");
        // Declared before the server, so they are destroyed after it: its handler waits on them
        // from another thread.
        std::mutex m;
        std::condition_variable cv;
        bool liberado = false;
        FakeHttpServer servidor;
        servidor.post("/soap", [&](const httplib::Request&, httplib::Response& res) {
            // Answers only once the client has given up (or after a long while, to end a hang).
            std::unique_lock l(m);
            // The condition is tested under the lock before waiting, so a release that comes first
            // is not missed.
            cv.wait_for(l, std::chrono::seconds(60), [&] { return liberado; });
            res.set_content(Resposta("Consultar", ""), "text/xml");
        });
        servidor.start();
        // 300 ms in place of Chama's 30 seconds, far below the handler's wait, so the client is
        // the one to give up.
        const Chamada c = Chama(servidor.url("/soap"), "Consultar", [](soap::HttpPort& h) { h.timeoutMs = 300; });
        {
            std::lock_guard l(m);
            // Set under the mutex the handler tests it with; left unset, the handler would sit out
            // its full 60 seconds.
            liberado = true;
        }
        cv.notify_all();
        EXPECT_TRUE(c.httpError);
        EXPECT_TRUE(c.erro.contains(u"não respondeu a tempo")) << c.erro.toStdString();
    }
    {
        SCOPED_TRACE("the connection dropped mid-answer");
        FakeHttpServer servidor;
        const std::string texto = Resposta("Consultar", "<e:CodigoMensagem>200</e:CodigoMensagem>");
        servidor.post("/soap", [&](const httplib::Request&, httplib::Response& res) {
            // Announces the full length but sends half of it, so the client can tell a cut answer
            // from a short one.
            res.set_content_provider(texto.size(), "text/xml", [&](size_t, size_t, httplib::DataSink& sink) {
                sink.write(texto.data(), texto.size() / 2);
                return false; // the stand-in breaks the connection off
            });
        });
        servidor.start();
        const Chamada c = Chama(servidor.url("/soap"), "Consultar");
        // It must count as a failed transfer, not as malformed XML from parsing the half that
        // came.
        EXPECT_TRUE(c.httpError) << c.erro.toStdString();
        EXPECT_FALSE(c.resposta);
    }
}

TEST(RespostasSoap, HttpsIsReadAgainstTheCertificateTheCallerTrusts)
{
    // Holds the certificate and key until the test ends, then removes them.
    QTemporaryDir pasta;
    ASSERT_TRUE(FazCertificado(pasta.path()));
    FakeHttpServer servidor(pasta.filePath(QStringLiteral("certificado.pem")), pasta.filePath(QStringLiteral("chave.pem")));
    servidor.post("/soap", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Resposta("Consultar", "<e:CodigoMensagem>201</e:CodigoMensagem>"), "text/xml");
    });
    servidor.start();
    // Makes sure TLS is really in use: over plain HTTP the first call would succeed without
    // proving anything.
    ASSERT_TRUE(servidor.url().startsWith(u"https://"));
    // The server's own certificate is given as the caller's CA file, which makes it trusted for
    // this call alone.
    const Chamada confiado = Chama(servidor.url("/soap"), "Consultar", [&](soap::HttpPort& h) { h.caFile = pasta.filePath(QStringLiteral("certificado.pem")); });
    ASSERT_EQ(confiado.erro.toStdString(), "");
    EXPECT_EQ(Envelope(confiado, "Consultar")->toInt(u"CodigoMensagem"), 201);
    // Same server and same request with caFile left at its default, so the missing trust is the
    // one difference that can make it fail.
    const Chamada estranho = Chama(servidor.url("/soap"), "Consultar");
    EXPECT_TRUE(estranho.httpError) << "a certificate no authority of the system signed";
    EXPECT_FALSE(estranho.resposta);
}

} // namespace
