// Jobs sent through the print system's library to the tests' IPP print system, one connection a run.
#include "frame/Arquivos.h"
#include "platform/Error.h"
#include "platform/printing/PrintSystem.h"
#include "platform/printing/RawPrint.h"
#include "support/ImpressoraIpp.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using namespace tulva;
using namespace tulva::platform;

namespace {

class PrintSystemTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    test::ImpressoraIpp impressora;
    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& data) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
};

TEST_F(PrintSystemTest, ARawJobAndAFileGoThroughTheLibraryWithTheirQueueCopiesTitleAndOptions)
{
    ASSERT_EQ(rawPrintProgram(), QStringLiteral("lp"));
    sendRawToQueue("\x1b@cheque\x0c", QStringLiteral("matricial"), 2, QStringLiteral("Cheques"));
    // A file larger than one block of the send, with lp's option pair.
    QByteArray pdf = "%PDF-1.4\n";
    while (pdf.size() < 200000) pdf += "0123456789abcdef";
    write("nota.pdf", pdf);
    sendFileToQueue(path("nota.pdf"), QString(), 1, QStringLiteral("Nota 12"), {QStringLiteral("-o"), QStringLiteral("media=Custom.180x180mm")});

    const auto jobs = impressora.trabalhos();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].fila, QStringLiteral("matricial"));
    EXPECT_EQ(jobs[0].copias, 2);
    EXPECT_EQ(jobs[0].titulo, QStringLiteral("Cheques"));
    EXPECT_EQ(jobs[0].formato, QStringLiteral("application/vnd.cups-raw"));
    EXPECT_EQ(jobs[0].documento, QByteArray("\x1b@cheque\x0c"));
    EXPECT_EQ(jobs[1].fila, QStringLiteral("padrao"));   // the print system's default queue
    EXPECT_EQ(jobs[1].copias, 1);
    EXPECT_EQ(jobs[1].titulo, QStringLiteral("Nota 12"));
    EXPECT_EQ(jobs[1].formato, QStringLiteral("application/octet-stream"));   // typed by the print system
    EXPECT_TRUE(jobs[1].opcoes.contains(QStringLiteral("media=Custom.180x180mm"))) << jobs[1].opcoes.join(u' ').toStdString();
    EXPECT_EQ(jobs[1].documento, pdf);
}

TEST_F(PrintSystemTest, TheJobsOfARunShareOneConnectionAndJobsOutsideARunEachOpenTheirOwn)
{
    {
        const PrintRun run;
        for (int i = 0; i < 3; ++i) sendRawToQueue("x", QStringLiteral("fila"), 1, QStringLiteral("Dentro %1").arg(i));
        EXPECT_EQ(run.connectionsOpened(), 1);
    }
    ASSERT_EQ(impressora.trabalhos().size(), 3u);
    EXPECT_EQ(impressora.conexoes(), 1);
    for (int i = 0; i < 2; ++i) sendRawToQueue("y", QStringLiteral("fila"), 1, QStringLiteral("Fora %1").arg(i));
    ASSERT_EQ(impressora.trabalhos().size(), 5u);
    EXPECT_EQ(impressora.conexoes(), 3);
}

TEST_F(PrintSystemTest, ARefusalOfThePrintSystemIsRaisedWithItsReasonAndTheRunGoesOn)
{
    const PrintRun run;
    try {
        sendRawToQueue("x", QStringLiteral("recusada"), 1, QStringLiteral("Cheques"));
        FAIL() << "the refusal was not raised";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível imprimir em recusada: Impressora recusada."));
    }
    sendRawToQueue("x", QStringLiteral("fila"), 1, QStringLiteral("Depois"));
    ASSERT_EQ(impressora.trabalhos().size(), 1u);
    EXPECT_EQ(impressora.trabalhos()[0].titulo, QStringLiteral("Depois"));
    EXPECT_EQ(run.connectionsOpened(), 1);
}

// frame::ImprimeArquivo with the deployed "lp": a job through the library, named after the file;
// with impressao/pasta_arquivos set, the file goes into that folder and nothing to the print
// system; with another program named, that program gets the file, as before.
TEST_F(PrintSystemTest, AFilePrintedWithTheDeployedSpoolerIsAJobOrAFileOfTheFolder)
{
    write("boleto.pdf", "%PDF-1.4 boleto");
    const QByteArray antes = qgetenv("TULVA_CONFIG");
    write("tulva.ini", "[programas]\nimprime_arquivo=lp\n");
    qputenv("TULVA_CONFIG", path("tulva.ini").toLocal8Bit());
    EXPECT_TRUE(frame::ImprimeArquivo(path("boleto.pdf")));
    ASSERT_EQ(impressora.trabalhos().size(), 1u);
    EXPECT_EQ(impressora.trabalhos()[0].fila, QStringLiteral("padrao"));
    EXPECT_EQ(impressora.trabalhos()[0].titulo, QStringLiteral("boleto.pdf"));
    EXPECT_EQ(impressora.trabalhos()[0].documento, QByteArray("%PDF-1.4 boleto"));
    EXPECT_FALSE(frame::ImprimeArquivo(path("nao-existe.pdf")));

    write("tulva.ini", QStringLiteral("[programas]\nimprime_arquivo=lp\n[impressao]\npasta_arquivos=%1\n").arg(path("impressos")).toUtf8());
    EXPECT_TRUE(frame::ImprimeArquivo(path("boleto.pdf")));
    QFile copia(path("impressos/tulva-0001.pdf"));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), QByteArray("%PDF-1.4 boleto"));
    EXPECT_EQ(impressora.trabalhos().size(), 1u);   // nothing more reached the print system

    write("imprime.sh", QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" > '%1'\n").arg(path("impresso.txt")).toUtf8());
    QFile::setPermissions(path("imprime.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    write("tulva.ini", QStringLiteral("[programas]\nimprime_arquivo=%1\n").arg(path("imprime.sh")).toUtf8());
    EXPECT_TRUE(frame::ImprimeArquivo(path("boleto.pdf")));
    qputenv("TULVA_CONFIG", antes);
    QFile impresso(path("impresso.txt"));
    for (int i = 0; i < 200 && !(impresso.exists() && impresso.size() > 0); ++i) QThread::msleep(25);
    ASSERT_TRUE(impresso.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(impresso.readAll()).trimmed(), path("boleto.pdf"));
    EXPECT_EQ(impressora.trabalhos().size(), 1u);
}

} // namespace
