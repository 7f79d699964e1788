// The console's print and preview of notes headless, on real PostgreSQL against the emission
// server's stand-in: server mode (the requests as recorded, the printer encoded), PDF mode (the
// files fetched, merged, spooled and read back with pdftotext), a download refused or failing
// while the others print, the cancelled stripe, and the conference DANFE read from its rows.
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/printing/ImpressaoEdoc.h"
#include "fiscal_docs/printing/RelatorioDacteConferencia.h"
#include "fiscal_docs/printing/RelatorioDanfeConferencia.h"
#include "fiscal_docs/printing/RelatorioNFSeConferencia.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Programas.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QBuffer>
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

// Drives the console's print and preview code from a scripted modal dialog and checks what comes
// out at the other end. The base fixture opens a transaction, seeds the rows, points company 1 at
// a local emission service and builds the window; noConsole then opens the console, marks notes
// and runs a step. Results are read from the requests the service recorded, the files handed to
// the print and open programs, the message texts, the log, and the clausula_in keys that feed the
// conference reports. The report tests fill those keys themselves and render directly. A derived
// fixture adds CT-e and MDF-e rows to the same transaction.
const QString kNaoImpressos = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");

console::ConfiguracaoEdoc Configuracao()
{
    console::ConfiguracaoEdoc c;
    // Twenty seconds, in milliseconds; the other settings keep their defaults.
    c.tempoLimiteMs = 20000;
    return c;
}

// Company 1's key of a note of romaneio 71: series 1, its number, the number as its code.
QString Chave(int nota)
{
    // The same function seeds the rows and states the expected values, so a test compares whole
    // keys, check digit included, without spelling them out.
    return test::ChaveAcesso(QStringLiteral("50"), QStringLiteral("2603"), QStringLiteral("12345678000190"),
                             QStringLiteral("55"), QStringLiteral("1"), QString::number(nota), QStringLiteral("1"),
                             QString::number(nota));
}

// Returns the text of a PDF as pdftotext writes it to standard output ("-"), with -layout keeping
// the placement on the page. The result is empty when the program does not start or runs past 60
// seconds. An empty text satisfies every "does not contain" check, so a caller should pair such a
// check with a text that must be present.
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
        // Opened before anything is written, so that the ROLLBACK in TearDown takes back the
        // seeds, the parameters and whatever the code under test changed on this connection.
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "edoc_console"});
        // The local service chooses its port at run time, so the port is written into company 1's
        // parameters, from where the console's requests find it.
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        QStringList chaves;
        // Collects one (id, key) pair for each of the 51 notes 7101 to 7151, so that a single
        // UPDATE joined to the VALUES list sets their keys. An id without a note simply matches
        // nothing.
        for (int n = 7101; n <= 7151; ++n) chaves << QStringLiteral("(%1, '%2')").arg(n).arg(Chave(n));
        banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal nf SET chave_acesso = c.chave FROM (VALUES ")
                        + chaves.join(u',') + QStringLiteral(") c(id, chave) WHERE nf.id_nota_fiscal = c.id"));
        // Key 14 carries the romaneio that noConsole opens, so it has to be written before
        // gerenciarRomaneio runs.
        frame::GravaClausulaIn(banco(), 14, 71);
        janela = std::make_unique<TF_eDoc>(nullptr, Configuracao());
    }
    // The window goes first, so its queries are gone before the transaction whose rows they read
    // is rolled back.
    void TearDown() override
    {
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    // The seeded rows are never committed and are therefore visible on this connection alone; a
    // report or helper given another connection would not find them.
    platform::Connection& banco() { return biblioteca.banco(); }

    // Sets SEL on every row, to 1 for the listed notes and to 0 for the others, because the
    // console opens with marks of its own (notes in editing start marked). An empty list thus
    // clears the whole selection. The query is left past its last row.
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
        // The handler has to be registered before gerenciarRomaneio, which runs the dialog and
        // returns only after the handler has supplied its result. The cast below holds because the
        // dialog opened here is the console itself.
        ui.onModal([&](QDialog& d) {
            auto& j = static_cast<TF_eDoc&>(d);
            marca(j, notas);
            // Lives for this step only; a test that needs the downloaded files or a button's state
            // copies them out inside the step.
            printing::ImpressaoEdoc impressao(j);
            passo(j, impressao);
            return int(QDialog::Accepted);
        });
        janela->gerenciarRomaneio();
        // Proves that the step ran at all; otherwise a test expecting no requests would pass
        // without having done anything. Being an ASSERT in a helper, it leaves the helper and not
        // the calling test.
        ASSERT_EQ(ui.modalRuns(), 1);
    }
    // The recorded print requests for notes, in the order they arrived. Filtering by path keeps
    // the PDF downloads, which go to the same service, out of the counts.
    QList<host::ServicoEmissaoLocal::Chamada> imprime() const
    {
        QList<host::ServicoEmissaoLocal::Chamada> v;
        for (const auto& c : servidor.chamadas())
            if (c.caminho == u"/ManagerAPIWeb/nfe/imprime") v << c;
        return v;
    }
    // The notes under key 5, the key the conference reports read. Sorted by number, so the
    // expected lists do not depend on the order of insertion.
    QList<int> chave5()
    {
        QList<int> v;
        const auto r = banco().exec(QStringLiteral("SELECT numero FROM tulva.clausula_in WHERE chave = 5 ORDER BY numero"));
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toInt();
        return v;
    }
    QString log() const { return janela->MemoProgresso->toPlainText(); }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // window goes before the service, the scripted interface and the connection it uses.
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
    // The empty list makes marca clear even the notes the console marks by default.
    noConsole({}, [](TF_eDoc&, printing::ImpressaoEdoc& i) { i.imprimeFacade(); });
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Nenhum Documento Selecionado para ser Impresso!")});
    EXPECT_TRUE(imprime().isEmpty());
}

TEST_F(ImpressaoEdoc, ServerModePrintsTheAuthorisedOnTheChosenPrinterAndListsTheRest)
{
    // Starts at the value that fails the test, so the check at the end also proves that the step
    // got as far as reading the button.
    bool habilitado = false;
    // 7105 and 7112 are authorised and 7106 is in editing, so two requests and one skipped number
    // are expected.
    noConsole({7105, 7106, 7112}, [&](TF_eDoc& j, printing::ImpressaoEdoc& i) {
        j.CheckUtilizaImpressaoEdoc->setChecked(true);
        j.ComboBoxImpressoras->addItems({QStringLiteral("Impressora Padrão eDoc"), QStringLiteral("HP Expedição & Cia")});
        // Index 1 picks the named printer; index 0 is the entry for the service's default one.
        j.ComboBoxImpressoras->setCurrentIndex(1);
        i.imprimeFacade();
        habilitado = j.btnImprime->isEnabled();
    });
    const auto chamadas = imprime();
    // Fatal, because the next lines index the list.
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas[0].campo(QStringLiteral("ChaveNota")), Chave(7105));
    EXPECT_EQ(chamadas[1].campo(QStringLiteral("ChaveNota")), Chave(7112));
    // campo gives the decoded value while consulta below holds the raw query, so the two checks
    // together cover both the printer name and its encoding.
    EXPECT_EQ(chamadas[0].campo(QStringLiteral("Impressora")), QStringLiteral("HP Expedição & Cia"));
    // Encoded once: the blank, the accents and "&" never split or double the query.
    EXPECT_EQ(chamadas[0].consulta,
              "ChaveNota=" + Chave(7105).toLatin1() + "&Impressora=HP%20Expedi%C3%A7%C3%A3o%20%26%20Cia"
              "&ModoImpressao=Impressora&quantidade=1&Url=0");
    // One message carries both halves, separated by a carriage return: the numbers left out first,
    // then the statement that the others were printed.
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Os Documentos 7106") + kNaoImpressos + u'\r'
                                      + QStringLiteral("OS outros Documentos Selecionados foram impressos!")});
    EXPECT_TRUE(habilitado);
}

