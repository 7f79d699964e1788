// Mailing the NF-e XML of a remittance's notes, against a fake document server.
#include "RemessaFixture.h"
#include "collection_files/remessa/XmlRemessa.h"
#include "platform/Error.h"
#include "platform/Zip.h"
#include "support/FakeHttpServer.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <mutex>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tulva;

namespace {

// Follows one remittance from its notes in the database, through the XML download and the zip, to
// the notification row that mails it. The suite seeds the database once and the tests share those
// rows, so a test that changes them works in a transaction and rolls it back. The successful
// sending deletes its notifications at the end, because the failure test expects to count none.
// The last test covers the loading of the server settings on its own.
const char* const kChave1 = "50260312345678000190550010000005011000005011";
const char* const kChave2 = "50260312345678000190550010000005021000005021";

// Every test gets its own temporary folder, so an archive found there was written by that test.
class XmlRemessa : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoRemessa();
        test::CriaCadastrosRemessa(*banco);
        // Remittance 500 marks the data as already seeded; inserting the same keys again on a
        // later run would collide.
        if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.remessa WHERE sequencial_remessa = 500")).toInt()) return;
        test::CriaRemessa(*banco, 500, 9);
        test::CriaRemessa(*banco, 501, 10);
        test::CriaTitulo(*banco, 500);
        test::CriaTitulo(*banco, 501);
        test::CriaTitulo(*banco, 502);
        // All three titles are tied to remittance 500 through their instructions. Remittance 501
        // starts without any, which the empty-archive test relies on.
        test::CriaInstrucao(*banco, 5001, 500, 1, 500);
        test::CriaInstrucao(*banco, 5011, 501, 1, 500);
        test::CriaInstrucao(*banco, 5021, 502, 1, 500);
        // Notes 501 and 502 are authorised ('A') and must be sent; 503 has situation 'P' and must
        // be left out. Title 501 also leads to outgoing note 504, with situation 'C', which points
        // back at fiscal note 501: the first key must still go out only once.
        test::ExecutaScript(*banco, QStringLiteral(R"(
          INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, chave_acesso, numero_documento, serie)
          VALUES (501, 'A', 1, :c1, 501, '1'), (502, 'A', 1, :c2, 502, '1'), (503, 'P', 1, '5026', 503, '1');
          INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, situacao, id_nota_fiscal)
          VALUES (501, 501, 'N', 501), (502, 502, 'N', 502), (503, 503, 'N', 503), (504, 504, 'C', 501);
          INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
          VALUES (500, 501), (501, 502), (501, 504), (502, 503);
          INSERT INTO tulva.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
          VALUES (5, 'Remessa', 'cobranca@frigorifico.test');
          INSERT INTO tulva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, texto)
          VALUES (5, 5, 'Remessa da conta <CONTA_REMESSA>', 'Segue <LISTA_ANEXO> da agência <agencia_remessa>.');
          UPDATE tulva_fin.conta_corrente SET gerar_remessa_xml_nfe = 1, email_notificacao = 'banco@banco.test', id_auto_texto = 5
           WHERE sequencial_conta_corrente = 100;
        )"), {{QStringLiteral("c1"), QString::fromLatin1(kChave1)}, {QStringLiteral("c2"), QString::fromLatin1(kChave2)}});
    }

    frame::ParametrosEdoc edoc(const QString& endereco)
    {
        const QUrl url(endereco);
        frame::ParametrosEdoc p;
        p.host = url.host();
        p.porta = QString::number(url.port());
        p.grupo = QStringLiteral("grupo 1");
        p.usuario = QStringLiteral("cobranca");
        p.senha = QStringLiteral("s&nha;=1");
        p.delimitador = QStringLiteral("|");
        p.cnpj = QStringLiteral("12345678000190");
        return p;
    }

    cob::remessa::EnvioXml envio()
    {
        cob::remessa::EnvioXml e;
        e.pasta = pasta.path();
        // Without the pause between notes, and with an answer awaited for 800 ms at most, even the
        // silent server is given up on well within the 5 seconds allowed below.
        e.esperaEntreNotasMs = 0;
        e.limiteRespostaMs = 800;
        return e;
    }

    // The notification refers to its remittance by a text key, hence '500' in quotes. Only
    // remittance 500 is counted.
    int notificacoes(platform::Connection& banco)
    {
        return banco.scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao WHERE chave = '500'")).toInt();
    }

    QTemporaryDir pasta;
};

