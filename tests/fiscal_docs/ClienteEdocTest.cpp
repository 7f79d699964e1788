// The emission-server client on real PostgreSQL, against the server's stand-in on 127.0.0.1 and
// a TLS fake.
#include "fiscal_docs/console/ClienteEdoc.h"
#include "EmissaoSupport.h"
#include "frame/Sessao.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Error.h"
#include "support/FakeHttpServer.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

using namespace tulva;
using namespace tulva::fiscal_docs::console;

namespace {

// Drives ClienteEdoc through whole exchanges: it reads its settings from tulva_nfe.parametros,
// sends requests, and turns the replies into results, messages and log lines. Most tests first
// call setarParametrosEDoc(1), because get and post refuse to send until a configuration has
// succeeded. The fixture's server records the calls it receives, so a test can compare what the
// client returned with what really arrived. Errors surface either as exceptions, whose text
// MensagemDe captures, or as message boxes, which ScriptedUi records. The fixture's rows are
// rolled back after each test; the last test needs no fixture and points TULVA_CONFIG at a
// temporary file instead.
const QString kFalha = QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r");
// Mixes a space, an accent and characters that carry meaning in a cookie or a form. The cookie
// itself joins its fields with "&" and "=", so loginAceito is true only if the password crosses
// whole.
const QString kSenha = QStringLiteral("s&nha;=1 %+é");
const host::ServicoEmissaoLocal::Login kLogin{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                              QStringLiteral("faturamento"), kSenha};
// Sent as Campos in the consults. The commas belong to one value, so they travel encoded as %2C
// and never split the query.
const QString kCampos = QStringLiteral("nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario");
// A 44-digit NF-e key whose digits agree with the batch built by Lote: they contain the login's
// CNPJ, series 001 and number 000000501, matching SERIE_B07=1 and NNF_B08=501. Change them
// together.
const QString kChave = QStringLiteral("50260312345678000190550010000005011000005017");

// Runs a step and returns its error text, decoded as UTF-8 because the messages have accents. A
// step that does not throw gives "(no error)", so one comparison covers both outcomes. Only
// exceptions derived from std::exception are caught.
QString MensagemDe(const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(no error)");
}

// Builds the settings by hand instead of calling ConfiguracaoEdoc::Le(), so these tests do not
// depend on the deployed file. The time limit is in milliseconds.
ConfiguracaoEdoc Configuracao(int tempoLimiteMs = 10000, const QString& ca = {})
{
    ConfiguracaoEdoc c;
    c.tempoLimiteMs = tempoLimiteMs;
    c.certificadosCa = ca;
    return c;
}

// A TX2 batch of one document whose values hold what a form would break: "&", "=", "+", "%",
// accents and line breaks.
QString Lote(const QString& numero)
{
    // The two-argument arg() fills %1 and %2 in a single pass. The percent sign in "100%+" is not
    // followed by a digit, so it is no placeholder and reaches the batch unchanged.
    return QStringLiteral("NumLote=%1\r\nFormato=tx2\r\nINCLUIR\r\nID_A03=NFe%2\r\nNNF_B08=501\r\nSERIE_B07=1\r\n"
                          "XNOME_E04=Açougue & Cia = 100%+ \"Bom\"\r\nINFCPL_Z03=linha1 linha2\r\nSALVAR")
        .arg(numero, kChave);
}

class ClienteEdocTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoEmpresaEmTransacao();
        banco->execute(QStringLiteral("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (2, 'Sem eDoc', '98.765.432/0001-10')"));
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, edoc_delimitador)
            VALUES (1, '127.0.0.1', :porta, 'grupo 1', 'faturamento', :senha, '|'),
                   (2, NULL, '1', 'g', 'u', 's', '|'))"),
                       {{QStringLiteral("porta"), QString::number(servidor.porta())}, {QStringLiteral("senha"), kSenha}});
    }
    void TearDown() override { banco->rollback(); }

    std::unique_ptr<platform::Connection> banco;
    host::ServicoEmissaoLocal servidor{kLogin};
    test::ScriptedUi ui;
};

