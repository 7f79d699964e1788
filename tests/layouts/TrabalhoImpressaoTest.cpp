// The print job of a layout and its unit of work on real PostgreSQL: what it records is kept
// exactly when the job left for the print system; a preview keeps its unit before it shows; a
// dialog not confirmed opens nothing; the window's printer dialog names the job's queue.
#include "layouts/base/TrabalhoImpressao.h"
#include "layouts/base/PortaFaturamento.h"

#include "frame/FrameTestSupport.h"
#include "platform/Error.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/PrintDialog.h"
#include "platform/printing/RawPrint.h"
#include "platform/PrintingTestSupport.h"
#include "support/ScriptedUi.h"

#include "platform/Abort.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::layouts;

namespace {

class Trabalho : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoPreparada(1);
        banco->execute(QStringLiteral("CREATE TEMP TABLE gravado (n int)"));
        impressora.TamanhoQteColunas = 160;
        impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
    }
    void TearDown() override { platform::setRawPrintProgram(QStringLiteral("lp")); }
    int gravados() { return banco->scalar(QStringLiteral("SELECT count(*) FROM gravado")).toInt(); }
    void grava() { banco->execute(QStringLiteral("INSERT INTO gravado VALUES (1)")); }

    QTemporaryDir pasta;
    std::unique_ptr<platform::Connection> banco;
    platform::MatrixPrinter impressora;
    test::AnsweringPrintServices ui;
};

TEST_F(Trabalho, APrintedJobKeepsItsUnitOnlyWhenItLeft)
{
    {
        TrabalhoImpressao t(impressora, *banco);
        ASSERT_TRUE(t.Abre());
        EXPECT_EQ(impressora.OpcoesPreview.BotaoImprimir, platform::EstadoBotao::Ativo);
        EXPECT_TRUE(banco->inTransaction()) << "the unit begins after the dialog";
        grava();
        impressora.Imp(4, 128, QStringLiteral("007001"));
        EXPECT_TRUE(t.Fecha());
    }
    EXPECT_FALSE(banco->inTransaction());
    EXPECT_EQ(gravados(), 1);
    EXPECT_TRUE(QFile::exists(impressora.outputFile));

    // Nothing placed: nothing leaves, nothing is kept.
    {
        TrabalhoImpressao t(impressora, *banco);
        ASSERT_TRUE(t.Abre());
        grava();
        EXPECT_FALSE(t.Fecha());
    }
    EXPECT_EQ(gravados(), 1);

    // A failure before the end: the job dropped unprinted, the unit rolled back.
    QFile::remove(impressora.outputFile);
    {
        TrabalhoImpressao t(impressora, *banco);
        ASSERT_TRUE(t.Abre());
        grava();
        impressora.Imp(4, 128, QStringLiteral("007002"));
    }
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_FALSE(QFile::exists(impressora.outputFile));
    EXPECT_EQ(gravados(), 1);
}

TEST_F(Trabalho, APrintSystemThatRefusesTheJobKeepsNothing)
{
    impressora.outputFile.clear();
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    {
        QFile f(lp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ncat > /dev/null\necho 'lp: impressora fora de linha' >&2\nexit 1\n");
    }
    QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::setRawPrintProgram(lp);
    TrabalhoImpressao t(impressora, *banco);
    ASSERT_TRUE(t.Abre());
    grava();
    impressora.Imp(4, 128, QStringLiteral("007001"));
    EXPECT_THROW(t.Fecha(), platform::Error);
    EXPECT_FALSE(banco->inTransaction());
    EXPECT_EQ(gravados(), 0);
}

TEST_F(Trabalho, APreviewKeepsItsUnitBeforeItShowsAndCannotPrint)
{
    bool emTransacao = true;
    struct Previa : test::AnsweringPrintServices {
        std::function<void()> aoMostrar;
        std::optional<platform::PrinterChoice> preview(const platform::PageSource& p, const QString& c, bool canPrint) override
        {
            aoMostrar();
            return AnsweringPrintServices::preview(p, c, canPrint);
        }
    } previa;
    previa.dialogAnswer.preview = true;
    previa.previewAnswer = platform::PrinterChoice{};
    previa.aoMostrar = [&] { emTransacao = banco->inTransaction(); };
    TrabalhoImpressao t(impressora, *banco);
    ASSERT_TRUE(t.Abre());
    EXPECT_TRUE(t.previa());
    EXPECT_EQ(impressora.OpcoesPreview.BotaoImprimir, platform::EstadoBotao::Inativo);
    grava();
    impressora.Imp(4, 128, QStringLiteral("007001"));
    EXPECT_FALSE(t.Fecha()) << "a preview never prints";
    EXPECT_FALSE(emTransacao) << "no lock waits on the user looking at the preview";
    EXPECT_EQ(previa.previewCanPrint, std::vector<bool>{false});
    EXPECT_EQ(gravados(), 1);
    EXPECT_FALSE(QFile::exists(impressora.outputFile));
}

TEST_F(Trabalho, ADialogNotConfirmedOpensNothingAndTheWindowsDialogNamesTheQueue)
{
    ui.acceptDialog = false;
    {
        TrabalhoImpressao t(impressora, *banco);
        EXPECT_FALSE(t.Abre());
        EXPECT_FALSE(t.aberto());
        EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
        EXPECT_FALSE(banco->inTransaction());
    }
    platform::PrintDialog dialogo;
    {
        TrabalhoImpressao t(impressora, *banco);
        EXPECT_FALSE(t.Abre(Dialogo::PrintDialog, &dialogo));
    }
    EXPECT_EQ(ui.dialogs, 2);

    ui.acceptDialog = true;
    ui.dialogAnswer.printer = QStringLiteral("matricial-expedicao");
    ui.dialogAnswer.copies = 2;
    {
        TrabalhoImpressao t(impressora, *banco);
        ASSERT_TRUE(t.Abre(Dialogo::PrintDialog, &dialogo));
        EXPECT_FALSE(t.previa());
    }
    EXPECT_EQ(ui.dialogOfferedPages.back(), true);
    EXPECT_EQ(dialogo.printer, QStringLiteral("matricial-expedicao")) << "the answers kept for the next showing";
    EXPECT_EQ(impressora.PortaComunicacao, QStringLiteral("matricial-expedicao"));
    EXPECT_EQ(impressora.NumerodeCopias, 2);

    // A dialog that fails leaves no job open behind it.
    struct Falha : test::AnsweringPrintServices {
        bool choosePrinter(platform::PrinterChoice&, bool, bool) override { throw platform::Error("sem impressoras"); }
    } falha;
    {
        TrabalhoImpressao t(impressora, *banco);
        EXPECT_THROW(t.Abre(), platform::Error);
    }
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());

    // An empty choice keeps a Windows port: the default queue.
    platform::MatrixPrinter lpt;
    platform::PrintDialog vazio;
    vazio.applyTo(lpt);
    EXPECT_EQ(lpt.PortaComunicacao, QStringLiteral("LPT1"));
}