TEST_F(XmlRemessa, AuthorisedNotesGoZippedIntoOneNotification)
{
    test::FakeHttpServer servidor;
    std::mutex guarda;
    QStringList cookies, chaves;
    servidor.get("/ManagerAPIWeb/nfe/xml", [&](const httplib::Request& req, httplib::Response& res) {
        // The handler runs on the server's own threads, so the two lists are filled under a lock.
        // The test reads them after the sending has returned.
        std::lock_guard<std::mutex> lock(guarda);
        cookies.append(QString::fromStdString(req.get_header_value("Cookie")));
        chaves.append(QString::fromStdString(req.get_param_value("ChaveNota")));
        res.set_content("<nfeProc>" + req.get_param_value("ChaveNota") + "</nfeProc>", "application/xml");
    });
    servidor.start();
    auto banco = test::SessaoRemessa();
    test::ScriptedUi ui;
    int passos = 0;
    auto e = envio();
    // Progress is reported once per note sent, and the total counts just the two authorised notes,
    // not the three linked to the remittance.
    e.progresso = [&](int, int total) { ++passos; EXPECT_EQ(total, 2); };
    ASSERT_TRUE(cob::remessa::EnviaXmlRemessa(*banco, 500, edoc(servidor.url()), e));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Arquivo XML enviado com sucesso.")});
    EXPECT_EQ(passos, 2);
    // Only the authorised notes, each once, ordered by number.
    EXPECT_EQ(chaves, (QStringList{QString::fromLatin1(kChave1), QString::fromLatin1(kChave2)}));
    // The login travels in the cookie the server reads (the fake server decodes it again).
    EXPECT_EQ(cookies.value(0), QStringLiteral("ManagerAPIWeb=cnpj=12345678000190&grupo=grupo 1&usuario=cobranca&senha=s&nha;=1;"));
    // Its values are URL-encoded, so a password with "&", ";" or "=" cannot break it.
    EXPECT_EQ(edoc(servidor.url()).cookie(),
              "ManagerAPIWeb=cnpj=12345678000190&grupo=grupo%201&usuario=cobranca&senha=s%26nha%3B%3D1;");

    // The join yields one row per attachment, so a single row proves both one notification and one
    // attached file.
    const auto n = banco->exec(QStringLiteral(
        "SELECT n.assunto, n.mensagem, n.destinatario, n.remetente, n.tabela, a.nome_arquivo, a.anexo "
        "FROM tulva.notificacao n JOIN tulva.notificacao_anexo a ON a.id_notificacao = n.id_notificacao WHERE n.chave = '500'"));
    ASSERT_EQ(n.rowCount(), 1);
    // The placeholders of the seeded text are filled in whatever their case: <CONTA_REMESSA>
    // becomes 5555 and <agencia_remessa> becomes 1234. <LISTA_ANEXO> becomes the name of the zip.
    EXPECT_EQ(n.value(0, 0).toString(), "Remessa da conta 5555");
    EXPECT_EQ(n.value(0, 1).toString(), "Segue XML_500.zip da agência 1234.");
    EXPECT_EQ(n.value(0, 2).toString(), "banco@banco.test");
    // The sender is the default one of the notification process that the account's text belongs
    // to.
    EXPECT_EQ(n.value(0, 3).toString(), "cobranca@frigorifico.test");
    EXPECT_EQ(n.value(0, 4).toString(), "TULVA_FIN.REMESSA");
    EXPECT_EQ(n.value(0, 5).toString(), "XML_500.zip");
    const auto entradas = platform::ReadZip(pasta.filePath(QStringLiteral("XML_500.zip")));
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_EQ(entradas[0].name, QString::fromLatin1(kChave1) + ".xml");
    EXPECT_EQ(entradas[0].content, QByteArray("<nfeProc>") + kChave1 + "</nfeProc>");
    // The attachment stored in the database must be as long as the archive left in the folder.
    EXPECT_EQ(n.value(0, 6).toByteArray().size(), QFileInfo(pasta.filePath(QStringLiteral("XML_500.zip"))).size());
    // Attachments go first because they refer to the notification. Rows left here would make the
    // failure test count a notification it did not queue.
    test::ExecutaScript(*banco, QStringLiteral("DELETE FROM tulva.notificacao_anexo;\nDELETE FROM tulva.notificacao"));
}

TEST_F(XmlRemessa, ServerErrorsAndSilenceStopTheSendingAndQueueNothing)
{
    test::FakeHttpServer recusa;
    recusa.get("/ManagerAPIWeb/nfe/xml", [](const httplib::Request&, httplib::Response& res) {
        // The refusal arrives as an ordinary successful HTTP reply, so it can only be recognised
        // by its text. Split at "|", it supplies the "404 Nota não encontrada" that ends the
        // expected message.
        res.set_content("EXCEPTION|404|Nota não encontrada", "text/plain");
    });
    recusa.start();
    // A server that takes the connection (the kernel's backlog does) and never answers.
    const int mudo = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed structure leaves the port at 0, which lets the kernel choose a free one;
    // getsockname below reads back which it was.
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    ASSERT_EQ(::bind(mudo, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    ASSERT_EQ(::listen(mudo, 8), 0);
    ASSERT_EQ(::getsockname(mudo, reinterpret_cast<sockaddr*>(&endereco), &tamanho), 0);
    struct Caso {
        QString endereco;
        QString inicio;
    };
    // The refusal's message is given in full, naming note 501 since the notes go in order and the
    // first failure stops the rest. For the silent server only the heading is compared.
    const Caso casos[] = {
        {recusa.url(), QStringLiteral("Problemas ao exportar XML!\rErro ao recuperar xml da nota: 501, Série: 1. Verifique se a "
                                      "mesma se encontra mesmo Autorizada e na base de dados do eDoc! Erro: 404 Nota não encontrada")},
        {QStringLiteral("http://127.0.0.1:%1").arg(ntohs(endereco.sin_port)), QStringLiteral("Problemas ao exportar XML!\r")},
    };
    auto banco = test::SessaoRemessa();
    for (const Caso& c : casos) {
        // A new ScriptedUi for each case makes the count of one message apply to that case alone.
        test::ScriptedUi ui;
        QElapsedTimer relogio;
        relogio.start();
        // A failed download is both shown to the user and thrown, so the caller learns of it too.
        EXPECT_THROW(cob::remessa::EnviaXmlRemessa(*banco, 500, edoc(c.endereco), envio()), platform::Error);
        EXPECT_LT(relogio.elapsed(), 5000);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages()[0].text.startsWith(c.inicio)) << ui.messages()[0].text.toStdString();
        // The password never shows in a message.
        EXPECT_FALSE(ui.messages()[0].text.contains(u"nha")) << ui.messages()[0].text.toStdString();
        EXPECT_EQ(notificacoes(*banco), 0);
        EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("XML_500.zip"))));
    }
    ::close(mudo);
}