// Company 1 is configured first so that there is an address to forget when company 2 fails.
TEST_F(ClienteEdocTeste, SettingsAreCheckedInOrderAndAFailureForgetsThePreviousCompany)
{
    ClienteEdoc cliente(*banco, QStringLiteral("Gerenciador e-Doc"), Configuracao());
    ASSERT_TRUE(cliente.setarParametrosEDoc(1));
    EXPECT_EQ(cliente.ServerURL(), servidor.url());
    EXPECT_EQ(cliente.delimitador(), "|");

    // The cases build on one another and must keep this order. With all six columns missing the
    // host is reported; filling edoc_host moves the report to the port, filling edoc_porta moves
    // it to the group, and so on until only the delimiter is missing.
    const struct {
        const char* preenche; // the column filled before the next configuration
        const char* mensagem; // the message of the first missing setting after it
    } casos[] = {
        {nullptr, "Atenção! Host não configurado!"},
        {"edoc_host", "Atenção! Porta não configurada!"},
        {"edoc_porta", "Atenção! Grupo não configurado!"},
        {"edoc_grupo", "Atenção! Usuario não configurado!"},
        {"edoc_usuario", "Atenção! Senha não configurada!"},
        {"edoc_senha", "Atenção! Delimitador não configurado!"},
    };
    // A setting is missing when NULL, and as missing when blank: a blank host reaches no server.
    for (const char* vazio : {"NULL", "'  '"}) {
        // Resets the six columns before each round, since the previous round left five of them
        // filled. A single arg() replaces every %1. The value goes in as raw SQL because NULL must
        // not be quoted, which is why the blank variant brings its own quotes.
        banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_host = %1, edoc_porta = %1, edoc_grupo = %1, "
                                      "edoc_usuario = %1, edoc_senha = %1, edoc_delimitador = %1 WHERE codigo_empresa = 2")
                           .arg(QLatin1String(vazio)));
        for (const auto& c : casos) {
            // The value 'x' is enough even for the port: this check asks only whether a setting is
            // present, and the next message already concerns the group.
            if (c.preenche)
                banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET %1 = 'x' WHERE codigo_empresa = 2").arg(QLatin1String(c.preenche)));
            // Boxes accumulate over all the cases, so the count is compared with the one before
            // the call: each failure must show exactly one box, naming only the first missing
            // setting.
            const int antes = ui.messages().size();
            EXPECT_FALSE(cliente.setarParametrosEDoc(2)) << vazio;
            ASSERT_EQ(ui.messages().size(), antes + 1);
            const platform::MessageRequest& caixa = ui.messages().last();
            EXPECT_EQ(caixa.text, kFalha + QString::fromUtf8(c.mensagem)) << vazio;
            EXPECT_EQ(caixa.kind, platform::MessageKind::Erro);
            EXPECT_EQ(caixa.title(), "Gerenciador e-Doc");
            EXPECT_FALSE(cliente.configurado());
            EXPECT_TRUE(cliente.ServerURL().isEmpty()) << "the previous company's address is forgotten";
        }
    }

    // No request leaves after a failed configuration: each is refused with its text.
    servidor.limpaChamadas();
    // The refusal repeats the text of the last failed configuration. The final case filled
    // everything but the delimiter, hence this message.
    EXPECT_EQ(MensagemDe([&] { cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/status")); }), kFalha + "Atenção! Delimitador não configurado!");
    EXPECT_EQ(MensagemDe([&] { cliente.post(QStringLiteral("/ManagerAPIWeb/nfe/envia"), {{"arquivo", Lote("1")}}); }),
              kFalha + "Atenção! Delimitador não configurado!");
    EXPECT_TRUE(servidor.chamadas().isEmpty());

    // A new client refuses before its first configuration too.
    ClienteEdoc novo(*banco, {}, Configuracao());
    EXPECT_NE(MensagemDe([&] { novo.get(QStringLiteral("/ManagerAPIWeb/nfe/status")); }), "(no error)");
    EXPECT_TRUE(servidor.chamadas().isEmpty());
}

TEST_F(ClienteEdocTeste, CookieAndAddressWithAndWithoutHttps)
{
    ClienteEdoc cliente(*banco, {}, Configuracao());
    ASSERT_TRUE(cliente.setarParametrosEDoc(1));
    cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    ASSERT_EQ(servidor.chamadas().size(), 1);
    const auto propria = servidor.chamadas().last();
    EXPECT_TRUE(propria.loginAceito) << "cookie with the company's login and password";
    EXPECT_EQ(propria.cookieCnpj, "12345678000190");
    EXPECT_EQ(propria.cookieGrupo, "grupo 1");
    EXPECT_EQ(propria.cookieUsuario, "faturamento");

    // The CNPJ handed by a CT-e or MDF-e tab takes the company's place.
    ASSERT_TRUE(cliente.setarParametrosEDoc(1, QStringLiteral("11222333000181")));
    // A refused login is an ordinary reply to get, which returns its text without throwing. Only
    // validaException turns it into an error, so callers must pass replies through it.
    const QString negado = cliente.get(QStringLiteral("/ManagerAPIWeb/cte/status"));
    EXPECT_EQ(servidor.chamadas().last().cookieCnpj, "11222333000181");
    EXPECT_FALSE(servidor.chamadas().last().loginAceito);
    EXPECT_EQ(MensagemDe([&] { cliente.validaException(negado); }),
              "EAcessoNegado Usuário, senha ou grupo do Manager eDoc inválidos para o CNPJ informado.");

    // The changed column takes effect at the next setarParametrosEDoc. Only the address is
    // compared here; no request is sent to it.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_https = 1 WHERE codigo_empresa = 1"));
    ASSERT_TRUE(cliente.setarParametrosEDoc(1));
    EXPECT_EQ(cliente.ServerURL(), QStringLiteral("https://127.0.0.1:%1").arg(servidor.porta()));
}

TEST_F(ClienteEdocTeste, HttpsStatusCallVerifiesThePeer)
{
    QTemporaryDir pasta;
    // The same generated certificate serves as the fake's identity and, further down, as the
    // authority the first client trusts. The second client lacks it, and that is the only
    // difference between the two.
    ASSERT_TRUE(test::FazCertificado(pasta.path()));
    test::FakeHttpServer tls(pasta.filePath("certificado.pem"), pasta.filePath("chave.pem"));
    int chamadas = 0;
    bool loginAceito = false;
    tls.get("/ManagerAPIWeb/nfe/status", [&](const httplib::Request& req, httplib::Response& res) {
        ++chamadas;
        // The comparison stops at the "&" after the user, so this flag covers the CNPJ, the group
        // and the user but not the password.
        loginAceito = QString::fromStdString(req.get_header_value("Cookie")).startsWith("ManagerAPIWeb=cnpj=12345678000190&grupo=grupo 1&usuario=faturamento&");
        res.set_content(host::ServicoEmissaoLocal::Fixture("status.txt").replace("{modo}", "Normal").toStdString(), "text/plain");
    });
    tls.start();
    const QUrl endereco(tls.url());
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_https = 1, edoc_porta = :porta WHERE codigo_empresa = 1"),
                   {{QStringLiteral("porta"), QString::number(endereco.port())}});

    ClienteEdoc confiante(*banco, {}, Configuracao(10000, pasta.filePath("certificado.pem")));
    ASSERT_TRUE(confiante.setarParametrosEDoc(1));
    EXPECT_EQ(validarStatus(confiante.get(QStringLiteral("/ManagerAPIWeb/nfe/status"))).modo, "Normal");
    EXPECT_EQ(chamadas, 1);
    EXPECT_TRUE(loginAceito);

    ClienteEdoc desconfiado(*banco, {}, Configuracao()); // the system's authorities only
    ASSERT_TRUE(desconfiado.setarParametrosEDoc(1));
    // Certificate verification fails during the handshake, before any HTTP data is sent, so the
    // cookie never reaches the peer and the call count stays at 1. The message may name the
    // address, but neither the cookie nor the password.
    const QString recusa = MensagemDe([&] { desconfiado.get(QStringLiteral("/ManagerAPIWeb/nfe/status")); });
    EXPECT_TRUE(recusa.contains(QStringLiteral("127.0.0.1:%1").arg(endereco.port()))) << recusa.toStdString();
    EXPECT_FALSE(recusa.contains(u"senha") || recusa.contains(u"s&nha") || recusa.contains(u"Cookie", Qt::CaseInsensitive));
    EXPECT_EQ(chamadas, 1) << "the refused peer got no request";
}

TEST_F(ClienteEdocTeste, FormAndGetAsTheServerReceivesThem)
{
    ClienteEdoc cliente(*banco, {}, Configuracao());
    ASSERT_TRUE(cliente.setarParametrosEDoc(1));
    const QString lote = Lote(QStringLiteral("77"));
    const QString envio = cliente.post(QStringLiteral("/ManagerAPIWeb/nfe/envia"), {{QStringLiteral("arquivo"), lote}});
    cliente.validaException(envio);
    EXPECT_EQ(envio, "OK|Lote 77 recebido com 1 documento(s).");

    // Finds the document by its batch number, while the next consult finds it by key with
    // limite=1. The batch holds one document, so both must return the same line.
    const QString porLote = cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                                        {{QStringLiteral("Campos"), kCampos}, {QStringLiteral("Visao"), QStringLiteral("TspdNFe")},
                                         {QStringLiteral("Filtro"), QStringLiteral("lote=77")}});
    const QString porChave = cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                                         {{QStringLiteral("limite"), QStringLiteral("1")}, {QStringLiteral("Campos"), kCampos},
                                          {QStringLiteral("Filtro"), QStringLiteral("chave=") + kChave}});
    EXPECT_EQ(porLote, porChave) << "a consult after the send agrees by batch and by key";

    const auto chamadas = servidor.chamadas();
    // The order is fixed: index 0 is the send, 1 the consult by batch and 2 the consult by key.
    // The assertion also guards the indexing below.
    ASSERT_EQ(chamadas.size(), 3);
    for (const auto& c : chamadas) EXPECT_TRUE(c.loginAceito) << c.caminho.toStdString();
    // The form: the batch encoded once, read back whole.
    EXPECT_EQ(chamadas[0].metodo, "POST");
    EXPECT_EQ(chamadas[0].caminho, "/ManagerAPIWeb/nfe/envia");
    EXPECT_EQ(chamadas[0].campo("arquivo"), lote);
    // Encoding once turns "=" into %3D and a line break into %0D%0A. Encoding twice would give
    // %253D, and the server would read back a batch that still contains escapes.
    EXPECT_TRUE(chamadas[0].corpo.startsWith("arquivo=NumLote%3D77%0D%0AFormato%3Dtx2")) << chamadas[0].corpo.left(60).toStdString();
    // The query: each value encoded once, the keys in order.
    EXPECT_EQ(chamadas[2].metodo, "GET");
    // The "=" between a name and its value stays bare, while the one inside the Filtro value
    // becomes %3D. Without that distinction the filter could not be told from a further pair.
    EXPECT_EQ(chamadas[2].consulta, "limite=1&Campos=" + QUrl::toPercentEncoding(kCampos) + "&Filtro=chave%3D" + kChave.toLatin1());
    EXPECT_EQ(chamadas[2].campo("Filtro"), QStringLiteral("chave=") + kChave);

    // The line read into a result, its description from the database.
    TRetornoManager r;
    // The last argument is the caller's document id and ends up in id_documento. numero_documento
    // is also 501, but it is text that comes from the reply.
    cliente.lerRetornoConsulta(porChave, r, 501);
    EXPECT_EQ(r.id_documento, 501);
    EXPECT_EQ(r.chaveAcesso, kChave);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.descricaoSituacao, "Autorizada");
    EXPECT_EQ(r.numero_documento, "501");
    EXPECT_EQ(r.serie_documento, "1");
    EXPECT_EQ(r.protocolo, servidor.documentos().value(0).protocolo);
    EXPECT_EQ(r.xmlDestinatario, "") << "the consult carries no XML";
    // The same reply is read again into the same result, so the changed description can come only
    // from the selected tab.
    cliente.setAba(AbaEdoc::NFSe);
    cliente.lerRetornoConsulta(porChave, r, 501);
    EXPECT_EQ(r.descricaoSituacao, "A") << "the NFS-e tab shows the situation itself";

    // The authorised XML by key, as the family fetches it when the consult carried none.
    const QString xml = cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/xml"), {{QStringLiteral("ChaveNota"), kChave}});
    cliente.validaException(xml);
    EXPECT_TRUE(xml.contains(QStringLiteral("<chNFe>") + kChave + QStringLiteral("</chNFe>")));
    EXPECT_TRUE(xml.trimmed().endsWith(u"</nfeProc>"));
}

