// Office models merged with their query rows, shown and printed through LibreOffice.
#include "fiscal_docs/models/MotorDocumento.h"
#include "fiscal_docs/models/TF_ImprimeDocumento.h"
#include "frame/Arquivos.h"
#include "platform/Error.h"
#include "platform/Office.h"
#include "platform/PrintingTestSupport.h"
#include "platform/printing/RawPrint.h"
#include "support/ScriptedUi.h"
#include "ModelosSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

using namespace tulva;
using namespace tulva::fiscal_docs::models;

namespace {

class ModelosOffice : public test::ModelosFixture {
protected:
    QStringList abertos;
    void SetUp() override
    {
        ModelosFixture::SetUp();
        frame::DefineAbridorArquivo([this](const QString& a) { abertos << a; return true; });
    }
    void TearDown() override { frame::DefineAbridorArquivo({}); }
};

TEST_F(ModelosOffice, ThreeRowsGiveThreeDocumentsOfTheOdtAndOfTheDocxWithASplitPlaceholder)
{
    const QString sql = "SELECT n AS numero, 'Cliente ' || n || ' & Cia' AS nome FROM generate_series(1, CAST(:QUANTOS AS integer)) n ORDER BY n";
    modelo(1, 1, "O", "contrato.odt", test::ModeloOdt(pasta.path(), {"Contrato &lt;&lt;NUMERO&gt;&gt; de &lt;&lt;NOME&gt;&gt;."}));
    modelo(2, 1, "O", "contrato.docx",
           test::ModeloDocx(pasta.path(), {"<w:r><w:t>Contrato &lt;&lt;NUM</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>ERO&gt;</w:t></w:r>"
                                           "<w:r><w:t>&gt; de &lt;&lt;NOME&gt;&gt;.</w:t></w:r>"}));
    for (int id : {1, 2}) {
        consulta(10 + id, id, "CONTRATOS", sql);
        parametro(id, "QUANTOS", "Numérico", 1, "3");
    }
    test::ScriptedUi ui;
    TF_ImprimeDocumento janela;
    for (const char* extensao : {"odt", "docx"}) {
        abertos.clear();
        janela.VisualizaDocumentoSemTela(QString(extensao) == "odt" ? 1 : 2, {}, nullptr);
        ASSERT_EQ(janela.DocOpenOffice.size(), 3) << extensao << ui.texts().join("|").toStdString();
        EXPECT_EQ(abertos, janela.DocOpenOffice);
        for (int k = 0; k < 3; ++k) {
            const QString& doc = janela.DocOpenOffice[k];
            EXPECT_EQ(QFileInfo(doc).fileName(), QString("contrato%1.%2").arg(k).arg(extensao));
            EXPECT_EQ(QFileInfo(doc).absolutePath(), QDir(frame::PastaPrivadaUsuario()).absolutePath());
            EXPECT_EQ(test::TextoDocumento(doc).trimmed(), QString("Contrato %1 de Cliente %1 & Cia.").arg(k + 1)) << extensao;
        }
        EXPECT_EQ(ui.texts().last(), QString("Processo Concluído!"));
    }
    // Shown documents stay until the model changes.
    const QStringList mostrados = janela.DocOpenOffice;
    janela.edtDocumento->setText("1");
    janela.edtDocumentoExit();
    EXPECT_TRUE(janela.DocOpenOffice.isEmpty());
    for (const QString& d : mostrados) EXPECT_FALSE(QFile::exists(d));
}

TEST_F(ModelosOffice, TwoTopLevelQueriesNumberOnDetailsAndEmptyQueriesGiveNothingAndNoQueryOneCopy)
{
    const QByteArray odt = test::ModeloOdt(pasta.path(), {"&lt;&lt;NOME&gt;&gt; / &lt;&lt;ITEM&gt;&gt;"});
    modelo(1, 1, "O", "carta.odt", odt);
    consulta(11, 1, "PRIMEIRA", "SELECT 'A' || n AS nome FROM generate_series(1, 2) n ORDER BY n");
    consulta(12, 1, "SEGUNDA", "SELECT 'B' AS nome, '<<NOME>>' AS item");   // a value holding a placeholder
    consulta(13, 1, "ITENS", "SELECT 'detalhe' AS item", 11);               // a detail: not merged
    modelo(2, 1, "O", "vazia.odt", odt);
    consulta(21, 2, "NADA", "SELECT 1 AS nome WHERE false");
    modelo(3, 1, "O", "livre.odt", odt);

    test::ScriptedUi ui;
    TF_ImprimeDocumento janela;
    janela.VisualizaDocumentoSemTela(1, {}, nullptr);
    ASSERT_EQ(janela.DocOpenOffice.size(), 3);
    QStringList textos;
    for (const QString& d : janela.DocOpenOffice) textos << QFileInfo(d).fileName() + ": " + test::TextoDocumento(d).trimmed();
    EXPECT_EQ(textos, QStringList({"carta0.odt: A1 / <<ITEM>>", "carta1.odt: A2 / <<ITEM>>", "carta2.odt: B / <<NOME>>"}));

    janela.VisualizaDocumentoSemTela(2, {}, nullptr);
    EXPECT_TRUE(janela.DocOpenOffice.isEmpty());
    janela.VisualizaDocumentoSemTela(3, {}, nullptr);
    ASSERT_EQ(janela.DocOpenOffice.size(), 1);
    EXPECT_EQ(QFileInfo(janela.DocOpenOffice[0]).fileName(), QString("livre.odt"));
    EXPECT_EQ(test::TextoDocumento(janela.DocOpenOffice[0]).trimmed(), QString("<<NOME>> / <<ITEM>>"));
}

TEST_F(ModelosOffice, AStoredFileNameWithFoldersIsRefusedAndNothingIsWritten)
{
    modelo(1, 1, "O", "../fora.odt", test::ModeloOdt(pasta.path(), {"x"}));
    test::ScriptedUi ui;
    TF_ImprimeDocumento janela;
    janela.edtDocumento->setText("1");
    janela.edtDocumentoExit();
    emit janela.B_Visualiza->clicked();
    EXPECT_TRUE(ui.texts().join("|").contains("Nome de arquivo do modelo inválido")) << ui.texts().join("|").toStdString();
    EXPECT_FALSE(QFile::exists(QDir(frame::PastaPrivadaUsuario()).filePath("../fora.odt")));
    EXPECT_TRUE(janela.DocOpenOffice.isEmpty());
}

TEST_F(ModelosOffice, NoModelNumberWarnsAndACancelledPrintDialogPrintsNothing)
{
    modelo(1, 1, "O", "recibo.odt", test::ModeloOdt(pasta.path(), {"Recibo &lt;&lt;N&gt;&gt;"}));
    consulta(11, 1, "RECIBOS", "SELECT 1 AS n");
    test::ScriptedUi ui;
    test::AnsweringPrintServices impressora;
    impressora.acceptDialog = false;
    TF_ImprimeDocumento janela;
    emit janela.B_Visualiza->clicked();
    EXPECT_EQ(ui.texts(), QStringList({"Informe um modelo antes !!!"}));
    janela.ImprimeDocumentoSemTela(1, {}, nullptr);
    EXPECT_EQ(impressora.dialogs, 1);
    EXPECT_TRUE(janela.DocOpenOffice.isEmpty());
    EXPECT_EQ(ui.texts().size(), 1);
}

TEST_F(ModelosOffice, ALegacyDocModelIsConvertedOnceAndMergedAsOdt)
{
    if (!platform::officeAvailable()) GTEST_SKIP() << "LibreOffice is not installed (scripts/ensure-deps)";
    test::ModeloOdt(pasta.path(), {"Declaração de &lt;&lt;NOME&gt;&gt;"});
    QFile::rename(pasta.filePath("fixture.odt"), pasta.filePath("antigo.odt"));
    QFile doc(platform::convertWithOffice(pasta.filePath("antigo.odt"), "doc", pasta.path()));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    modelo(1, 1, "O", "antigo.doc", doc.readAll());
    consulta(11, 1, "DECLARACOES", "SELECT 'Ana' AS nome UNION ALL SELECT 'Bia' ORDER BY 1");
    test::ScriptedUi ui;
    TF_ImprimeDocumento janela;
    janela.VisualizaDocumentoSemTela(1, {}, nullptr);
    ASSERT_EQ(janela.DocOpenOffice.size(), 2) << ui.texts().join("|").toStdString();
    EXPECT_EQ(QFileInfo(janela.DocOpenOffice[1]).fileName(), QString("antigo1.odt"));
    EXPECT_EQ(test::TextoDocumento(janela.DocOpenOffice[0]).trimmed(), QString("Declaração de Ana"));
    EXPECT_EQ(test::TextoDocumento(janela.DocOpenOffice[1]).trimmed(), QString("Declaração de Bia"));
}

TEST_F(ModelosOffice, PrintingConvertsToPdfAndSendsEachDocumentToTheQueue)
{
    if (!platform::officeAvailable()) GTEST_SKIP() << "LibreOffice is not installed (scripts/ensure-deps)";
    modelo(1, 1, "O", "termo.odt", test::ModeloOdt(pasta.path(), {"Termo de compromisso do romaneio &lt;&lt;ROMANEIO&gt;&gt;"}));
    consulta(11, 1, "TERMO", "SELECT caracter AS romaneio FROM tulva.clausula_in WHERE chave = 3 ORDER BY caracter");
    parametro(1, "ROMANEIOS", "Lista de Valores", 3, "", 150);
    const QByteArray antes = qgetenv("TULVA_CONFIG");
    const QString impressos = pasta.filePath("impressos");
    QFile ini(pasta.filePath("tulva.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QString("[impressao]\npasta_arquivos=%1\nlimite_fila_segundos=30\n").arg(impressos).toUtf8());
    ini.close();
    qputenv("TULVA_CONFIG", ini.fileName().toLocal8Bit());
    test::ScriptedUi ui;
    test::AnsweringPrintServices impressora;
    impressora.dialogAnswer = platform::PrinterChoice{"escritorio", 2};
    platform::setQueueStatusProgram("true");   // an empty queue
    TF_ImprimeDocumento janela;
    janela.ImprimeDocumentoSemTela(1, {{"ROMANEIOS", "5001\n5002"}}, nullptr);
    platform::setQueueStatusProgram("lpstat");
    qputenv("TULVA_CONFIG", antes);
    EXPECT_EQ(ui.texts(), QStringList({"Processo Concluído!"}));
    for (int n = 1; n <= 2; ++n) {
        const QString pdf = QDir(impressos).filePath(QString("tulva-%1.pdf").arg(n, 4, 10, QChar('0')));
        ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
        QProcess texto;
        texto.start("pdftotext", {pdf, "-"});
        ASSERT_TRUE(texto.waitForFinished(60000));
        EXPECT_EQ(QString::fromUtf8(texto.readAllStandardOutput()).trimmed(),
                  QString("Termo de compromisso do romaneio 500%1").arg(n));
    }
    EXPECT_TRUE(janela.DocOpenOffice.isEmpty());   // a print closes its documents
}

} // namespace

namespace {

// A report model: the company's name from one source in the title, one line a romaneio of the
// list parameter in the detail, the count in the summary.
const char* const kRelatorio = R"({
  "title": "Romaneios", "margins": [10, 10, 10, 10], "data": "LINHAS",
  "bands": {
    "title": {"height": 12, "elements": [
      {"kind": "label", "rect": [0, 0, 60, 6], "text": "Romaneios de", "font": {"size": 12, "bold": true}},
      {"kind": "field", "rect": [60, 0, 100, 6], "field": "CABECALHO.EMPRESA", "font": {"size": 12}}]},
    "detail": {"height": 6, "elements": [
      {"kind": "label", "rect": [0, 0, 30, 5], "text": "Romaneio"},
      {"kind": "field", "rect": [30, 0, 40, 5], "field": "ROMANEIO", "align": "right"}]},
    "pageFooter": {"height": 6, "elements": [{"kind": "system", "rect": [150, 0, 40, 5], "value": "paginaDeTotal"}]}
  }})";

TEST_F(ModelosOffice, AReportModelRendersItsDescriptionOverItsRowSources)
{
    modelo(1, 1, "R", "", kRelatorio, "Relação de romaneios");
    consulta(11, 1, "CABECALHO", "SELECT CAST(:EMPRESA AS text) AS empresa");
    consulta(12, 1, "LINHAS", "SELECT caracter AS romaneio FROM tulva.clausula_in WHERE chave = 6 ORDER BY caracter");
    parametro(1, "EMPRESA", "Caracter", 1, "Frigorífico Modelo");
    parametro(1, "ROMANEIOS", "Lista de Valores", 6);
    test::ScriptedUi ui;
    test::AnsweringPrintServices impressora;
    TF_ImprimeDocumento janela;
    janela.VisualizaDocumentoSemTela(1, {{"ROMANEIOS", "7001\n7002\n7003"}}, nullptr);
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join("|").toStdString();
    ASSERT_EQ(impressora.previewPages.size(), 1u);
    EXPECT_EQ(impressora.previewPages[0], 1);
    EXPECT_EQ(impressora.previewCaption, QString("Romaneios"));

    // The same rows rendered to PDF and read back.
    CriaFontesDados(&janela, frame::DataModule_Library->Data_Base, 1, true);
    AtribuiValoresParametros(&janela, banco(), 1, janela.gbParametros);
    auto relatorio = RelatorioDoModelo(&janela, *LeModelo(banco(), 1));
    const QString pdf = pasta.filePath("romaneios.pdf");
    ASSERT_TRUE(relatorio->exportPdf(pdf));
    QProcess texto;
    texto.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished(60000));
    QStringList linhas;
    for (const QString& l : QString::fromUtf8(texto.readAllStandardOutput()).split('\n'))
        if (!l.trimmed().isEmpty()) linhas << l.simplified();
    EXPECT_EQ(linhas, QStringList({"Romaneios de Frigorífico Modelo", "Romaneio 7001", "Romaneio 7002", "Romaneio 7003",
                                   "Página 1 de 1"}));

    // A description naming a source the model has not is refused.
    ModeloDocumento outro = *LeModelo(banco(), 1);
    outro.modelo.replace("CABECALHO.EMPRESA", "OUTRA.EMPRESA");
    EXPECT_THROW(RelatorioDoModelo(&janela, outro), platform::Error);
    relatorio.reset();
    LiberaFontesDados(&janela, banco(), 1);
}

} // namespace
