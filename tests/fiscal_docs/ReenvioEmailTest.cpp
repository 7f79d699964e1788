// The NF-e e-mail re-send against the stand-in: one request per billing address carrying only
// its own, the missing-address line, and a server error ending only that note's requests.
#include "fiscal_docs/text/ReenvioEmail.h"

#include "EmissaoSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "support/ScriptedUi.h"

#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;

namespace {

// The group, user and password must equal those that SetUp stores in parametros. The first test
// checks loginAceito on each request, so changing one side alone makes it fail.
const host::ServicoEmissaoLocal::Login kLogin{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                              QStringLiteral("faturamento"), QStringLiteral("senha")};

// This fixture calls the re-send directly on a client, without the console form. SetUp opens a
// session inside a transaction, points company 1 at the local server, seeds three notes with their
// recipients and connects the client's progress to log; TearDown rolls the whole seed back.
class ReenvioEmail : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoEmpresaEmTransacao();
        // The port is asked from the server, which as a member already exists when SetUp runs, so
        // no fixed port number is needed.
        banco->execute(QStringLiteral("INSERT INTO tulva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, "
                                      "edoc_usuario, edoc_senha, edoc_delimitador) "
                                      "VALUES (1, '127.0.0.1', :porta, 'grupo 1', 'faturamento', 'senha', '|')"),
                       {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        banco->execute(QStringLiteral("INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (96001, 'C1'), (96002, 'C2'), (96003, 'C3')"));
        // The three recipients cover the cases: 96001 has three billing addresses and one of
        // another kind, 96002 has one, and 96003 has only an address of another kind.
        banco->execute(QStringLiteral("INSERT INTO tulva_ven.entidade_email (id_entidade, email, tipo_mail) VALUES "
                                      "(96001, 'a@c1.com', 'FA'), (96001, 'b@c1.com', 'FA'), (96001, 'c@c1.com', 'FA'), "
                                      "(96001, 'x@c1.com', 'CO'), (96002, 'a@c2.com', 'FA'), (96003, 'x@c3.com', 'CO')"));
        banco->execute(QStringLiteral("INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, "
                                      "chave_acesso, nome_dest, id_entidade_dest) VALUES "
                                      "(96101, 1, 601, 'K601', 'CLIENTE UM', 96001), (96102, 1, 602, 'K602', 'CLIENTE DOIS', 96002), "
                                      "(96103, 1, 603, 'K603', 'CLIENTE TRES', 96003)"));
        dono = std::make_unique<console::ClienteEdoc>(*banco, QStringLiteral("e-Doc"));
        // The parameters must be inserted before this call. A failed ASSERT in SetUp keeps the
        // test body from running, while TearDown still rolls back.
        ASSERT_TRUE(dono->setarParametrosEDoc(1));
        dono->setProgresso(&log);
    }
    void TearDown() override { banco->rollback(); }

    std::unique_ptr<platform::Connection> banco;
    host::ServicoEmissaoLocal servidor{kLogin};
    test::ScriptedUi ui;
    std::unique_ptr<console::ClienteEdoc> dono;
    QTextEdit log;
};

} // namespace

TEST_F(ReenvioEmail, OneRequestPerBillingAddressAndTheMissingAddressLine)
{
    // The note without a billing address goes first, which shows that its log line does not stop
    // the notes after it.
    text::gerenciaReenvioemails(*dono, *banco, {96103, 96101, 96102});
    const auto chamadas = servidor.chamadas();
    QStringList enderecos;
    for (const auto& c : chamadas) {
        EXPECT_EQ(c.caminho, QStringLiteral("/ManagerAPIWeb/nfe/email"));
        EXPECT_TRUE(c.loginAceito);
        enderecos << c.campo(QStringLiteral("EmailDestinatario")) + QLatin1Char(' ') + c.campo(QStringLiteral("ChaveNota"));
    }
    // Three requests for 601, one for 602 and none for 603, in the order the notes were passed.
    // The CO address of 96001 must not appear.
    EXPECT_EQ(enderecos, (QStringList{QStringLiteral("a@c1.com K601"), QStringLiteral("b@c1.com K601"),
                                      QStringLiteral("c@c1.com K601"), QStringLiteral("a@c2.com K602")}));
    ASSERT_FALSE(chamadas.isEmpty());
    // The subject carries the document number 601, not the id 96101 that was passed in, so the
    // note's row has to be read first.
    EXPECT_EQ(chamadas[0].campo(QStringLiteral("Assunto")), QString::fromUtf8("NOTA FISCAL ELETRÔNICA : 601"));
    EXPECT_EQ(chamadas[0].campo(QStringLiteral("AnexaPDF")), QStringLiteral("1"));
    EXPECT_TRUE(log.toPlainText().contains(QString::fromUtf8("Não  existe email cadastrado para destinatário: CLIENTE TRES, nota :603")))
        << log.toPlainText().toStdString();
}

TEST_F(ReenvioEmail, AServerErrorEndsThatNotesRequestsOnly)
{
    // The 500 reply applies to the path and so to the requests of both notes. They are still
    // recorded, which lets the test count the attempts.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/email"), {500, "falhou", 0});
    text::gerenciaReenvioemails(*dono, *banco, {96101, 96102});
    const auto chamadas = servidor.chamadas();
    // A fatal check, because the lines below index both entries.
    ASSERT_EQ(chamadas.size(), 2); // the first address of each note, the other two of 601 skipped
    EXPECT_EQ(chamadas[0].campo(QStringLiteral("EmailDestinatario")), QStringLiteral("a@c1.com"));
    EXPECT_EQ(chamadas[1].campo(QStringLiteral("EmailDestinatario")), QStringLiteral("a@c2.com"));
}