TEST_F(ImpressaoEdoc, ACancelledLastNotePrintsTheConferenceDanfeStripedCancelled)
{
    // Changed before the console opens, so the grid is read with 7106 already cancelled.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 7106"));
    noConsole({7105, 7106}, [](TF_eDoc&, printing::ImpressaoEdoc& i) { i.imprimeFacade(); });
    ASSERT_EQ(imprime().size(), 1); // the cancelled note never goes to the server
    // The cancelled note is routed through key 5 to the conference report instead of to the
    // service.
    EXPECT_EQ(chave5(), QList<int>{7106});
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Documentos impressos na impressora padrão!")});
    const QStringList impressos = programas.dados("imprime_arquivo", 1);
    ASSERT_EQ(impressos.size(), 1);
    const QString texto = TextoPdf(impressos[0]);
    // The stripe is either the cancelled one or the conference one. Finding the first and not the
    // second shows that the note's situation chose it, and the client's name shows that the page
    // belongs to 7106.
    EXPECT_TRUE(texto.contains(QStringLiteral("Cancelado"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Conferência")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente 7106")));
}

TEST_F(ImpressaoEdoc, PdfModeFetchesMergesAndSpoolsAndLogsAFailedDownloadWhileTheOthersPrint)
{
    // This parameter of company 1 switches printing from the service's own printer to fetched PDF
    // files.
    banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET imprime_documento_pdf = 1 WHERE codigo_empresa = 1"));
    // Replaces the reply for the file alone. The request that asks for the address of 7112's PDF
    // still succeeds, so the failure comes in the second step, the download.
    servidor.substitui(QStringLiteral("/pdf/") + Chave(7112) + QStringLiteral(".pdf"), {500, "falhou"});
    QStringList baixados;
    // Three authorised notes and one in editing: 7112 will fail to download, 7106 never asks, so
    // 7105 and 7119 are the two files left to merge.
    noConsole({7105, 7106, 7112, 7119}, [&](TF_eDoc&, printing::ImpressaoEdoc& i) {
        i.imprimeFacade();
        baixados = i.arquivosBaixados();
    });
    // Three PDF addresses asked, in the PDF form; the note in editing went to the conference key.
    const auto chamadas = imprime();
    ASSERT_EQ(chamadas.size(), 3);
    // Compared as a whole string, since the parameter names, their case and their order differ
    // from those of server mode.
    EXPECT_EQ(chamadas[0].consulta, "ChaveNota=" + Chave(7105).toLatin1() + "&url=1&ModoImpressao=PDF");
    EXPECT_EQ(chave5(), QList<int>{7106});
    // The failed download is told in the log only; the message checked at the end of this test is
    // the ordinary success text.
    EXPECT_TRUE(log().contains(QStringLiteral("Falha no download da NF-e 7112"))) << log().toStdString();
    // Of the three addresses asked, the failed one leaves no file in the list.
    ASSERT_EQ(baixados.size(), 2);
    EXPECT_TRUE(baixados[0].endsWith(u'/' + Chave(7105) + QStringLiteral(".pdf")));
    const QStringList impressos = programas.dados("imprime_arquivo", 1);
    // One print job for the two notes: the files are merged before they are spooled.
    ASSERT_EQ(impressos.size(), 1);
    // The merged file's name is "Danfe" followed by fourteen digits.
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
    // The address request itself is answered with success, but the body names a PDF on a host
    // other than the local service. The refusal therefore has to come from checking the address
    // and not from a failed connection.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/imprime"), {200, "http://10.255.0.1:9/danfe.pdf"});
    QStringList baixados;
    noConsole({7105}, [&](TF_eDoc&, printing::ImpressaoEdoc& i) {
        i.imprimeFacade();
        baixados = i.arquivosBaixados();
    });
    // Refused before any file was stored, so there is nothing to merge.
    EXPECT_TRUE(baixados.isEmpty());
    EXPECT_TRUE(log().contains(QStringLiteral("Falha no download da NF-e 7105: o endereço do PDF não é do servidor")))
        << log().toStdString();
    EXPECT_TRUE(programas.dados("imprime_arquivo", 0).isEmpty());
    // Nothing printed in PDF mode: the warning with the empty skipped list.
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Os Documentos ") + kNaoImpressos});
}

