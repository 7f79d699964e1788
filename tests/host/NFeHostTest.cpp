// The road of one NF-e through the host program: tulva-host opens tulvafat's "Faturamento de
// Saída", whose "e-Doc" hands romaneio 9701 to the e-Doc console; its two notes are sent to the
// emission server's stand-in (9701 authorised, 9702 rejected and left in editing), then printed
// in PDF mode: the authorised one's PDF fetched, merged and spooled, the one in editing previewed
// on the conference DANFE.
#include "HostRun.h"
#include "NFeHost.h"
#include "TitulosHost.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Connection.h"
#include "platform/XmlSchema.h"
#include "support/Programas.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// Seed nfe_host's keys, made of their parts.
const QString kChave9701 = test::ChaveAcesso(QStringLiteral("50"), QStringLiteral("2603"), QStringLiteral("12345678000190"), QStringLiteral("55"),
                                            QStringLiteral("1"), QStringLiteral("9701"), QStringLiteral("1"), QStringLiteral("9701"));
const QString kChave9702 = test::ChaveAcesso(QStringLiteral("50"), QStringLiteral("2603"), QStringLiteral("12345678000190"), QStringLiteral("55"),
                                            QStringLiteral("1"), QStringLiteral("9702"), QStringLiteral("1"), QStringLiteral("9702"));

QString TextoPdf(const QString& pdf)
{
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!texto.waitForFinished(60000)) return {};
    return QString::fromUtf8(texto.readAllStandardOutput());
}

QStringList Operacoes(const host::ServicoEmissaoLocal& servidor)
{
    QStringList v;
    for (const auto& c : servidor.chamadas())
        if (c.caminho.startsWith(QStringLiteral("/ManagerAPIWeb/nfe/"))) v << c.caminho.mid(19);
    return v;
}

TEST(NFeHost, ARomaneiosNoteIsSentAuthorisedAndPrintedAsPdfThroughTheHost)
{
    auto banco = test::BancoComRomaneioNFe();
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 1, numero_protocolo = NULL, "
                                  "data_autorizacao = NULL, arquivo_nfe = NULL WHERE id_nota_fiscal IN (9701, 9702)"));
    const auto servidor = test::ServidorEmissaoEmpresa1(*banco);
    host::ServicoEmissaoLocal::Documento rejeitada;
    rejeitada.situacao = QStringLiteral("REJEITADA");
    rejeitada.cstat = QStringLiteral("225");
    rejeitada.motivo = QStringLiteral("Rejeicao: Falha no Schema XML");
    servidor->defineResultado(kChave9702, rejeitada);
    test::Programas programas; // the host inherits its opener and spooler

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=9701\n"
                                                              "click b_eDoc\n"
                                                              "wait F_eDoc\n"
                                                              "click btnEnvia\n"
                                                              "click b_SelecionarTodos\n"
                                                              "click btnImprime\n"
                                                              "answer Ok Documentos impressos na impressora padrão!\n"
                                                              "click btnPreview\n"
                                                              "wait F_Preview\n"
                                                              "close F_Preview\n"
                                                              "close F_eDoc\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    const platform::Result a = banco->exec(QStringLiteral(
        "SELECT situacao, numero_protocolo, to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), arquivo_nfe "
        "  FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal IN (9701, 9702) ORDER BY id_nota_fiscal"));
    const auto docs = servidor->documentos();
    const auto d9701 = std::find_if(docs.begin(), docs.end(), [](const auto& d) { return d.chave == kChave9701; });
    ASSERT_NE(d9701, docs.end()) << Operacoes(*servidor).join(u' ').toStdString();
    EXPECT_EQ(a.value(0, 0).toString(), QStringLiteral("A"));
    EXPECT_EQ(a.value(0, 1).toString(), d9701->protocolo);
    EXPECT_EQ(a.value(0, 2).toString(), d9701->dtAutorizacao);
    EXPECT_EQ(platform::schemaErrors(a.value(0, 3).toString(), QStringLiteral("nfe-PL_009_V4/procNFe_v4.00.xsd")).toStdString(), "");
    EXPECT_EQ(a.value(1, 0).toString(), QStringLiteral("D"));
    // The requests: one batch, its consult, the rejected note discarded, the XML of the
    // authorised one fetched, its PDF address asked for the print and the preview.
    const QStringList ops = Operacoes(*servidor);
    EXPECT_EQ(ops.count(QStringLiteral("envia")), 1) << ops.join(u' ').toStdString();
    EXPECT_EQ(ops.count(QStringLiteral("descarta")), 1) << ops.join(u' ').toStdString();
    EXPECT_EQ(ops.count(QStringLiteral("xml")), 1) << ops.join(u' ').toStdString();
    EXPECT_EQ(ops.count(QStringLiteral("imprime")), 2) << ops.join(u' ').toStdString();
    for (const auto& c : servidor->chamadas()) {
        if (c.caminho.startsWith(QStringLiteral("/ManagerAPIWeb/"))) { EXPECT_TRUE(c.loginAceito) << c.caminho.toStdString(); }
        if (c.caminho.endsWith(QStringLiteral("/imprime"))) {
            EXPECT_EQ(c.consulta, "ChaveNota=" + kChave9701.toLatin1() + "&url=1&ModoImpressao=PDF");
        }
    }
    // The printed file: the merged PDF of the authorised note, spooled.
    const QStringList impressos = programas.dados("imprime_arquivo", 1);
    ASSERT_EQ(impressos.size(), 1) << run.out.toStdString();
    EXPECT_TRUE(QFileInfo(impressos[0]).fileName().contains(QRegularExpression(QStringLiteral("^Danfe[0-9]{14}\\.pdf$"))));
    EXPECT_TRUE(TextoPdf(impressos[0]).contains(QStringLiteral("DANFE ") + kChave9701));
    // The preview: the authorised note's PDF opened, the note in editing on the conference DANFE.
    const QStringList abertos = programas.dados("abre_arquivo", 1);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(TextoPdf(abertos[0]).contains(QStringLiteral("DANFE ") + kChave9701));
}

} // namespace

