// The road of one NF-e through the host program: tulva-host opens tulvafat's "Faturamento de
// Saída", whose "e-Doc" hands romaneio 9701 to the e-Doc console; its two notes are sent to the
// emission server's stand-in (9701 authorised, 9702 rejected and left in editing), then printed
// in PDF mode: the authorised one's PDF fetched, merged and spooled, the one in editing previewed
// on the conference DANFE.
#include "HostRun.h"
#include "TitulosHost.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Connection.h"
#include "support/LeiauteXsd.h"
#include "support/Programas.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

const QString kChave9701 = QStringLiteral("50260312345678000190550010000097011000009701");
const QString kChave9702 = QStringLiteral("50260312345678000190550010000097021000009702");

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
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1")).toInt() == 0)
        test::Semeia(*banco, "empresa");
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9701")).toInt() == 0)
        test::Semeia(*banco, "nfe_host");
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 1, numero_protocolo = NULL, "
                                  "data_autorizacao = NULL, arquivo_nfe = NULL WHERE id_nota_fiscal IN (9701, 9702)"));
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"), QStringLiteral("faturamento"),
                                        QStringLiteral("senha-um")}};
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                   {{QStringLiteral("porta"), QString::number(servidor.porta())}});
    host::ServicoEmissaoLocal::Documento rejeitada;
    rejeitada.situacao = QStringLiteral("REJEITADA");
    rejeitada.cstat = QStringLiteral("225");
    rejeitada.motivo = QStringLiteral("Rejeicao: Falha no Schema XML");
    servidor.defineResultado(kChave9702, rejeitada);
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
    const auto docs = servidor.documentos();
    const auto d9701 = std::find_if(docs.begin(), docs.end(), [](const auto& d) { return d.chave == kChave9701; });
    ASSERT_NE(d9701, docs.end()) << Operacoes(servidor).join(u' ').toStdString();
    EXPECT_EQ(a.value(0, 0).toString(), QStringLiteral("A"));
    EXPECT_EQ(a.value(0, 1).toString(), d9701->protocolo);
    EXPECT_EQ(a.value(0, 2).toString(), d9701->dtAutorizacao);
    EXPECT_EQ(test::ErrosXsd(a.value(0, 3).toString(), QStringLiteral("nfe-PL_009_V4/procNFe_v4.00.xsd")).toStdString(), "");
    EXPECT_EQ(a.value(1, 0).toString(), QStringLiteral("D"));
    // The requests: one batch, its consult, the rejected note discarded, the XML of the
    // authorised one fetched, its PDF address asked for the print and the preview.
    const QStringList ops = Operacoes(servidor);
    EXPECT_EQ(ops.count(QStringLiteral("envia")), 1) << ops.join(u' ').toStdString();
    EXPECT_EQ(ops.count(QStringLiteral("descarta")), 1) << ops.join(u' ').toStdString();
    EXPECT_EQ(ops.count(QStringLiteral("xml")), 1) << ops.join(u' ').toStdString();
    EXPECT_EQ(ops.count(QStringLiteral("imprime")), 2) << ops.join(u' ').toStdString();
    for (const auto& c : servidor.chamadas()) {
        if (c.caminho.startsWith(QStringLiteral("/ManagerAPIWeb/"))) EXPECT_TRUE(c.loginAceito) << c.caminho.toStdString();
        if (c.caminho.endsWith(QStringLiteral("/imprime")))
            EXPECT_EQ(c.consulta, "ChaveNota=" + kChave9701.toLatin1() + "&url=1&ModoImpressao=PDF");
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