TEST_F(ClienteEdocTeste, TheStandInServesEveryFamilysPaths)
{
    ClienteEdoc cliente(*banco, {}, Configuracao());
    ASSERT_TRUE(cliente.setarParametrosEDoc(1));
    // Each row gives an operation, the families that offer it and whether it is a POST, 48 calls
    // in all. "(no error)" proves only that get or post did not throw: replies are not passed to
    // validaException, so an error text inside a successful answer would go unnoticed here.
    const struct {
        const char* operacao;
        const char* familias;
        bool post;
    } tabela[] = {
        {"envia", "nfe cte mdfe nfse nfce", true},       {"consulta", "nfe cte mdfe nfse nfce", false},
        {"resolve", "nfe cte mdfe nfce nfse", true},     {"descarta", "nfe cte mdfe nfse nfce", true},
        {"cancela", "nfe nfse mdfe nfce cte", true},     {"xml", "nfe cte mdfe", false},
        {"exportaxml", "nfse", true},                    {"status", "nfe cte mdfe nfce", false},
        {"modo", "nfe cte mdfe nfce", false},            {"imprime", "nfe cte mdfe nfse nfce", false},
        {"inutiliza", "nfe nfce", true},                 {"email", "nfe nfce", true},
        {"consultaoffline", "nfce", false},              {"encerra", "mdfe", true},
    };
    for (const auto& linha : tabela)
        for (const QString& familia : QString::fromLatin1(linha.familias).split(u' ')) {
            const QString caminho = QStringLiteral("/ManagerAPIWeb/%1/%2").arg(familia, QLatin1String(linha.operacao));
            const QString erro = MensagemDe([&] {
                if (linha.post) cliente.post(caminho, {{QStringLiteral("arquivo"), Lote(QStringLiteral("3"))}});
                else cliente.get(caminho);
            });
            EXPECT_EQ(erro, "(no error)") << caminho.toStdString();
        }
    // A path outside the table is answered 404, and the call is still recorded.
    EXPECT_EQ(MensagemDe([&] { cliente.post(QStringLiteral("/ManagerAPIWeb/nfse/encerra"), {}); }),
              QStringLiteral("O Manager eDoc respondeu 404 em %1/ManagerAPIWeb/nfse/encerra").arg(servidor.url()));
    EXPECT_EQ(servidor.chamadas().last().caminho, "/ManagerAPIWeb/nfse/encerra");

    // A family's mode set through its mode path shows in its status reply, and only in its own.
    cliente.get(QStringLiteral("/ManagerAPIWeb/cte/modo"), {{QStringLiteral("Modo"), QStringLiteral("SVCSP")}});
    EXPECT_EQ(validarStatus(cliente.get(QStringLiteral("/ManagerAPIWeb/cte/status"))).modo, "SVCSP");
    EXPECT_EQ(validarStatus(cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/status"))).modo, "Normal");
    // A key given with an empty QString() goes out bare, without "=", as the recorded query below
    // shows. The space in the group becomes %20, not "+".
    EXPECT_EQ(cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/modo"), {{QStringLiteral("GETVENCIMENTOCERTIFICADO"), QString()},
                                                                      {QStringLiteral("Grupo"), QStringLiteral("grupo 1")}}),
              "31/12/2027 23:59:59");
    EXPECT_EQ(servidor.chamadas().last().consulta, "GETVENCIMENTOCERTIFICADO&Grupo=grupo%201");
}