// "Reenvia Email" of an authorised note on the romaneio tab through the host: the note's e-mail
// asked of the server once per billing address, then the romaneio's carrier told (weight and
// total with a decimal comma) and the customer's shipping-data file queued to each of its
// addresses with the file attached, as the notification queue holds them.
TEST(NFeHost, AResendOnTheRomaneioTabQueuesTheCarrierEmailAndTheShippingFile)
{
    auto banco = test::BancoComRomaneioNFe();
    test::SemeiaSeFaltar(*banco, "expedicao_host", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9711"));
    banco->execute(QStringLiteral("DELETE FROM tulva.notificacao_anexo WHERE id_notificacao IN "
                                  "(SELECT id_notificacao FROM tulva.notificacao WHERE chave = '9711')"));
    banco->execute(QStringLiteral("DELETE FROM tulva.notificacao WHERE chave = '9711'"));
    const QString chave = test::ChaveAcesso(QStringLiteral("50"), QStringLiteral("2603"), QStringLiteral("12345678000190"), QStringLiteral("55"),
                                            QStringLiteral("1"), QStringLiteral("9711"), QStringLiteral("1"), QStringLiteral("9711"));
    const auto servidor = test::ServidorEmissaoEmpresa1(*banco);

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QString::fromUtf8("wait F_Faturamento\n"
                                                                 "pick DBGrid1 Romaneio=9711\n"
                                                                 "click b_eDoc\n"
                                                                 "wait F_eDoc\n"
                                                                 "click b_SelecionarTodos\n"
                                                                 "click btnReenviaEmail\n"
                                                                 "answer Yes Deseja reenviar o email da nota Fiscal eletrônica?\n"
                                                                 "close F_eDoc\n"
                                                                 "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    QStringList pedidos;
    for (const auto& c : servidor->chamadas())
        if (c.caminho == QStringLiteral("/ManagerAPIWeb/nfe/email"))
            pedidos << c.campo(QStringLiteral("EmailDestinatario")) + u' ' + c.campo(QStringLiteral("ChaveNota"));
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("compras@cliente.com ") + chave, QStringLiteral("recebimento@cliente.com ") + chave}));

    const platform::Result n = banco->exec(QStringLiteral(
        "SELECT n.id_processo_notificacao, n.remetente, n.destinatario, n.assunto, n.mensagem, n.tipo, n.enviado, n.tabela, "
        "       n.codigo_empresa, a.nome_arquivo, a.anexo "
        "  FROM tulva.notificacao n LEFT JOIN tulva.notificacao_anexo a USING (id_notificacao) "
        " WHERE n.chave = '9711' ORDER BY n.id_processo_notificacao, n.destinatario"));
    ASSERT_EQ(n.rowCount(), 3) << run.out.toStdString();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(n.value(i, 5).toString(), QStringLiteral("E"));
        EXPECT_EQ(n.value(i, 6).toInt(), 0);
        EXPECT_EQ(n.value(i, 7).toString(), QStringLiteral("TULVA_NFE.NOTA_FISCAL"));
        EXPECT_EQ(n.value(i, 8).toInt(), 1);
    }
    // The carrier's e-mail, from its template, without an attachment.
    EXPECT_EQ(n.value(0, 0).toInt(), 3);
    EXPECT_EQ(n.value(0, 1).toString(), QStringLiteral("faturamento@empresa-um.com"));
    EXPECT_EQ(n.value(0, 2).toString(), QStringLiteral("coleta@transportadora.com"));
    EXPECT_EQ(n.value(0, 3).toString(), QStringLiteral("Romaneio 9711 - MSB2C34"));
    EXPECT_EQ(n.value(0, 4).toString(),
              QStringLiteral("TRANSPORTADORA 9711 LTDA:     Pedido: 9711\r\n     Nota: 9711\r\n     Data: 16/03/2026\r\n"
                             "     Chave de Acesso: ") + chave
                  + QStringLiteral("\r\n     Peso Bruto: 18,250 Kg \r\n     Valor Total: R$ 1234,50\r\n\r\n"));
    EXPECT_TRUE(n.isNull(0, 9));
    // The shipping-data file, one e-mail per billing address of the customer, its order's number
    // in the template, the file's bytes as the layout lays out the scanned box.
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(n.value(i, 0).toInt(), 7);
        EXPECT_EQ(n.value(i, 1).toString(), QStringLiteral("expedicao@empresa-um.com"));
        EXPECT_EQ(n.value(i, 3).toString(), QString::fromUtf8("Expedição do pedido 97110"));
        EXPECT_EQ(n.value(i, 4).toString(), QString::fromUtf8("Segue o arquivo da expedição do pedido 97110."));
        EXPECT_EQ(n.value(i, 9).toString(), QStringLiteral("EXPEDICAO_NF9711.txt"));
        EXPECT_EQ(n.value(i, 10).toByteArray(), QByteArray("000042;0018,250;KG\r\n"));
    }
    EXPECT_EQ(n.value(1, 2).toString(), QStringLiteral("compras@cliente.com"));
    EXPECT_EQ(n.value(2, 2).toString(), QStringLiteral("recebimento@cliente.com"));
}
