// The console's print and preview of notes headless, on real PostgreSQL against the emission
// server's stand-in: server mode (the requests as recorded, the printer encoded), PDF mode (the
// files fetched, merged, spooled and read back with pdftotext), a download refused or failing
// while the others print, the cancelled stripe, and the conference DANFE read from its rows.
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/printing/ImpressaoEdoc.h"
#include "fiscal_docs/printing/RelatorioDanfeConferencia.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Programas.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using console::TF_eDoc;

namespace {

const QString kNaoImpressos = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");

console::ConfiguracaoEdoc Configuracao()
{
    console::ConfiguracaoEdoc c;
    c.tempoLimiteMs = 20000;
    return c;
}

QString Chave(int nota)
{
    return QStringLiteral("5026031234567800019055001%1%2%3").arg(nota, 9, 10, QChar(u'0')).arg(1).arg(nota, 9, 10, QChar(u'0'));
}

QString TextoPdf(const QString& pdf)
{
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!texto.waitForFinished(60000)) return {};
    return QString::fromUtf8(texto.readAllStandardOutput());
}

// Romaneio 71's notes: 7105, 7112, 7119 ... authorised (every seventh), the others in editing.
class ImpressaoEdoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "edoc_console"});
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        banco().execute(QStringLiteral(
            "UPDATE tulva_nfe.nota_fiscal SET chave_acesso = '5026031234567800019055001' || lpad(id_nota_fiscal::text, 9, '0') "
            "|| '1' || lpad(id_nota_fiscal::text, 9, '0') WHERE id_nota_fiscal BETWEEN 7101 AND 7151"));
        frame::GravaClausulaIn(banco(), 14, 71);
        janela = std::make_unique<TF_eDoc>(nullptr, Configuracao());
    }
    void TearDown() override
    {
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    static void marca(TF_eDoc& j, const QList<int>& notas)
    {
        platform::Query& q = *j.Q_Romaneio;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.field(QStringLiteral("SEL")).setValue(notas.contains(q.field(QStringLiteral("ID_NOTA_FISCAL")).asInteger()) ? 1 : 0);
            q.post();
        }
    }
    // The console opened on romaneio 71, the notes marked and `passo` run with the print run.
    void noConsole(const QList<int>& notas, const std::function<void(TF_eDoc&, printing::ImpressaoEdoc&)>& passo)
    {
        ui.onModal([&](QDialog& d) {
            auto& j = static_cast<TF_eDoc&>(d);
            marca(j, notas);
            printing::ImpressaoEdoc impressao(j);
            passo(j, impressao);
            return int(QDialog::Accepted);
        });
        janela->gerenciarRomaneio();
        ASSERT_EQ(ui.modalRuns(), 1);
    }
    QList<host::ServicoEmissaoLocal::Chamada> imprime() const
    {
        QList<host::ServicoEmissaoLocal::Chamada> v;
        for (const auto& c : servidor.chamadas())
            if (c.caminho == u"/ManagerAPIWeb/nfe/imprime") v << c;
        return v;
    }
    QList<int> chave5()
    {
        QList<int> v;
        const auto r = banco().exec(QStringLiteral("SELECT numero FROM tulva.clausula_in WHERE chave = 5 ORDER BY numero"));
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toInt();
        return v;
    }
    QString log() const { return janela->MemoProgresso->toPlainText(); }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    test::Programas programas;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                        QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
    std::unique_ptr<TF_eDoc> janela;
};

} // namespace

TEST_F(ImpressaoEdoc, AnEmptySelectionWarnsOnceAndSendsNothing)
{
    noConsole({}, [](TF_eDoc&, printing::ImpressaoEdoc& i) { i.imprimeFacade(); });
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Nenhum Documento Selecionado para ser Impresso!")});
    EXPECT_TRUE(imprime().isEmpty());
}