TEST_F(ClienteEdocTeste, AnotherDelimiterStillReadsByKeyConsultsAndErrors)
{
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_delimitador = ';' WHERE codigo_empresa = 1"));
    servidor.setDelimitador(QStringLiteral(";"));
    ClienteEdoc cliente(*banco, {}, Configuracao());
    ASSERT_TRUE(cliente.setarParametrosEDoc(1));
    cliente.validaException(cliente.post(QStringLiteral("/ManagerAPIWeb/nfe/envia"), {{QStringLiteral("arquivo"), Lote(QStringLiteral("8"))}}));
    const QString resposta = cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                                         {{QStringLiteral("limite"), QStringLiteral("1")}, {QStringLiteral("Campos"), kCampos},
                                          {QStringLiteral("Filtro"), QStringLiteral("chave=") + kChave}});
    EXPECT_FALSE(resposta.contains(u'|'));
    TRetornoManager r;
    cliente.lerRetornoConsulta(resposta, r, 501);
    EXPECT_EQ(r.chaveAcesso, kChave);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.numero_documento, "501");

    // Discarding removes the document sent above, so the resolve that follows with the same key
    // finds nothing. That yields an error reply joined with ";", which validaException must split
    // as well.
    const QString descarte = cliente.post(QStringLiteral("/ManagerAPIWeb/nfe/descarta"), {{QStringLiteral("chaveNota"), kChave}});
    EXPECT_EQ(descarte, QStringLiteral("OK;Documento %1 descartado.").arg(kChave));
    const QString semDocumento = cliente.post(QStringLiteral("/ManagerAPIWeb/nfe/resolve"), {{QStringLiteral("chaveNota"), kChave}});
    EXPECT_EQ(MensagemDe([&] { cliente.validaException(semDocumento); }),
              QStringLiteral("EDocumentoNaoEncontrado Documento %1 não encontrado no Manager eDoc.").arg(kChave));
}

