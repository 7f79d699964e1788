// The MDF-e e-mail re-send against the stand-in: the distinct billing addresses of a manifest's
// CT-e, notes, other documents and emitter, a request each with only its own address; a manifest
// without an address sends and logs nothing; a server error ends that manifest only.
#include "fiscal_docs/text/ReenvioEmailMDFe.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Abort.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Manifest 96301 (number 31) carries CT-e 96301 (recipient 96301: two billing addresses and one of
// another kind), note 96301 (recipient 96302), a paper document for 96303 (no billing address)
// and is emitted by 96302 (its address again); manifest 96302 (number 32) carries only a note
// whose recipient has no billing address.
class ReenvioEmailMDFe : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco->execute(QStringLiteral("BEGIN"));
        test::Semeia(*banco, "empresa");
        banco->execute(U("INSERT INTO tulva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
                         "edoc_senha, edoc_delimitador) VALUES (1, '127.0.0.1', :porta, 'grupo 1', 'faturamento', 'senha', '|')"),
                       {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        for (const char* sql : {
                 "INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (96301, 'D1'), (96302, 'D2'), (96303, 'D3'), (96304, 'D4')",
                 "INSERT INTO tulva_ven.entidade_email (id_entidade, email, tipo_mail) VALUES "
                 "(96301, 'b@d1.com', 'FA'), (96301, 'a@d1.com', 'FA'), (96301, 'x@d1.com', 'CO'), (96302, 'a@d2.com', 'FA'), "
                 "(96303, 'x@d3.com', 'CO'), (96304, 'x@d4.com', 'CO')",
                 "INSERT INTO tulva_fis.cte (id_cte, codigo_empresa, situacao, id_entidade_dest) VALUES (96301, 1, 'A', 96301)",
                 "INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, id_entidade_dest) VALUES (96301, 1, 96302), "
                 "(96302, 1, 96304)",
                 "INSERT INTO tulva_fis.mdfe (id_mdfe, codigo_empresa, situacao, numero_mdfe, chave_acesso, id_entidade_emit) VALUES "
                 "(96301, 1, 'C', 31, 'M31', 96302), (96302, 1, 'A', 32, 'M32', NULL)",
                 "INSERT INTO tulva_fis.mdfe_documento (id_mdfe, id_nota_fiscal, id_cte, destinatario_id_entidade) VALUES "
                 "(96301, NULL, 96301, NULL), (96301, 96301, 0, NULL), (96301, 0, 0, 96303), (96302, 96302, NULL, NULL)",
             })
            banco->execute(U(sql));
        cliente = std::make_unique<console::ClienteEdoc>(*banco, QStringLiteral("e-Doc"));
        ASSERT_TRUE(cliente->setarParametrosEDoc(1));
        cliente->setProgresso(&log);
    }
    void TearDown() override { banco->execute(QStringLiteral("ROLLBACK")); }
    QStringList pedidos() const
    {
        QStringList v;
        for (const auto& c : servidor.chamadas()) {
            EXPECT_EQ(c.caminho, QStringLiteral("/ManagerAPIWeb/mdfe/email"));
            EXPECT_TRUE(c.loginAceito);
            v << c.campo(QStringLiteral("EmailDestinatario")) + u' ' + c.campo(QStringLiteral("ChaveNota"));
        }
        return v;
    }

    test::BibliotecaConectada biblioteca;
    platform::Connection* banco = &biblioteca.banco();
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"), QStringLiteral("faturamento"),
                                        QStringLiteral("senha")}};
    test::ScriptedUi ui;
    std::unique_ptr<console::ClienteEdoc> cliente;
    QTextEdit log;
};

} // namespace

TEST_F(ReenvioEmailMDFe, EachDistinctBillingAddressOfTheManifestsPartiesGetsItsOwnRequest)
{
    text::gerenciaReenvioEmailsMDFe(*cliente, *banco, {96302, 96301});
    EXPECT_EQ(pedidos(), (QStringList{U("a@d1.com M31"), U("a@d2.com M31"), U("b@d1.com M31")})) << log.toPlainText().toStdString();
    const auto chamadas = servidor.chamadas();
    ASSERT_FALSE(chamadas.isEmpty());
    EXPECT_EQ(chamadas[0].campo(QStringLiteral("Assunto")), U("Envio de Manifesto Eletrônico de Documentos Fiscais"));
    EXPECT_EQ(chamadas[0].campo(QStringLiteral("Texto")), U("Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"));
    EXPECT_EQ(chamadas[0].campo(QStringLiteral("AnexaPDF")), U("1"));
    const QString texto = log.toPlainText();
    EXPECT_TRUE(texto.contains(U("! MDFe: 31 ! Destinatário :b@d1.com"))) << texto.toStdString();
    // Manifest 32 has nobody to write to: its two steps, and no line of its own.
    EXPECT_FALSE(texto.contains(U("32"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(U("Não existe"))) << texto.toStdString();
}

TEST_F(ReenvioEmailMDFe, AServerErrorEndsThatManifestsRequestsOnly)
{
    banco->execute(U("UPDATE tulva_nfe.nota_fiscal SET id_entidade_dest = 96301 WHERE id_nota_fiscal = 96302"));
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/mdfe/email"), {500, "falhou", 0});
    text::gerenciaReenvioEmailsMDFe(*cliente, *banco, {96301, 96302});
    EXPECT_EQ(pedidos(), (QStringList{U("a@d1.com M31"), U("a@d1.com M32")}));
}

// The MDF-e tab's "Reenvia Email": a manifest outside A and C refuses the selection with its
// warning; a cancelled one may go, after the question, with the buttons back at the end.
TEST_F(ReenvioEmailMDFe, TheConsolesResendChecksAsksAndSends)
{
    banco->execute(U("UPDATE tulva_fis.mdfe SET situacao = 'D' WHERE id_mdfe = 96302"));
    console::TF_eDoc janela(nullptr);
    ASSERT_TRUE(janela.cliente().setarParametrosEDoc(1));
    const QList<text::ManifestoSelecionado> selecao{{96301, U("31"), U("C")}, {96302, U("32"), U("D")}};
    EXPECT_THROW(text::reenviarEmailMDFe(janela, *banco, selecao), platform::Abort);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, U("Para a(s) mdfe(s) 32 selecionada(s) não é permitido envio de email! Somente é permitido "
                                       "enviar e-mail de MDFes Autorizadas ou Canceladas! "));
    EXPECT_THROW(text::reenviarEmailMDFe(janela, *banco, {}), platform::Abort);
    EXPECT_EQ(ui.messages().value(1).text, U("Atenção! Selecione uma MDFe para prosseguir! "));
    ui.answer(QMessageBox::No);
    text::reenviarEmailMDFe(janela, *banco, {selecao[0]});
    EXPECT_TRUE(servidor.chamadas().isEmpty()) << "declined";
    ui.answer(QMessageBox::Yes);
    text::reenviarEmailMDFe(janela, *banco, {selecao[0]});
    EXPECT_EQ(ui.messages().value(3).text, U("Deseja reenviar o email da MDFe?"));
    EXPECT_EQ(pedidos().size(), 3);
    EXPECT_TRUE(janela.btnReenviaEmail->isEnabled());
    EXPECT_TRUE(janela.MemoProgresso->toPlainText().contains(U("! MDFe: 31 ! Destinatário :a@d1.com")));
}