// A layout without a dialog: the job opens on the component's printer, never as a preview (a
// preview left on by an earlier Setup included), and its unit begins; no dialog is shown.
TEST_F(Trabalho, AJobWithoutADialogPrintsWithoutAPreview)
{
    impressora.OpcoesPreview.Preview = true;
    {
        TrabalhoImpressao t(impressora, *banco);
        ASSERT_TRUE(t.Abre(Dialogo::Nenhum));
        EXPECT_FALSE(t.previa());
        EXPECT_TRUE(banco->inTransaction());
        grava();
        impressora.Imp(3, 130, QStringLiteral("7001"));
        EXPECT_TRUE(t.Fecha());
    }
    EXPECT_EQ(ui.dialogs, 0);
    EXPECT_TRUE(ui.previewCanPrint.empty());
    EXPECT_FALSE(impressora.OpcoesPreview.Preview);
    EXPECT_EQ(gravados(), 1);
    EXPECT_TRUE(QFile::exists(impressora.outputFile));
}

// A note's billing type by its species and category, and the port of the type: the queue it names
// reaches the print program as the one argument of -d (a Windows port: none, the default queue); a
// type without a port is told and aborts silently before any job opens, the printer untouched.
TEST_F(Trabalho, TheBillingTypesPortNamesTheQueueOfTheJob)
{
    const struct { const char* especie; QVariant categoria; int tipo; } tipos[] = {
        {"NS", 99, 4}, {"NA", 150, 5}, {"NS", 150, 3}, {"NA", 99, 3}, {"NF", 99, 3}, {"NS", QVariant(), 3},
    };
    for (const auto& t : tipos)
        EXPECT_EQ(TipoFaturamento(QString::fromLatin1(t.especie), t.categoria), t.tipo) << t.especie;

    banco->execute(QStringLiteral(
        "INSERT INTO tulva_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) VALUES "
        "(3, 'NORMAL', 'matricial_expedicao'), (4, 'SERVICO', '\\\\servidor\\fila'), (6, 'LPT', 'LPT1')"));

    // A stand-in print program that writes each argument on a line of its own.
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    {
        QFile f(lp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1/args'\ncat > /dev/null\n")
                    .arg(pasta.path()).toUtf8());
    }
    QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::setRawPrintProgram(lp);
    const auto argumentos = [&] {
        QFile f(pasta.filePath(QStringLiteral("args")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    };

    const struct { int tipo; const char* fila; } portas[] = {{3, "matricial_expedicao"}, {4, "fila"}, {6, nullptr}};
    for (const auto& p : portas) {
        platform::MatrixPrinter rd;
        AplicaPortaFaturamento(rd, *banco, p.tipo);
        rd.Abrir();
        rd.Imp(1, 1, QStringLiteral("NOTA"));
        rd.Fechar();
        const QStringList a = argumentos();
        const qsizetype d = a.indexOf(QStringLiteral("-d"));
        if (p.fila) {
            ASSERT_GE(d, 0) << p.tipo;
            EXPECT_EQ(a.value(d + 1), QString::fromLatin1(p.fila));
        } else {
            EXPECT_EQ(d, -1) << a.join(u' ').toStdString();
        }
    }

    test::ScriptedUi roteiro;
    platform::MatrixPrinter rd;
    rd.PortaComunicacao = QStringLiteral("anterior");
    EXPECT_THROW(AplicaPortaFaturamento(rd, *banco, 5), platform::Abort);
    ASSERT_EQ(roteiro.messages().size(), 1);
    EXPECT_EQ(roteiro.messages()[0].text, QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."));
    EXPECT_EQ(roteiro.messages()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(roteiro.messages()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(rd.PortaComunicacao, QStringLiteral("anterior"));
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
}

} // namespace