TEST_F(ImpressaoEdoc, PreviewOpensTheMergedFileAndShowsTheRestOnTheConference)
{
    // An optional tells three outcomes apart: the conference was never shown (empty), shown as not
    // cancelled (false), or shown as cancelled (true).
    std::optional<bool> cancelada;
    noConsole({7105, 7106}, [&](TF_eDoc&, printing::ImpressaoEdoc& i) {
        // Replaces the conference window with a recorder. The second argument must be false here,
        // because a preview shows on the screen and does not print.
        i.conferenciaDanfe = [&](bool c, bool naImpressora) {
            EXPECT_FALSE(naImpressora);
            cancelada = c;
            return true;
        };
        i.previewFacade();
    });
    // The authorised note reaches the user as a file opened by the program, whereas 7106, in
    // editing, goes through key 5 to the conference.
    const QStringList abertos = programas.dados("abre_arquivo", 1);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(TextoPdf(abertos[0]).contains(Chave(7105)));
    EXPECT_TRUE(log().contains(QStringLiteral("Realizando download da NF-e 7105 ...")));
    EXPECT_TRUE(log().contains(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ...")));
    EXPECT_EQ(chave5(), QList<int>{7106});
    // Fatal, so that the optional is not read while empty.
    ASSERT_TRUE(cancelada.has_value());
    EXPECT_FALSE(*cancelada);
}

TEST_F(ImpressaoEdoc, PreviewOfACancelledNoteIsRefusedWithoutTheLocalCopy)
{
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 7106"));
    // With this parameter at 0 the cancelled note is refused; the printing test for a cancelled
    // note leaves the parameter as seeded and gets its striped page.
    banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET nfe_tarja_cancelada = 0 WHERE codigo_empresa = 1"));
    bool mostrada = false;
    noConsole({7106}, [&](TF_eDoc&, printing::ImpressaoEdoc& i) {
        // Records that it was called and reports success, so a conference opened by mistake would
        // show up in mostrada.
        i.conferenciaDanfe = [&](bool, bool) { return mostrada = true; };
        i.previewFacade();
    });
    EXPECT_FALSE(mostrada);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!")});
}

TEST_F(ImpressaoEdoc, ConferenceDanfeReadsItsRowsOnce)
{
    // The note's totals are its two items' sums: products 500 + 90, ICMS base 500 + 90, ICMS 90 +
    // 16.20 holding the FCP 10 + 1.80; the instalments 300 + 0 + 290.
    banco().execute(QStringLiteral(R"(
        UPDATE tulva_nfe.nota_fiscal SET valor_produtos = 590, valor_total = 590, valor_icms = 106.20, valor_fcp = 11.80,
               base_icms = 590, forma_pagamento = 1, modalidade_frete = 9, informacoes_complementares = 'Pedido 106',
               natureza_operacao = 'VENDA DE PRODUCAO', documento_dest = '55666777000181', logradouro_dest = 'Rua B',
               numero_dest = '20', bairro_dest = 'Centro', municipio_dest = 'Campo Grande', uf_dest = 'MS',
               cep_dest = '79002000', ie_dest = '283456789', data_saida_entrada = '2026-03-16 09:00:00'
         WHERE id_nota_fiscal = 7106)"));
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao, ncm, cfop,
                                                unidade, quantidade, valor_unitario, valor_total, tipo_devolucao,
                                                tag_icms, base_icms, aliquota_icms, valor_icms, aliquota_fcp, valor_fcp)
        VALUES (1, 7106, 1, 'P-1', 'Picanha', '02013000', '5101', 'KG', 12.5, 40, 500, NULL, '00', 500, 18, 90, 2, 10),
               (2, 7106, 2, 'P-2', 'Alcatra devolvida', '02013000', '5101', 'KG', 3, 30, 90, 'V', '00', 90, 18, 16.2, 2,
                1.8))"));
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_nfe.nota_fiscal_parcela (id_nota_fiscal, numero, vencimento, valor)
        VALUES (7106, 1, '2026-04-15', 300), (7106, 2, '2026-05-15', 0), (7106, 3, '2026-06-15', 290))"));
    // Two notes under key 5 give two rows and, below, two pages. 7113 gets no items, which shows
    // that a note without them still has its page.
    frame::GravaClausulaInNumeros(banco(), 5, {7106, 7113});
    printing::RelatorioDanfeConferencia relatorio(banco());
    EXPECT_EQ(relatorio.notas(), 2);
    // A fixed date and time keeps the rendered page independent of the clock.
    const platform::RenderedReport paginas = relatorio.render(QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
    ASSERT_EQ(paginas.pageCount(), 2);
    // Joining the page's texts with "|" lets one search check several neighbouring fields together
    // with their order.
    const QString p1 = paginas.pageTexts(0).join(u'|');
    EXPECT_TRUE(p1.contains(QStringLiteral("Documento|para|Conferência")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Cliente 7106")));
    // The second instalment is worth 0 and is left out, while the third keeps its number 3 instead
    // of moving up to 2.
    EXPECT_TRUE(p1.contains(QStringLiteral("Fatura|1  15/04/2026  300,00   3  15/06/2026  290,00|"))) << p1.toStdString();
    EXPECT_FALSE(p1.contains(QStringLiteral("15/05/2026")));
    // Items: the returned one with quantity 0; ICMS value and rate without the FCP share.
    EXPECT_TRUE(p1.contains(QStringLiteral("Picanha|02013000|00|5101|KG|12,5000|40,0000|500,00|500,00|80,00|16,00"))) << p1.toStdString();
    // This item carries a return type, so its quantity of 3 prints as 0,0000 although its total
    // stays at 90,00. ICMS 16.20 less FCP 1.80 gives 14,40, and the rate 18 less 2 gives 16,00.
    EXPECT_TRUE(p1.contains(QStringLiteral("Alcatra devolvida|02013000|00|5101|KG|0,0000|30,0000|90,00|90,00|14,40|16,00")));
    // The totals, the items' sums: the ICMS without the FCP (80,00 + 14,40).
    EXPECT_TRUE(p1.contains(QStringLiteral("Valor ICMS: 94,40"))) << p1.toStdString();
    EXPECT_TRUE(p1.contains(QStringLiteral("Base ICMS: 590,00")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Total produtos: 590,00")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Valor total da nota: 590,00")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Chave de acesso: ") + Chave(7106)));
    // The payment form stored as 1 and the freight mode stored as 9 are printed as words here and
    // in the next check.
    EXPECT_TRUE(p1.contains(QStringLiteral("PAGAMENTO A PRAZO")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Frete: 9-Sem Frete")));

    // The first page as docs/edoc/ shows it.
    if (const QString pasta = qEnvironmentVariable("TULVA_SCREENSHOT_DIR"); !pasta.isEmpty()) {
        const QSizeF mm = paginas.pageSizeMm(0);
        // Converts millimetres to pixels at 110 dots per inch, with 25.4 mm to the inch: a page
        // 210 mm wide becomes 909 pixels, the fraction being cut off.
        QImage imagem(QSize(int(mm.width() / 25.4 * 110), int(mm.height() / 25.4 * 110)), QImage::Format_RGB32);
        // A new QImage has undefined contents, so the paper has to be painted before the page.
        imagem.fill(Qt::white);
        QPainter pintor(&imagem);
        paginas.paintPage(0, pintor, QRectF(QPointF(0, 0), QSizeF(imagem.size())));
        // Ends the painting before the image is saved.
        pintor.end();
        imagem.save(QDir(pasta).filePath(QStringLiteral("danfe-conferencia.png")));
    }

    // Set on the report already rendered above: the stripe can change between two outputs of one
    // object, and the export below must show the new one.
    relatorio.defineTarja(printing::Tarja(true));
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's file.
    const QString pdf = QDir::temp().filePath(QStringLiteral("danfe-conferencia-%1.pdf").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(relatorio.exportPdf(pdf));
    const QString texto = TextoPdf(pdf);
    // Removed as soon as its text is read, so a failing check below leaves no file behind.
    QFile::remove(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Cancelado")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Picanha")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente 7113")));
}

TEST_F(ImpressaoEdoc, ThePrintPanelsCancellationsReachTheCancellationRunWithTheirPrintFlag)
{
    QList<int> pedidos;
    int verificacoes = 0;
    // Each flag starts at the value that fails its check, so a step that is never reached cannot
    // pass for a good result.
    bool habilitadoDurante = true, habilitadoDepois = false, grupoVisivel = false;
    QString logDaFalha;
    // Registers its own handler instead of using noConsole, because this console is opened on a
    // single note through gerenciarNFe.
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        // Connects the panel's buttons to the printing code; without it the clicks below would not
        // lead to a cancellation.
        printing::InstalaImpressao(j);
        j.verificaSelecaoCancelamento = [&] { ++verificacoes; };
        // Takes the place of the real cancellation run. It notes the print flag, looks at the
        // buttons while the run is in progress, and fails when the flag is 1, so one test covers
        // both a run that succeeds and one that throws.
        j.gerenciaCancelamento = [&](int pImprime) {
            pedidos << pImprime;
            habilitadoDurante = j.BtnCancelaIntegral->isEnabled() || j.btnDocumentosPy->isEnabled();
            if (pImprime == 1) throw platform::Error(QStringLiteral("Falha no cancelamento"));
            return true;
        };
        // The answer is queued before the click, because the question appears, and waits for its
        // reply, during the click itself.
        ui.answer(QMessageBox::Yes);
        j.BtnCancelaIntegral->click();
        grupoVisivel = j.GroupBoxCancelamento->isVisible();
        ui.answer(QMessageBox::No);   // refused: the run is not reached
        j.BtnCancelaIntegral->click();
        ui.answer(QMessageBox::Yes);
        // The error thrown by the run does not leave this call; it ends up in the log that is read
        // next.
        j.cancelarImpressao(1);
        logDaFalha = j.MemoProgresso->toPlainText();
        habilitadoDepois = j.BtnCancelaIntegral->isEnabled() && j.btnDocumentosPy->isEnabled() && j.btnComprovantePy->isEnabled();
        return int(QDialog::Accepted);
    });
    janela->gerenciarNFe(901);
    ASSERT_EQ(ui.modalRuns(), 1);
    // Three attempts but two runs: the click answered with No is missing, the confirmed click
    // passes 0, and the direct call passes its own 1.
    EXPECT_EQ(pedidos, (QList<int>{0, 1}));
    // Once for each attempt, the refused one included, so the selection is checked whatever the
    // user answers.
    EXPECT_EQ(verificacoes, 3);
    EXPECT_EQ(ui.texts().count(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?")), 3);
    EXPECT_FALSE(habilitadoDurante);
    EXPECT_TRUE(grupoVisivel);
    EXPECT_TRUE(logDaFalha.contains(QStringLiteral("Falha no cancelamento")));
    EXPECT_TRUE(habilitadoDepois);
}

TEST_F(ImpressaoEdoc, AFailedCancellationReadsTheGridAgainWithItsNotesStillMarked)
{
    // The run fails after it changed a note: the grid shows the note as it now is, and the notes
    // of the selection stay marked while the others take their defaults.
    QMap<int, QPair<int, QString>> linhas;
    QString logDaFalha;
    noConsole({7105, 7112}, [&](TF_eDoc& j, printing::ImpressaoEdoc& i) {
        // The return type is written out because the body only throws, and the lambda would
        // otherwise be deduced as returning nothing.
        j.gerenciaCancelamento = [&](int) -> bool {
            // The update succeeds before the error is thrown from C++, so the database transaction
            // stays usable and the grid can be read again.
            banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 7105"));
            throw platform::Error(QStringLiteral("Falha no cancelamento"));
        };
        ui.answer(QMessageBox::Yes);
        i.cancelarImpressao(0);
        // Walks the console's own query and not a new one, since what matters is what the user's
        // grid holds after the failure.
        platform::Query& q = *j.Q_Romaneio;
        for (q.first(); !q.eof(); q.next())
            linhas[q.field(QStringLiteral("ID_NOTA_FISCAL")).asInteger()] = {q.field(QStringLiteral("SEL")).asInteger(),
                                                                            q.field(QStringLiteral("SITUACAO")).asString()};
        logDaFalha = j.MemoProgresso->toPlainText();
    });
    // The mark comes from the selection made before the run, the situation from the row read
    // afterwards: still marked, now "C".
    EXPECT_EQ(linhas.value(7105), qMakePair(1, QStringLiteral("C")));
    EXPECT_EQ(linhas.value(7112), qMakePair(1, QStringLiteral("A")));
    // Together with the next line this shows that notes outside the selection fall back to the
    // console's defaults, which depend on their situation, and do not keep the 0 that marca gave
    // them.
    EXPECT_EQ(linhas.value(7119).first, 0); // authorised, not in the selection
    EXPECT_EQ(linhas.value(7101).first, 1); // in editing: marked by default
    EXPECT_TRUE(logDaFalha.contains(QStringLiteral("Falha no cancelamento")));
}

TEST_F(ImpressaoEdoc, NFSeConferenceGivesAPageAnIssqnValueWithTheStoredApproximateTaxes)
{
    banco().execute(QStringLiteral(R"(
        UPDATE tulva_fis.empresa SET inscricao_municipal = '778899', email = 'fiscal@frigorifico.test' WHERE codigo_empresa = 1)"));
    banco().execute(QStringLiteral(R"(
        UPDATE tulva_nfe.nota_fiscal SET valor_total = 1000, vtottrib = 153.4, natureza_operacao = 'Prestação de serviço'
         WHERE id_nota_fiscal = 7108)"));
    // The activity code is kept in the material module's outgoing note, so it is set there, apart
    // from the fiscal note's fields.
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET codigo_atividade_servico = '1401' WHERE id_nota_fiscal = 7108"));
    // Two items of ISSQN 5,00 (rate 2 %) and one of 7,50 (rate 5 %); INSS 11 % on each item's
    // total, PIS 1,65 % on its base.
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, quantidade,
                    valor_unitario, desconto_valor, aliquota_issqn_nfe, valor_issqn_nfe, aliquota_inss, base_calculo_pis,
                    aliquota_percentual_pis)
        VALUES (1, 7108, 'Desossa', 2, 50, 0, 2, 5, 11, 100, 1.65),
               (2, 7108, 'Embalagem', 1, 60, 10, 2, 5, 11, 50, 1.65),
               (3, 7108, 'Frete interno', 1, 150, 0, 5, 7.5, NULL, NULL, NULL))"));
    frame::GravaClausulaInNumeros(banco(), 5, {7108});
    printing::RelatorioNFSeConferencia relatorio(banco());
    // Three items make two rows, one for each ISSQN value: items 1 and 2 share 5,00, and item 3
    // has 7,50. The first two totals are 2 x 50 = 100 and 1 x 60 - 10 = 50, the discount taken off
    // before the INSS is worked out.
    EXPECT_EQ(relatorio.linhas(), 2);
    const platform::RenderedReport paginas = relatorio.render(QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
    ASSERT_EQ(paginas.pageCount(), 2);
    const QString p1 = paginas.pageTexts(0).join(u'|');
    const QString p2 = paginas.pageTexts(1).join(u'|');
    for (const char* texto : {"Incrição Municipal: 778899", "Email: fiscal@frigorifico.test", "Código Atividade: 1401",
                              "Código: Prestação de serviço", "CNPJ/CPF: 12.345.678/0001-90", "Cliente 7108"})
        EXPECT_TRUE(p1.contains(QString::fromUtf8(texto))) << texto << "\n" << p1.toStdString();
    // The first ISSQN value's group: its two items' withheld taxes, the highest rate, the sum.
    EXPECT_TRUE(p1.contains(QStringLiteral("INSS: 16,50"))) << p1.toStdString();     // 100 x 11 % + 50 x 11 %
    EXPECT_TRUE(p1.contains(QStringLiteral("PIS: 2,48")));                            // 1,65 + 0,83
    // The sum of the group's two items, 5,00 + 5,00, although the grouping itself is by the single
    // value.
    EXPECT_TRUE(p1.contains(QStringLiteral("Valor do ISSQN: 10,00")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Alíquota ISS: 2,00%")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Valor do ISSQN: 7,50"))) << p2.toStdString();
    EXPECT_TRUE(p2.contains(QStringLiteral("Alíquota ISS: 5,00%")));
    // Item 3 has no INSS rate; the Null prints as 0,00 and does not blank the field.
    EXPECT_TRUE(p2.contains(QStringLiteral("INSS: 0,00")));
    // The note's stored approximate taxes and their share, never a fixed rate.
    EXPECT_TRUE(p1.contains(QStringLiteral("Valor aproximado dos tributos: 153,40")));
    // The stored 153.40 over the note's total of 1,000 gives 15,34 %.
    EXPECT_TRUE(p1.contains(QStringLiteral("Percentual dos tributos: 15,34%")));
    EXPECT_FALSE(p1.contains(QStringLiteral("IBPT")));
    EXPECT_FALSE(p1.contains(QStringLiteral("17,59")));
    // The expected wording is taken from the database function itself, so the check is that the
    // report prints that function's result and does not depend on how the amount is worded.
    const QString extenso = banco().scalar(QStringLiteral("SELECT tulva.extenso(1000)")).toString();
    EXPECT_TRUE(p1.contains(QStringLiteral("Valor por extenso: ") + extenso)) << extenso.toStdString();

    const QString pdf = QDir::temp().filePath(QStringLiteral("nfse-conferencia-%1.pdf").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(relatorio.exportPdf(pdf));
    const QString texto = TextoPdf(pdf);
    QFile::remove(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Discriminação dos Serviços")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Alíquota ISS: 5,00%"))) << texto.toStdString();
}

TEST_F(ImpressaoEdoc, TheNFSeConferenceIsCancelledByItsFirstRowNotByTheLastSelectedNote)
{
    // 7110 lists first (created earlier) and is cancelled; 7109 is in editing.
    banco().execute(QStringLiteral(R"(
        UPDATE tulva_nfe.nota_fiscal SET situacao = CASE id_nota_fiscal WHEN 7110 THEN 'C' ELSE 'D' END,
               data_criacao = CASE id_nota_fiscal WHEN 7110 THEN timestamp '2026-03-01' ELSE timestamp '2026-03-02' END
         WHERE id_nota_fiscal IN (7109, 7110))"));
    // The key lists 7109 before 7110 while the creation dates say the opposite, so the order of
    // the key cannot be what decides the first page.
    frame::GravaClausulaInNumeros(banco(), 5, {7109, 7110});
    // Builds a new report for each call, because the dates are changed between the calls and the
    // rows have to be read again.
    const auto primeiraPagina = [&] {
        printing::RelatorioNFSeConferencia relatorio(banco());
        return relatorio.render(QDateTime(QDate(2026, 3, 16), QTime(9, 0))).pageTexts(0).join(u'|');
    };
    // Reads the printed number from the row, as the page shows the document number and not the
    // note's id.
    const auto numero = [&](int id) {
        return banco().scalar(QStringLiteral("SELECT numero_documento::text FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id"),
                              {{QStringLiteral("id"), id}}).toString();
    };
    EXPECT_TRUE(primeiraPagina().contains(QStringLiteral("No.|") + numero(7110) + u'|')) << primeiraPagina().toStdString();
    // The situation is asked of a separate function, which has to pick the same first row as the
    // report. Otherwise the stripe would describe one note and the first page another.
    EXPECT_EQ(printing::SituacaoConferenciaNFSe(banco()), QStringLiteral("C"));
    // The other way round: the first row is in editing, whatever the last one is.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET data_criacao = timestamp '2026-03-03' WHERE id_nota_fiscal = 7110"));
    EXPECT_TRUE(primeiraPagina().contains(QStringLiteral("No.|") + numero(7109) + u'|'));
    EXPECT_EQ(printing::SituacaoConferenciaNFSe(banco()), QStringLiteral("D"));
    frame::LimpaClausulaIn(banco(), 5);
    // With key 5 emptied there is no first row, and the answer is an empty string rather than an
    // error.
    EXPECT_EQ(printing::SituacaoConferenciaNFSe(banco()), QString());
}

// The CT-e and MDF-e of key 1: 1 authorised, 2 in editing (normal form), 3 in editing in form 5
// (CT-e: of a manual category), 4 in editing in form 2; keys of model 57 (CT-e) or 58 (MDF-e).
class ImpressaoDocumentos : public ImpressaoEdoc {
protected:
    // The base runs first: it opens the transaction that will take these rows back and builds the
    // window.
    void SetUp() override
    {
        ImpressaoEdoc::SetUp();
        // Category 2 is the manual one, and CT-e 3 alone is given it below.
        banco().execute(QStringLiteral(R"(
            INSERT INTO tulva_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (1, 'Normal', 0), (2, 'Manual', 1))"));
        // The document numbers are 500 plus the id, so the skipped CT-e 2 appears in the messages
        // as 502. The three CASE expressions make each id a different mix of situation, category
        // and emission form.
        banco().execute(QStringLiteral(R"(
            INSERT INTO tulva_fis.cte (id_cte, codigo_empresa, id_categoria_cte, numero_documento, serie, situacao, forma_emissao, chave_acesso)
            SELECT n, 1, CASE WHEN n = 3 THEN 2 ELSE 1 END, 500 + n, '1', CASE WHEN n = 1 THEN 'A' ELSE 'D' END,
                   CASE n WHEN 3 THEN 5 WHEN 4 THEN 2 ELSE 1 END, '5026031234567800019570010000000' || lpad(n::text, 2, '0') || lpad(n::text, 10, '0')
              FROM generate_series(1, 4) n)"));
        // The same ids serve for the manifests, numbered from 701. The first is in situation E
        // (closed) where the first CT-e is in A (authorised).
        banco().execute(QStringLiteral(R"(
            INSERT INTO tulva_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, situacao, forma_emissao, chave_acesso)
            SELECT n, 1, 700 + n, CASE WHEN n = 1 THEN 'E' ELSE 'D' END, CASE n WHEN 3 THEN 5 WHEN 4 THEN 2 ELSE 1 END,
                   '5026031234567800019580010000000' || lpad(n::text, 2, '0') || lpad(n::text, 10, '0')
              FROM generate_series(1, 4) n)"));
    }
    // Has to give the same text as the lpad expressions in SetUp: for n = 3 the prefix is followed
    // by 03 and then 0000000003. A change to one side needs the same change to the other.
    static QString Chave57(int n) { return QStringLiteral("5026031234567800019570010000000%1%2").arg(n, 2, 10, QChar(u'0')).arg(n, 10, 10, QChar(u'0')); }
    static QString Chave58(int n) { return QStringLiteral("5026031234567800019580010000000%1%2").arg(n, 2, 10, QChar(u'0')).arg(n, 10, 10, QChar(u'0')); }
    // The recorded requests for one path, in order of arrival; the CT-e and the MDF-e each have
    // their own path, so one test can count them apart.
    QList<host::ServicoEmissaoLocal::Chamada> chamadas(const QString& caminho) const
    {
        QList<host::ServicoEmissaoLocal::Chamada> v;
        for (const auto& c : servidor.chamadas())
            if (c.caminho == caminho) v << c;
        return v;
    }
    // Like chave5 but for whichever key is asked, since the manual CT-e go to key 25 and the
    // others to key 5.
    QList<int> chave(int k)
    {
        QList<int> v;
        const auto r = banco().exec(QStringLiteral("SELECT numero FROM tulva.clausula_in WHERE chave = :k ORDER BY numero"), {{QStringLiteral("k"), k}});
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toInt();
        return v;
    }
    // Key 1 holds the selection for CT-e and MDF-e. It is cleared first, so the new ids replace an
    // earlier selection and are not added to it.
    void selecao(const QVariantList& ids)
    {
        frame::LimpaClausulaIn(banco(), 1);
        frame::GravaClausulaInNumeros(banco(), 1, ids);
    }
};

TEST_F(ImpressaoDocumentos, CTeAndMDFePrintByTheServerTheCTeNeverNamingAPrinter)
{
    // The notes are all unmarked: these runs take their documents from key 1, not from the grid's
    // marks.
    noConsole({}, [&](TF_eDoc& j, printing::ImpressaoEdoc& i) {
        j.CheckUtilizaImpressaoEdoc->setChecked(true);
        j.ComboBoxImpressoras->addItems({QStringLiteral("Impressora Padrão eDoc"), QStringLiteral("HP Expedição")});
        j.ComboBoxImpressoras->setCurrentIndex(1);
        selecao({1, 2, 3, 4});
        // Both runs read the same four ids, once as CT-e and once as MDF-e, so the second call
        // also shows that the first one left the selection in place.
        i.imprimeDocumentos(printing::Familia::CTe);
        i.imprimeDocumentos(printing::Familia::MDFe);
    });
    const auto cte = chamadas(QStringLiteral("/ManagerAPIWeb/cte/imprime"));
    ASSERT_EQ(cte.size(), 3); // 2, in editing in the normal form, skipped
    // A printer is chosen in the list, yet the parameter is sent empty.
    EXPECT_EQ(cte[0].consulta, "ChaveNota=" + Chave57(1).toLatin1() + "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1");
    EXPECT_EQ(cte[1].campo(QStringLiteral("ChaveNota")), Chave57(3));
    EXPECT_EQ(cte[2].campo(QStringLiteral("ChaveNota")), Chave57(4));
    const auto mdfe = chamadas(QStringLiteral("/ManagerAPIWeb/mdfe/imprime"));
    // Manifests 1 (closed), 3 and 4 (in editing, but in forms 5 and 2); 2 is left out as in the
    // CT-e run.
    ASSERT_EQ(mdfe.size(), 3);
    EXPECT_EQ(mdfe[0].consulta, "ChaveNota=" + Chave58(1).toLatin1() + "&Impressora=HP%20Expedi%C3%A7%C3%A3o&ModoImpressao=Impressora"
                                "&quantidade=1&Url=0");
    const QString lista = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\r"
                                         "OS outros Documentos Selecionados foram impressos!");
    // One message for each run, in the order of the calls, each naming its own skipped number.
    EXPECT_EQ(ui.texts(), (QStringList{QStringLiteral("Os Documentos 502") + lista, QStringLiteral("Os Documentos 702") + lista}));
}

TEST_F(ImpressaoDocumentos, AnErrorReplyStopsTheRunAndReachesTheCaller)
{
    // The reply has status 200 and reports its failure in the body, so the status alone cannot
    // tell the caller that the print failed.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/mdfe/imprime"), {200, "EXCEPTION|EErro|Impressora offline"});
    QString erro;
    bool habilitado = false;
    noConsole({}, [&](TF_eDoc& j, printing::ImpressaoEdoc& i) {
        // Both manifests can be printed, so the single request counted below shows that the run
        // stopped at the first error.
        selecao({1, 3});
        // Caught inside the step, so the button can be read after the failure and the dialog still
        // closes in the normal way.
        try {
            i.imprimeDocumentos(printing::Familia::MDFe);
        } catch (const platform::Error& e) {
            erro = QString::fromUtf8(e.what());
        }
        habilitado = j.btnImprime->isEnabled();
    });
    // The error joins the second and third parts of the reply with a blank and drops the leading
    // marker.
    EXPECT_EQ(erro, QStringLiteral("EErro Impressora offline"));
    EXPECT_EQ(chamadas(QStringLiteral("/ManagerAPIWeb/mdfe/imprime")).size(), 1);
    // The closing message is skipped as well, since the error reaches the caller in its place.
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_TRUE(habilitado);
}

TEST_F(ImpressaoDocumentos, PreviewsMergeWhatTheServerRendersAndSendTheRestToTheirConferenceKeys)
{
    QList<bool> conferencias;
    QStringList baixadosCTe, baixadosMDFe;
    noConsole({}, [&](TF_eDoc&, printing::ImpressaoEdoc& i) {
        // Records the flag of each conference opened, so the list shows both how many were opened
        // and of which kind.
        i.conferenciaDacte = [&](bool manual) { conferencias << manual; };
        selecao({1, 2, 3, 4});
        i.previewCTe();
        // Copied before the MDF-e preview. The later list has three files and not five, so each
        // preview starts its list afresh.
        baixadosCTe = i.arquivosBaixados();
        i.previewMDFe();
        baixadosMDFe = i.arquivosBaixados();
    });
    // CT-e: the authorised and the form-5 one fetched; 4 (form 2) to key 5, none manual left.
    const auto cte = chamadas(QStringLiteral("/ManagerAPIWeb/cte/imprime"));
    // CT-e 3 belongs to the manual category, but its form 5 is enough for the service to render
    // it.
    ASSERT_EQ(cte.size(), 2);
    EXPECT_EQ(cte[0].consulta, "ChaveNota=" + Chave57(1).toLatin1() + "&url=1");
    EXPECT_EQ(cte[1].campo(QStringLiteral("ChaveNota")), Chave57(3));
    EXPECT_EQ(baixadosCTe.size(), 2);
    // CT-e 4, in form 2, joins 2 here, although the service does print it in the direct run tested
    // earlier; preview and print do not choose alike.
    EXPECT_EQ(chave(5), (QList<int>{2, 4}));
    EXPECT_EQ(chave(25), QList<int>{});
    EXPECT_EQ(conferencias, QList<bool>{false});
    // MDF-e: three fetched (closed, forms 5 and 2), 702 reported; both merged files opened.
    const auto mdfe = chamadas(QStringLiteral("/ManagerAPIWeb/mdfe/imprime"));
    // Form 2 is fetched for a manifest, unlike for a CT-e, so only 2 is left out.
    ASSERT_EQ(mdfe.size(), 3);
    EXPECT_EQ(mdfe[0].consulta, "ChaveNota=" + Chave58(1).toLatin1() + "&Url=1");
    EXPECT_EQ(baixadosMDFe.size(), 3);
    // A single message, from the manifests: the CT-e preview sends its remainder to the conference
    // and says nothing.
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Os Documentos 702 não serão impressos pois não se encontram Autorizados, "
                                                     "Cancelados ou Denegados!\rOS outros Documentos Selecionados foram impressos!")});
    const QStringList abertos = programas.dados("abre_arquivo", 2);
    ASSERT_EQ(abertos.size(), 2);
    EXPECT_TRUE(QFileInfo(abertos[0]).fileName().startsWith(QStringLiteral("Dactes")));
    EXPECT_TRUE(QFileInfo(abertos[1]).fileName().startsWith(QStringLiteral("MDFe")));
    const QString texto = TextoPdf(abertos[1]);
    // Looks for each fetched manifest in the one merged file, which a count of downloads alone
    // would not prove.
    for (int n : {1, 3, 4}) EXPECT_TRUE(texto.contains(QStringLiteral("DANFE ") + Chave58(n))) << n;
}

TEST_F(ImpressaoDocumentos, AManualCTeOutsideFormFiveGoesToItsOwnConferenceKey)
{
    // Takes CT-e 3 out of form 5 while it keeps its manual category, so the category now decides
    // where it goes.
    banco().execute(QStringLiteral("UPDATE tulva_fis.cte SET forma_emissao = 1 WHERE id_cte = 3"));
    QList<bool> conferencias;
    noConsole({}, [&](TF_eDoc&, printing::ImpressaoEdoc& i) {
        i.conferenciaDacte = [&](bool manual) { conferencias << manual; };
        selecao({3});
        i.previewCTe();
    });
    EXPECT_EQ(chave(25), QList<int>{3});
    EXPECT_EQ(chave(5), QList<int>{});
    // Exactly one conference, the manual one; with key 5 empty the ordinary one is not opened.
    EXPECT_EQ(conferencias, QList<bool>{true});
    EXPECT_TRUE(chamadas(QStringLiteral("/ManagerAPIWeb/cte/imprime")).isEmpty());
}

TEST_F(ImpressaoDocumentos, ConferenceDacteGivesAPageADriverAndCountsItsPages)
{
    // CT-e 2 with two drivers, a document with a key and one without, two vehicles and two
    // components; CT-e 4 without a driver. The tariff's cargo is the first cargo row of a
    // normal or substitute CT-e among the report's: CT-e 2 (a complement) has its own 2,000 kg,
    // CT-e 4 (normal) 4,000 kg, CT-e 1 (outside the key) 1,000 kg.
    const char* const linhas[] = {
        "UPDATE tulva_fis.cte SET tipo_cte = 1, tipo_servico = 2, tomador_papel = 1, forma_pagamento = 1, cfop = 5353, "
        "valor_prest_servico_total = 320 WHERE id_cte = 2",
        "UPDATE tulva_fis.cte SET tipo_cte = 0 WHERE id_cte IN (1, 4)",
        "INSERT INTO tulva_fis.cte_motorista (id_cte, nome, cpf) VALUES (2, 'Ademir Souza', '11122233344'), "
        "(2, 'Bruno Lima', '55566677788')",
        "INSERT INTO tulva_fis.cte_documento (id_cte_documento, id_cte, nfe_chave_acesso, serie, numero, retirada_cnpj) VALUES "
        "(1, 2, '50260312345678000190550010000071061000007106', NULL, NULL, NULL), (2, 2, NULL, '3', '4455', '99888777000166')",
        "INSERT INTO tulva_fis.cte_veiculo (id_cte, placa, uf, tipo_rodado, rntrc_proprietario) VALUES "
        "(2, 'REB0A12', 'MS', '00', '12345678'), (2, 'TRA1B23', 'MS', '03', '12345678')",
        "INSERT INTO tulva_fis.cte_componente (id_cte, nome, valor) VALUES (2, 'FRETE PESO', 300), (2, 'PEDAGIO', 20), "
        "(4, 'FRETE PESO', 90)",
        "INSERT INTO tulva_fis.cte_carga (id_cte, id_cte_carga, unidade, tipo_medida, quantidade) VALUES "
        "(1, 1, '01', 'PESO BRUTO', 1000), (2, 2, '01', 'PESO BRUTO', 2000), (4, 4, '01', 'PESO BRUTO', 4000), "
        "(4, 3, '01', 'PESO BRUTO', 8000)",
    };
    // The statements run in the order listed. The conversion from UTF-8 keeps the accented
    // literals intact on their way to the database.
    for (const char* sql : linhas) banco().execute(QString::fromUtf8(sql));
    frame::GravaClausulaInNumeros(banco(), 5, {2, 4});
    // The counter is shared and outlives the report objects, so pages rendered by an earlier test
    // would shift the numbers expected here.
    printing::ContadorPaginasDacte() = 0;
    printing::RelatorioDacteConferencia relatorio(banco(), false);
    // Two rows although the key holds two CT-e: both rows are CT-e 2's, one for each driver, and
    // CT-e 4 has none.
    EXPECT_EQ(relatorio.linhas(), 2);
    const platform::RenderedReport paginas = relatorio.render(QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
    ASSERT_EQ(paginas.pageCount(), 2);
    const QString p1 = paginas.pageTexts(0).join(u'|');
    const QString p2 = paginas.pageTexts(1).join(u'|');
    // The figure after the slash is the running counter, not the number of pages in the report:
    // the first page reads 1/1 and the second 1/2.
    EXPECT_TRUE(p1.contains(QStringLiteral("|1/1|"))) << p1.toStdString();
    EXPECT_TRUE(p2.contains(QStringLiteral("|1/2|"))) << p2.toStdString();
    EXPECT_TRUE(p1.contains(QStringLiteral("Motorista: Ademir Souza")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Motorista: Bruno Lima")));
    // The cargo of 8000 is CT-e 4's row 3, which comes before its row 4 by id although it was
    // inserted after it. The tariff agrees with that: 320 over 8 tonnes is 40,00, whereas CT-e 2's
    // own 2,000 kg would give 160,00.
    for (const char* texto : {"Tipo do serviço: Redespacho", "Tomador: Destinatário",
                              "Pagamento: A PAGAR", "NFe  CHAVE: 50260312345678000190550010000071061000007106 NF 000007106",
                              "NF  3/4455  CNPJ: 99888777000166", "Tração  Cavalo Mecânico  TRA1B23  MS  12345678\nReboque  Não Aplicável",
                              "FRETE PESO  300,00\nPEDAGIO  20,00\nTARIFA  40,00", "Tipo do CT-e: Complemento de Valores",
                              "Quantidade de carga: 8000,0000", "Tipo de medida: PESO BRUTO"})
        EXPECT_TRUE(p1.contains(QString::fromUtf8(texto))) << texto << "\n" << p1.toStdString();
    // 90 is the one component of CT-e 4. Its cargo is used for the tariff even so, because the
    // cargo is looked up among the key's CT-e and not among the printed rows.
    EXPECT_FALSE(p1.contains(QStringLiteral("90,00"))); // CT-e 4 has no driver: not listed

    // The manual report reads key 25 and continues the counter.
    frame::GravaClausulaInNumeros(banco(), 25, {2});
    // The second argument makes the report read key 25 in place of key 5, so the key has to be
    // filled before this line.
    printing::RelatorioDacteConferencia manual(banco(), true);
    const QString pdf = QDir::temp().filePath(QStringLiteral("dacte-conferencia-%1.pdf").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(manual.exportPdf(pdf));
    const QString texto = TextoPdf(pdf);
    QFile::remove(pdf);
    // The first report used up 1 and 2, so the same two drivers now give 3 and 4.
    EXPECT_TRUE(texto.contains(QStringLiteral("1/3"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("1/4")));
    // Its only CT-e is a complement: no cargo of its own key, no tariff.
    EXPECT_FALSE(texto.contains(QStringLiteral("TARIFA")));
    // Shows that the components were printed, so the missing tariff is not just the result of an
    // empty text.
    EXPECT_TRUE(texto.contains(QStringLiteral("FRETE PESO")));
}

TEST_F(ImpressaoDocumentos, ConferenceDacteShowsItsPartiesPlacesTaxInsuranceAndTollWithTheTakerByItsRole)
{
    // A small image made in memory, so the logo does not depend on a file in the test tree.
    QImage logotipo(8, 8, QImage::Format_RGB32);
    logotipo.fill(Qt::red);
    QByteArray png;
    {
        // The inner block closes the buffer before the bytes are bound to the statement below.
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        logotipo.save(&b, "PNG");
    }
    // The PNG is passed as a parameter, since its binary bytes cannot be written into the
    // statement's text.
    banco().execute(QStringLiteral("UPDATE tulva_fis.empresa SET logotipo = :l, endereco = 'Rua do Porto', bairro = 'Centro', "
                                   "cidade = 'Campo Grande', uf = 'MS', fone = '6733334444', cep = '79000000' WHERE codigo_empresa = 1"),
                    {{QStringLiteral("l"), png}});
    const char* const linhas[] = {
        "INSERT INTO tulva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero, bairro, cidade, uf, "
        "cep, fone) VALUES "
        "(96001, 'Frigorífico Emissor', 'J', '12345678000190', '283000111', NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
        "(96002, 'Remetente Ltda', 'J', '11222333000144', 'IE-REM', 'Rua A', '10', 'Bairro A', 'Dourados', 'MS', '79800000', '6711'), "
        "(96003, 'Maria Destino', 'F', '12345678909', 'IE-DEST', 'Rua B', '20', 'Bairro B', 'Cuiabá', 'MT', '78000000', '6522'), "
        "(96004, 'Expedidora SA', 'J', '44555666000177', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
        "(96005, 'Recebedora SA', 'J', '77888999000100', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
        "INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (96101, 'Dourados', 'MS'), (96102, 'Cuiabá', 'MT')",
        "INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao) VALUES (5353, 'Prestação de transporte') "
        "ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET descricao = excluded.descricao",
        "INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao) VALUES ('40', 'Isenta') "
        "ON CONFLICT (codigo) DO UPDATE SET descricao = excluded.descricao",
        "UPDATE tulva_fis.cte SET tipo_cte = 0, cfop = 5353, situacao = 'C', id_entidade_emit = 96001, id_entidade_rem = 96002, "
        "id_entidade_dest = 96003, id_entidade_exped = 96004, id_entidade_receb = 96005, codigo_cidade_inicio = 96101, "
        "codigo_cidade_fim = 96102, icms_cst = '40', mrodo_lotacao = 0, numero_protocolo_cancelamento = '150260000009', "
        "data_cancelamento = '2026-03-14 10:20:30', tomador_nome = 'Tomador Próprio', tomador_cnpj = '99.888.777/0001-66', "
        "tomador_ie = 'IE-TOM', tomador_endereco = 'Rua T', tomador_numero = '99', tomador_bairro = 'Bairro T', tomador_fone = '119', "
        "tomador_cep = '01000000', tomador_cidade = 'São Paulo', tomador_uf = 'SP', tomador_pais = 'Brasil' WHERE id_cte = 2",
        "INSERT INTO tulva_fis.cte_motorista (id_cte, nome, cpf) VALUES (2, 'Ademir Souza', '11122233344'), "
        "(4, 'Bruno Lima', '55566677788')",
        // The first insurance row among the report's CT-e: CT-e 2's lowest row.
        "INSERT INTO tulva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, nome_seguradora, numero_apolice, numero_averbacao) VALUES "
        "(3, 4, 5, 'Seguradora Quatro', 'AP-4', 'AV-4'), (1, 2, 4, 'Seguradora Dois', 'AP-2', 'AV-2'), "
        "(2, 2, 0, 'Seguradora Segunda', 'AP-22', 'AV-22')",
        "INSERT INTO tulva_fis.cte_vale_pedagio (id_cte_vale_pedagio, id_cte, cnpj_fornecedor, numero_comprovante, cnpj_responsavel) "
        "VALUES (1, 2, '33444555000166', 'VP-778', '11222333000144')",
    };
    // The order counts: the parties, cities, operation nature and tax situation are inserted
    // before the UPDATE that points CT-e 2 at them.
    for (const char* sql : linhas) banco().execute(QString::fromUtf8(sql));
    frame::GravaClausulaInNumeros(banco(), 5, {2, 4});
    // Sets the taker's role on CT-e 2, renders a new report and returns the texts of its two
    // pages, one for each CT-e as each has one driver. If the page count is not two it returns
    // empty texts, so the caller's checks fail with a message instead of reading a page that does
    // not exist.
    const auto pagina = [&](int papel) {
        banco().execute(QStringLiteral("UPDATE tulva_fis.cte SET tomador_papel = :p WHERE id_cte = 2"), {{QStringLiteral("p"), papel}});
        printing::RelatorioDacteConferencia relatorio(banco(), false);
        const platform::RenderedReport paginas = relatorio.render(QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
        // The logo does not show in the page texts, so its decoding is checked on the header
        // element itself.
        EXPECT_FALSE(relatorio.groups()[0]->header.element(QStringLiteral("ppImageDacte")).image.isNull());
        return paginas.pageCount() == 2 ? std::make_pair(paginas.pageTexts(0).join(u'|'), paginas.pageTexts(1).join(u'|'))
                                        : std::make_pair(QString(), QString());
    };
    const auto [p1, p2] = pagina(1);
    // No cargo rows are inserted in this test, which is why the quantity reads 0,0000. The
    // parties' bare document numbers are expected with punctuation, in the CNPJ or the CPF pattern
    // according to the party.
    for (const char* texto :
         {"Rua do Porto,Centro, Campo Grande-MS", "Fone: 6733334444", "CEP: 79000000", "Situação: Cancelada", "Modo: Normal",
          "CFOP: 5353 - Prestação de transporte", "Início da prestação: Dourados - MS", "Término da prestação: Cuiabá - MT",
          "Emitente: Frigorífico Emissor", "CNPJ/CPF: 12.345.678/0001-90", "Remetente: Remetente Ltda", "CNPJ/CPF: 11.222.333/0001-44",
          "Endereço: Rua A 10, Bairro A, Dourados-MS, 79800000", "Destinatário: Maria Destino", "CNPJ/CPF: 123.456.789-09",
          "Expedidor: Expedidora SA", "Recebedor: Recebedora SA", "Situação tributária: (40) Isenta", "Lotação: NÃO",
          "Seguradora: Seguradora Dois", "Responsável pelo seguro: Emitente do CT-e", "Apólice: AP-2", "Averbação: AV-2",
          "Vale-pedágio, fornecedor: 33444555000166", "Comprovante: VP-778", "Responsável pelo pedágio: 11222333000144",
          "Protocolo de cancelamento: 150260000009 - 14/03/2026 10:20:30", "Quantidade de carga: 0,0000"})
        EXPECT_TRUE(p1.contains(QString::fromUtf8(texto))) << texto << "\n" << p1.toStdString();
    // The insurance is the report's, on every page; the toll voucher the CT-e's own.
    EXPECT_TRUE(p2.contains(QStringLiteral("Seguradora: Seguradora Dois"))) << p2.toStdString();
    // Page two belongs to CT-e 4, which has no voucher; it does have an insurance row of its own,
    // and still shows CT-e 2's.
    EXPECT_FALSE(p2.contains(QStringLiteral("VP-778")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Lotação: SIM")));   // not 0
    // CT-e 4 has no tax situation: the code prints as 0 and the description stays empty, leaving
    // the blank at the end.
    EXPECT_TRUE(p2.contains(QStringLiteral("Situação tributária: (0) ")));

    // The taker by its role: the sender's (0), the recipient's (1; 3 but for the place), its own.
    const struct {
        // The role to store, followed by the texts expected for it. A country written as "País: |"
        // means that the field is empty and the next one follows at once.
        int papel;
        const char *nome, *cnpj, *endereco, *cep, *cidade, *pais;
    } casos[] = {
        {0, "Remetente Ltda", "11.222.333/0001-44", "Endereço: Rua A|Número: 10", "CEP: 79800000", "Município: Dourados", "País: |"},
        {1, "Maria Destino", "123.456.789-09", "Endereço: Rua B|Número: 20", "CEP: 78000000", "Município: Cuiabá", "País: |"},
        {3, "Maria Destino", "99.888.777/0001-66", "Endereço: Rua B|Número: 20", "CEP: 01000000", "Município: São Paulo", "País: Brasil"},
        {2, "Tomador Próprio", "99.888.777/0001-66", "Endereço: Rua T|Número: 99", "CEP: 01000000", "Município: São Paulo", "País: Brasil"},
    };
    for (const auto& c : casos) {
        // The first page is CT-e 2's, the one whose role was just changed.
        const QString t = pagina(c.papel).first;
        // The "|" after the name and after the document number ends the field, so a longer value
        // that merely begins the same way does not match.
        for (const QString& esperado : {QStringLiteral("Tomador do serviço: ") + QString::fromUtf8(c.nome) + u'|',
                                        QStringLiteral("CNPJ/CPF: ") + QString::fromUtf8(c.cnpj) + u'|' + QString::fromUtf8(c.endereco),
                                        QString::fromUtf8(c.cep), QString::fromUtf8(c.cidade), QString::fromUtf8(c.pais)})
            EXPECT_TRUE(t.contains(esperado)) << c.papel << " " << esperado.toStdString() << "\n" << t.toStdString();
    }

    // And read from its PDF.
    banco().execute(QStringLiteral("UPDATE tulva_fis.cte SET tomador_papel = 1 WHERE id_cte = 2"));
    // Built after the role is set back to 1, because the loop left CT-e 2 at role 2 and the last
    // check expects the recipient as taker.
    printing::RelatorioDacteConferencia relatorio(banco(), false);
    const QString pdf = QDir::temp().filePath(QStringLiteral("dacte-partes-%1.pdf").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(relatorio.exportPdf(pdf));
    const QString texto = TextoPdf(pdf);
    QFile::remove(pdf);
    // A short sample from different sections is enough here, since the page texts above were
    // checked in full; this shows that they also survive the export, accents included.
    for (const char* t : {"Início da prestação: Dourados - MS", "Seguradora: Seguradora Dois", "Comprovante: VP-778",
                          "Situação tributária: (40) Isenta", "Tomador do serviço: Maria Destino"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}