TEST_F(ImpressaoEdoc, ServerModePrintsTheAuthorisedOnTheChosenPrinterAndListsTheRest)
{
    bool habilitado = false;
    noConsole({7105, 7106, 7112}, [&](TF_eDoc& j, printing::ImpressaoEdoc& i) {
        j.CheckUtilizaImpressaoEdoc->setChecked(true);
        j.ComboBoxImpressoras->addItems({QStringLiteral("Impressora Padrão eDoc"), QStringLiteral("HP Expedição & Cia")});
        j.ComboBoxImpressoras->setCurrentIndex(1);
        i.imprimeFacade();
        habilitado = j.btnImprime->isEnabled();
    });
    const auto chamadas = imprime();
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas[0].campo(QStringLiteral("ChaveNota")), Chave(7105));
    EXPECT_EQ(chamadas[1].campo(QStringLiteral("ChaveNota")), Chave(7112));
    EXPECT_EQ(chamadas[0].campo(QStringLiteral("Impressora")), QStringLiteral("HP Expedição & Cia"));
    // Encoded once: the blank, the accents and "&" never split or double the query.
    EXPECT_EQ(chamadas[0].consulta,
              "ChaveNota=" + Chave(7105).toLatin1() + "&Impressora=HP%20Expedi%C3%A7%C3%A3o%20%26%20Cia"
              "&ModoImpressao=Impressora&quantidade=1&Url=0");
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Os Documentos 7106") + kNaoImpressos + u'\r'
                                      + QStringLiteral("OS outros Documentos Selecionados foram impressos!")});
    EXPECT_TRUE(habilitado);
}

TEST_F(ImpressaoEdoc, ACancelledLastNotePrintsTheConferenceDanfeStripedCancelled)
{
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 7106"));
    noConsole({7105, 7106}, [](TF_eDoc&, printing::ImpressaoEdoc& i) { i.imprimeFacade(); });
    ASSERT_EQ(imprime().size(), 1); // the cancelled note never goes to the server
    EXPECT_EQ(chave5(), QList<int>{7106});
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Documentos impressos na impressora padrão!")});
    const QStringList impressos = programas.dados("imprime_arquivo", 1);
    ASSERT_EQ(impressos.size(), 1);
    const QString texto = TextoPdf(impressos[0]);
    EXPECT_TRUE(texto.contains(QStringLiteral("Cancelado"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Conferência")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente 7106")));
}

TEST_F(ImpressaoEdoc, PdfModeFetchesMergesAndSpoolsAndLogsAFailedDownloadWhileTheOthersPrint)
{
    banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET imprime_documento_pdf = 1 WHERE codigo_empresa = 1"));
    servidor.substitui(QStringLiteral("/pdf/") + Chave(7112) + QStringLiteral(".pdf"), {500, "falhou"});
    QStringList baixados;
    noConsole({7105, 7106, 7112, 7119}, [&](TF_eDoc&, printing::ImpressaoEdoc& i) {
        i.imprimeFacade();
        baixados = i.arquivosBaixados();
    });
    // Three PDF addresses asked, in the PDF form; the note in editing went to the conference key.
    const auto chamadas = imprime();
    ASSERT_EQ(chamadas.size(), 3);
    EXPECT_EQ(chamadas[0].consulta, "ChaveNota=" + Chave(7105).toLatin1() + "&url=1&ModoImpressao=PDF");
    EXPECT_EQ(chave5(), QList<int>{7106});
    EXPECT_TRUE(log().contains(QStringLiteral("Falha no download da NF-e 7112"))) << log().toStdString();
    ASSERT_EQ(baixados.size(), 2);
    EXPECT_TRUE(baixados[0].endsWith(u'/' + Chave(7105) + QStringLiteral(".pdf")));
    const QStringList impressos = programas.dados("imprime_arquivo", 1);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_TRUE(QFileInfo(impressos[0]).fileName().contains(QRegularExpression(QStringLiteral("^Danfe[0-9]{14}\\.pdf$"))));
    const QString texto = TextoPdf(impressos[0]);
    EXPECT_TRUE(texto.contains(QStringLiteral("DANFE ") + Chave(7105)));
    EXPECT_TRUE(texto.contains(QStringLiteral("DANFE ") + Chave(7119)));
    EXPECT_FALSE(texto.contains(Chave(7112)));
    EXPECT_LT(texto.indexOf(Chave(7105)), texto.indexOf(Chave(7119))); // in selection order
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Documentos impressos na impressora padrão!")});
}