TEST_F(ClienteEdocTeste, SendResultAfterAResolveReconsultsByKey)
{
    ClienteEdoc cliente(*banco, {}, Configuracao());
    ASSERT_TRUE(cliente.setarParametrosEDoc(1));
    // Places a document on the server directly, without a send, because the test needs one already
    // registered in contingency with status 999.
    host::ServicoEmissaoLocal::Documento d;
    d.chave = kChave;
    d.lote = QStringLiteral("5");
    d.cstat = QStringLiteral("999");
    d.motivo = QStringLiteral("Registrada em contingencia");
    d.situacao = QStringLiteral("REGISTRADA");
    d.numero = QStringLiteral("501");
    servidor.defineDocumento(d);

    // The callback handed to tratarRetornoContingencia for its new consult. It validates before
    // reading, so an error reply is thrown rather than parsed as a document. It reads with id 0,
    // so the 501 expected below comes from the first argument of tratarRetornoContingencia.
    const auto porChave = [&](const QString& chave) {
        const QString resposta = cliente.get(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                                             {{QStringLiteral("limite"), QStringLiteral("1")}, {QStringLiteral("Campos"), kCampos},
                                              {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
        cliente.validaException(resposta);
        TRetornoManager lido;
        cliente.lerRetornoConsulta(resposta, lido, 0);
        return lido;
    };
    const QString resolve = cliente.post(QStringLiteral("/ManagerAPIWeb/nfe/resolve"), {{QStringLiteral("chaveNota"), kChave}});
    EXPECT_EQ(resolve, QStringLiteral("OK|Documento %1 resolvido.").arg(kChave));

    TRetornoManager r;
    cliente.tratarRetornoContingencia(501, kChave, r, true, QStringLiteral("FS-DA"), QStringLiteral("REGISTRADA 999"), porChave);
    EXPECT_EQ(r.id_documento, 501);
    EXPECT_EQ(r.situacao, "P");
    EXPECT_EQ(r.codigoRetorno, "999");
    EXPECT_EQ(r.descricaoRetorno, "NFe emitida em Contingência FS-DA");
    EXPECT_EQ(r.numero_documento, "501");

    // A failing re-consult is told as the NFe's problem.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), {200, "EXCEPTION|EConsulta|Documento bloqueado"});
    EXPECT_EQ(MensagemDe([&] { cliente.tratarRetornoContingencia(501, kChave, r, true, "FS-DA", {}, porChave); }),
              "Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \rEConsulta Documento bloqueado");
}

TEST_F(ClienteEdocTeste, ExceptionReplyStatusErrorAndAnswerPastTheTimeLimit)
{
    ClienteEdoc cliente(*banco, {}, Configuracao(800));
    ASSERT_TRUE(cliente.setarParametrosEDoc(1));
    const QString caminho = QStringLiteral("/ManagerAPIWeb/nfe/status");

    // An error reply has the form EXCEPTION|class|message and comes with status 200.
    // validaException drops the first part and joins the other two with a space.
    servidor.substitui(caminho, {200, "EXCEPTION|EManagerAPI|Serviço de NF-e parado"});
    EXPECT_EQ(MensagemDe([&] { cliente.validaException(cliente.get(caminho)); }), "EManagerAPI Serviço de NF-e parado");

    servidor.substitui(caminho, {500, "falha interna"});
    // The query is passed only to prove that it stays out of the message: the expected text ends
    // at the path.
    const QString status = MensagemDe([&] { cliente.get(caminho, {{QStringLiteral("segredo"), QStringLiteral("x")}}); });
    EXPECT_EQ(status, QStringLiteral("O Manager eDoc respondeu 500 em %1%2").arg(servidor.url(), caminho));

    // The reply is held back for 5000 ms against a client limit of 800 ms. The 4000 ms bound lies
    // between them, leaving room for a slow machine while still proving that the client did not
    // wait for the answer.
    servidor.substitui(caminho, {200, "tarde demais", 5000});
    QElapsedTimer relogio;
    relogio.start();
    const QString atraso = MensagemDe([&] { cliente.get(caminho, {{QStringLiteral("Filtro"), QStringLiteral("chave=1")}}); });
    EXPECT_LT(relogio.elapsed(), 4000) << "the time limit ends the wait";
    EXPECT_NE(atraso, "(no error)");
    EXPECT_TRUE(atraso.contains(QStringLiteral("127.0.0.1:%1").arg(servidor.porta()))) << atraso.toStdString();
    EXPECT_FALSE(atraso.contains(u"Filtro") || atraso.contains(u"grupo")) << "neither the query nor the cookie";
}

TEST_F(ClienteEdocTeste, StatusQueryWithAndWithoutEpec)
{
    QTextEdit progresso;
    ClienteEdoc cliente(*banco, {}, Configuracao());
    cliente.setProgresso(&progresso);
    ASSERT_TRUE(cliente.setarParametrosEDoc(1));
    const QString caminho = QStringLiteral("/ManagerAPIWeb/nfe/status");
    // Counts only the requests to the status path, so it shows whether a refused update really
    // sent nothing.
    const auto consultas = [&] {
        int n = 0;
        for (const auto& c : servidor.chamadas()) n += c.caminho == caminho;
        return n;
    };

    // Carries the button and timer state from one call to the next. A fresh one has the button
    // enabled, so the first update is allowed to query.
    ClienteEdoc::ControleStatus controle;
    progresso.append(QStringLiteral("linha anterior"));
    auto normal = cliente.atualizarStatusServico(controle, QStringLiteral("Normal"));
    ASSERT_TRUE(normal.has_value());
    EXPECT_EQ(normal->leitura.modo, "Normal");
    EXPECT_EQ(normal->leitura.itemModo, 0);
    EXPECT_EQ(normal->leitura.sefaz, "107 - Serviço em Operação");
    EXPECT_FALSE(controle.atualizaHabilitado);
    EXPECT_TRUE(controle.timerAtivo) << "the 180-second timer re-enables the button";
    EXPECT_TRUE(progresso.toPlainText().isEmpty()) << "the log is cleared after the query";

    // While the button is disabled, and in FS-DA or EPEC, no query leaves.
    EXPECT_FALSE(cliente.atualizarStatusServico(controle, QStringLiteral("Normal")).has_value());
    // Enables the button by hand, as the timer would. The two refusals below are then due to the
    // mode alone, and the count stays at 1.
    controle.atualizaHabilitado = true;
    EXPECT_FALSE(cliente.atualizarStatusServico(controle, QStringLiteral("FS-DA")).has_value());
    EXPECT_FALSE(cliente.atualizarStatusServico(controle, QStringLiteral("EPEC")).has_value());
    EXPECT_EQ(consultas(), 1);

    // The server in EPEC: the timer stops, and an error text in the reply is not raised.
    servidor.setModo(QStringLiteral("nfe"), QStringLiteral("EPEC"));
    controle = {};
    // Set beforehand so that the false expected after the call shows the timer being stopped, not
    // merely left unstarted.
    controle.timerAtivo = true;
    auto epec = cliente.atualizarStatusServico(controle, QStringLiteral("Normal"));
    ASSERT_TRUE(epec.has_value());
    EXPECT_EQ(epec->leitura.modo, "EPEC");
    EXPECT_EQ(epec->leitura.itemModo, 3);
    EXPECT_FALSE(controle.timerAtivo);

    // Outside EPEC an error reply is raised with its message.
    servidor.substitui(caminho, {200, "EXCEPTION|EStatus|Sefaz fora do ar MODOATUAL=Normal SCAN="});
    controle = {};
    EXPECT_EQ(MensagemDe([&] { cliente.atualizarStatusServico(controle, QStringLiteral("Normal")); }),
              "EStatus Sefaz fora do ar MODOATUAL=Normal SCAN=");
    EXPECT_FALSE(controle.timerAtivo);

    // An expired certificate stops the reading.
    servidor.substitui(caminho, {200, "EXCEPTION|ECertificado|Certificado vencido em 01/02/2026 10:00:00 para o grupo"});
    controle = {};
    auto vencido = cliente.atualizarStatusServico(controle, QStringLiteral("Normal"));
    ASSERT_TRUE(vencido.has_value());
    EXPECT_EQ(vencido->certificadoVencido, QStringLiteral("Atenção! Certificado vencido em 01/02/2026 10:00:00 "));
    EXPECT_FALSE(controle.timerAtivo);
}

TEST_F(ClienteEdocTeste, CountryCode5860ShowsEveryLineAndSkipsTheStatusQuery)
{
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET codigo_pais_empresa = 5860"));
    QTextEdit progresso;
    ClienteEdoc cliente(*banco, {}, Configuracao());
    cliente.setProgresso(&progresso);
    ASSERT_TRUE(cliente.setarParametrosEDoc(1));
    cliente.exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"));
    cliente.exibirLog(QString(), kVermelho);
    ASSERT_EQ(ui.messages().size(), 1) << "a box for the non-empty line only";
    EXPECT_EQ(ui.messages().last().text,
              "Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\rEnviando Lote...aguardando retorno da SEFAZ");
    ClienteEdoc::ControleStatus controle;
    // The button is enabled and the mode is Normal, so only the country code can prevent this
    // query. The button stays enabled because nothing was sent.
    EXPECT_FALSE(cliente.atualizarStatusServico(controle, QStringLiteral("Normal")).has_value());
    EXPECT_TRUE(controle.atualizaHabilitado);
    EXPECT_TRUE(servidor.chamadas().isEmpty());
}

// No configuration is made here: writing result lines to the log works without
// setarParametrosEDoc.
TEST_F(ClienteEdocTeste, ResultLinesAsTheLogWriterColoursThem)
{
    QTextEdit progresso;
    ClienteEdoc cliente(*banco, {}, Configuracao());
    cliente.setProgresso(&progresso);
    TRetornoManager r;
    r.numero_documento = QStringLiteral("501");
    r.codigoRetorno = QStringLiteral("100");
    r.descricaoRetorno = QStringLiteral("Autorizado o uso da NF-e");
    // Only the situation changes between cases. "A" omits the return code and is bold green, "D"
    // shows the code in bold red, and "RECEBIDA" shows the code in plain black.
    const struct {
        const char* situacao;
        const char* texto;
        QColor cor;
        bool negrito;
    } casos[] = {
        {"A", "NFe: 501 : Autorizado o uso da NF-e", kVerde, true},
        {"D", "NFe: 501 : Código 100  Autorizado o uso da NF-e", kVermelho, true},
        {"RECEBIDA", "NFe: 501 : Código 100  Autorizado o uso da NF-e", kPreto, false},
    };
    for (const auto& c : casos) {
        r.situacao = QString::fromUtf8(c.situacao);
        cliente.exibirRetornoDocumento(r, QStringLiteral("NFe"), QStringLiteral("Normal"));
    }
    // Each result must add exactly one block, with no empty one at the start. The loop below walks
    // blocks and cases in step and relies on that.
    ASSERT_EQ(progresso.document()->blockCount(), 3);
    QTextBlock bloco = progresso.document()->begin();
    for (const auto& c : casos) {
        EXPECT_EQ(bloco.text(), QString::fromUtf8(c.texto));
        // The colour and weight are taken from the block's first text fragment, so they describe
        // how the line begins.
        const QTextCharFormat formato = bloco.begin().fragment().charFormat();
        EXPECT_EQ(formato.foreground().color(), c.cor) << c.situacao;
        EXPECT_EQ(formato.fontWeight() == QFont::Bold, c.negrito) << c.situacao;
        bloco = bloco.next();
    }
}

} // namespace

namespace {

TEST(ConfiguracaoEdoc, TimeLimitAndAuthoritiesFromTheDeployedSettings)
{
    // Must run before TULVA_CONFIG is changed below, since it checks the settings the test run
    // itself starts with.
    EXPECT_EQ(ConfiguracaoEdoc::Le().tempoLimiteMs, 120000) << "the deployed file's generous default";

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tulva.ini"));
    // The environment belongs to the whole process, so the value is kept and put back at the end;
    // otherwise later tests would read the temporary file.
    const QByteArray anterior = qgetenv("TULVA_CONFIG");
    qputenv("TULVA_CONFIG", QFile::encodeName(arquivo));
    // The file gives seconds, fractions allowed, and the result is in milliseconds: "2.5" becomes
    // 2500. Text that is no number, zero, a negative, an empty value and a missing key all fall
    // back to 120000.
    const struct {
        const char* tempo; // nullptr: no such key
        int esperadoMs;
    } casos[] = {{"2.5", 2500}, {"30", 30000}, {"abc", 120000}, {"0", 120000}, {"-5", 120000}, {"", 120000}, {nullptr, 120000}};
    for (const auto& c : casos) {
        QFile ini(arquivo);
        // Truncating removes the previous case's tempo_limite, which matters for the last case,
        // where the key must be absent. The file is closed before Le() so that the written bytes
        // are on disk when it reads them.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[edoc]\ncertificados_ca=/etc/edoc/ca.pem\n");
        if (c.tempo) ini.write(QByteArray("tempo_limite=") + c.tempo + "\n");
        ini.close();
        const ConfiguracaoEdoc lida = ConfiguracaoEdoc::Le();
        EXPECT_EQ(lida.tempoLimiteMs, c.esperadoMs) << (c.tempo ? c.tempo : "(none)");
        EXPECT_EQ(lida.certificadosCa, "/etc/edoc/ca.pem");
    }
    qputenv("TULVA_CONFIG", anterior);
}

} // namespace