TEST_F(XmlRemessa, AccountNotSetUpForMailingIsRefusedWithItsMessage)
{
    auto banco = test::SessaoRemessa();
    // The changes to the shared account stay inside this transaction, so the other tests still
    // find it set up for mailing.
    banco->begin();
    banco->execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET gerar_remessa_xml_nfe = NULL WHERE sequencial_conta_corrente = 100"));
    test::ScriptedUi ui;
    // Nothing is expected to listen on port 1, so a download attempt would end in an exception.
    // Getting false instead shows that the account is checked before the server is contacted.
    EXPECT_FALSE(cob::remessa::EnviaXmlRemessa(*banco, 500, edoc(QStringLiteral("http://127.0.0.1:1")), envio()));
    EXPECT_TRUE(ui.texts().value(0).startsWith(QStringLiteral("A conta corrente não está parametrizada para enviar e-mail!")));
    // Switches the sending back on so that the missing e-mail is the only obstacle left. The same
    // ScriptedUi keeps collecting, which is why this message is at index 1.
    banco->execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET gerar_remessa_xml_nfe = 1, email_notificacao = NULL "
                                  "WHERE sequencial_conta_corrente = 100"));
    EXPECT_FALSE(cob::remessa::EnviaXmlRemessa(*banco, 500, edoc(QStringLiteral("http://127.0.0.1:1")), envio()));
    EXPECT_EQ(ui.texts().value(1), "Não foi informado o e-mail do destinatário no cadastro de conta corrente! Por Favor Verifique!");
    banco->rollback();
}

TEST_F(XmlRemessa, RemittanceWithoutAuthorisedNotesSendsAnEmptyArchive)
{
    auto banco = test::SessaoRemessa();
    banco->begin();
    // Moves the instruction of title 502, whose note has situation 'P', to remittance 501. That
    // remittance then has a note, but none that may be sent.
    banco->execute(QStringLiteral("UPDATE tulva_fin.instrucao_titulo SET sequencial_remessa = 501 WHERE sequencial_instrucao_receber = 5021"));
    test::ScriptedUi ui;
    // Having nothing to send counts as success: the archive is written without entries, and the
    // unreachable server address does no harm because no note is requested.
    EXPECT_TRUE(cob::remessa::EnviaXmlRemessa(*banco, 501, edoc(QStringLiteral("http://127.0.0.1:1")), envio()));
    EXPECT_TRUE(platform::ReadZip(pasta.filePath(QStringLiteral("XML_501.zip"))).isEmpty());
    banco->rollback();
}

TEST(ParametrosEdoc, MissingSettingsAreNamedInOrder)
{
    auto banco = test::SessaoRemessa();
    banco->begin();
    test::CriaCadastrosRemessa(*banco);
    try {
        frame::CarregaParametrosEdoc(*banco, 1);
        FAIL();
    } catch (const platform::Error& e) {
        // Several settings are still missing here, but the error names just the first of them, the
        // host.
        EXPECT_STREQ(e.what(), "Atenção! Host não configurado!");
    }
    // Fills in everything up to the user and leaves out the password, so the password must be the
    // next setting named.
    banco->execute(QStringLiteral("INSERT INTO tulva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario) "
                                  "VALUES (1, 'edoc.local', '8080', 'g', 'u')"));
    EXPECT_THROW(
        try { frame::CarregaParametrosEdoc(*banco, 1); } catch (const platform::Error& e) {
            EXPECT_STREQ(e.what(), "Atenção! Senha não configurada!");
            // The text is checked in here and the error thrown on, because EXPECT_THROW would
            // otherwise see no exception and fail.
            throw;
        },
        platform::Error);
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_senha = 'x', edoc_delimitador = '|', edoc_https = 1"));
    const auto p = frame::CarregaParametrosEdoc(*banco, 1);
    EXPECT_EQ(p.endereco(), "https://edoc.local:8080");
    // The CNPJ was not among the settings inserted above; it is taken from the company's
    // registration data.
    EXPECT_EQ(p.cnpj, "12345678000190");
    banco->rollback();
}

} // namespace