TEST_F(ImpressaoEdoc, AnAddressOnAnotherHostIsRefusedAndLogged)
{
    banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET imprime_documento_pdf = 1 WHERE codigo_empresa = 1"));
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/imprime"), {200, "http://10.255.0.1:9/danfe.pdf"});
    QStringList baixados;
    noConsole({7105}, [&](TF_eDoc&, printing::ImpressaoEdoc& i) {
        i.imprimeFacade();
        baixados = i.arquivosBaixados();
    });
    EXPECT_TRUE(baixados.isEmpty());
    EXPECT_TRUE(log().contains(QStringLiteral("Falha no download da NF-e 7105: o endereço do PDF não é do servidor")))
        << log().toStdString();
    EXPECT_TRUE(programas.dados("imprime_arquivo", 0).isEmpty());
    // Nothing printed in PDF mode: the warning with the empty skipped list.
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Os Documentos ") + kNaoImpressos});
}

TEST_F(ImpressaoEdoc, PreviewOpensTheMergedFileAndShowsTheRestOnTheConference)
{
    std::optional<bool> cancelada;
    noConsole({7105, 7106}, [&](TF_eDoc&, printing::ImpressaoEdoc& i) {
        i.conferenciaDanfe = [&](bool c, bool naImpressora) {
            EXPECT_FALSE(naImpressora);
            cancelada = c;
            return true;
        };
        i.previewFacade();
    });
    const QStringList abertos = programas.dados("abre_arquivo", 1);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(TextoPdf(abertos[0]).contains(Chave(7105)));
    EXPECT_TRUE(log().contains(QStringLiteral("Realizando download da NF-e 7105 ...")));
    EXPECT_TRUE(log().contains(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ...")));
    EXPECT_EQ(chave5(), QList<int>{7106});
    ASSERT_TRUE(cancelada.has_value());
    EXPECT_FALSE(*cancelada);
}

TEST_F(ImpressaoEdoc, PreviewOfACancelledNoteIsRefusedWithoutTheLocalCopy)
{
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 7106"));
    banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET nfe_tarja_cancelada = 0 WHERE codigo_empresa = 1"));
    bool mostrada = false;
    noConsole({7106}, [&](TF_eDoc&, printing::ImpressaoEdoc& i) {
        i.conferenciaDanfe = [&](bool, bool) { return mostrada = true; };
        i.previewFacade();
    });
    EXPECT_FALSE(mostrada);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!")});
}

TEST_F(ImpressaoEdoc, ConferenceDanfeReadsItsRowsOnce)
{
    banco().execute(QStringLiteral(R"(
        UPDATE tulva_nfe.nota_fiscal SET valor_icms = 180, valor_fcp = 20, base_icms = 1000, forma_pagamento = 1,
               modalidade_frete = 9, informacoes_complementares = 'Pedido 106'
         WHERE id_nota_fiscal = 7106)"));
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao, unidade,
                                                quantidade, valor_unitario, valor_total, tipo_devolucao, tag_icms,
                                                base_icms, aliquota_icms, valor_icms, aliquota_fcp, valor_fcp)
        VALUES (1, 7106, 1, 'P-1', 'Picanha', 'KG', 12.5, 40, 500, NULL, '00', 500, 18, 90, 2, 10),
               (2, 7106, 2, 'P-2', 'Alcatra devolvida', 'KG', 3, 30, 90, 'V', '00', 90, 18, 16.2, 2, 1.8))"));
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_nfe.nota_fiscal_parcela (id_nota_fiscal, numero, vencimento, valor)
        VALUES (7106, 1, '2026-04-15', 300), (7106, 2, '2026-05-15', 0), (7106, 3, '2026-06-15', 290))"));
    frame::GravaClausulaInNumeros(banco(), 5, {7106, 7113});
    printing::RelatorioDanfeConferencia relatorio(banco());
    EXPECT_EQ(relatorio.notas(), 2);
    const platform::RenderedReport paginas = relatorio.render(QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
    ASSERT_EQ(paginas.pageCount(), 2);
    const QString p1 = paginas.pageTexts(0).join(u'|');
    EXPECT_TRUE(p1.contains(QStringLiteral("Documento|para|Conferência")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Cliente 7106")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Fatura|1  15/04/2026  300,00   3  15/06/2026  290,00|"))) << p1.toStdString();
    EXPECT_FALSE(p1.contains(QStringLiteral("15/05/2026")));
    // Items: the returned one with quantity 0; ICMS value and rate without the FCP share.
    EXPECT_TRUE(p1.contains(QStringLiteral("Picanha||00||KG|12,5000|40,0000|500,00|500,00|80,00|16,00"))) << p1.toStdString();
    EXPECT_TRUE(p1.contains(QStringLiteral("Alcatra devolvida||00||KG|0,0000|30,0000|90,00|90,00|14,40|16,00")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Valor ICMS: 160,00")));
    EXPECT_TRUE(p1.contains(QStringLiteral("PAGAMENTO A PRAZO")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Frete: 9-Sem Frete")));

    // The first page as docs/edoc/ shows it.
    if (const QString pasta = qEnvironmentVariable("TULVA_SCREENSHOT_DIR"); !pasta.isEmpty()) {
        const QSizeF mm = paginas.pageSizeMm(0);
        QImage imagem(QSize(int(mm.width() / 25.4 * 110), int(mm.height() / 25.4 * 110)), QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter pintor(&imagem);
        paginas.paintPage(0, pintor, QRectF(QPointF(0, 0), QSizeF(imagem.size())));
        pintor.end();
        imagem.save(QDir(pasta).filePath(QStringLiteral("danfe-conferencia.png")));
    }

    relatorio.defineTarja(printing::Tarja(true));
    const QString pdf = QDir::temp().filePath(QStringLiteral("danfe-conferencia-%1.pdf").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(relatorio.exportPdf(pdf));
    const QString texto = TextoPdf(pdf);
    QFile::remove(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Cancelado")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Picanha")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente 7113")));
}

TEST_F(ImpressaoEdoc, ThePrintPanelsCancellationsReachTheCancellationRunWithTheirPrintFlag)
{
    QList<int> pedidos;
    int verificacoes = 0;
    bool habilitadoDurante = true, habilitadoDepois = false, grupoVisivel = false;
    QString logDaFalha;
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        printing::InstalaImpressao(j);
        j.verificaSelecaoCancelamento = [&] { ++verificacoes; };
        j.gerenciaCancelamento = [&](int pImprime) {
            pedidos << pImprime;
            habilitadoDurante = j.BtnCancelaIntegral->isEnabled() || j.btnDocumentosPy->isEnabled();
            if (pImprime == 1) throw platform::Error(QStringLiteral("Falha no cancelamento"));
            return true;
        };
        ui.answer(QMessageBox::Yes);
        j.BtnCancelaIntegral->click();
        grupoVisivel = j.GroupBoxCancelamento->isVisible();
        ui.answer(QMessageBox::No);   // refused: the run is not reached
        j.BtnCancelaIntegral->click();
        ui.answer(QMessageBox::Yes);
        j.cancelarImpressao(1);
        logDaFalha = j.MemoProgresso->toPlainText();
        habilitadoDepois = j.BtnCancelaIntegral->isEnabled() && j.btnDocumentosPy->isEnabled() && j.btnComprovantePy->isEnabled();
        return int(QDialog::Accepted);
    });
    janela->gerenciarNFe(901);
    ASSERT_EQ(ui.modalRuns(), 1);
    EXPECT_EQ(pedidos, (QList<int>{0, 1}));
    EXPECT_EQ(verificacoes, 3);
    EXPECT_EQ(ui.texts().count(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?")), 3);
    EXPECT_FALSE(habilitadoDurante);
    EXPECT_TRUE(grupoVisivel);
    EXPECT_TRUE(logDaFalha.contains(QStringLiteral("Falha no cancelamento")));
    EXPECT_TRUE(habilitadoDepois);
}
