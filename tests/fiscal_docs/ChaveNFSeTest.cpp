// The NFS-e key dialog writing the emission server's table "TspdNFSe" through unixODBC: the data
// source "EdocNFSe" of an odbc.ini the test writes for its own cluster (driver, socket, database
// and login there, none in the program), the table in the test's database. The dialog alone, and
// through the console's send with each handle's own RPS; pictures of the dialog and of the tab.
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/nfe/EnvioNFe.h"
#include "fiscal_docs/nfse/EnvioNFSe.h"
#include "fiscal_docs/nfse/TF_eDocSetaChaveNFSe.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Field.h"
#include "platform/Uncaught.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
namespace console = tulva::fiscal_docs::console;
namespace nfse = tulva::fiscal_docs::nfse;
namespace nfe = tulva::fiscal_docs::nfe;

namespace {

// The function-local static creates the directory on the first call and keeps it until the process
// ends, so the odbc.ini path placed in the environment stays valid for every test of the suite.
QTemporaryDir& PastaOdbc()
{
    static QTemporaryDir pasta;
    return pasta;
}

// The ini file is written once for the suite, while the table is created and dropped around each
// test. Rows are prepared and read over servidorBanco, a connection separate from the one the
// dialog opens through ODBC, so only committed writes of the dialog can show up in linhas().
class ChaveNFSe : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString conninfo = test::TestDatabase::instance().conninfo();
        // Takes the text after "host=" up to the next blank: "host=/tmp/pg port=5432" gives
        // "/tmp/pg". Without a match the capture is empty and Servername would be left blank.
        const QString socket = QRegularExpression(QStringLiteral("host=(\\S+)")).match(conninfo).captured(1);
        QFile ini(PastaOdbc().filePath(QStringLiteral("odbc.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The two-argument arg() fills %1 and %2 in one pass, so a percent sign inside the socket
        // path is not taken for a placeholder.
        ini.write(QStringLiteral("[EdocNFSe]\nDriver=/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so\nServername=%1\nPort=5432\n"
                                 "Database=%2\nUsername=postgres\n")
                      .arg(socket, test::TestDatabase::instance().name())
                      .toUtf8());
        // Closing flushes the text to disk before the driver manager opens the file by name.
        ini.close();
        // unixODBC looks up the data source through these two variables, one naming the file and
        // the other the directory of the system files. They must be set before the first ODBC
        // connection of the process.
        qputenv("ODBCINI", ini.fileName().toLocal8Bit());
        qputenv("ODBCSYSINI", PastaOdbc().path().toLocal8Bit());
    }
    void SetUp() override
    {
        // The server's table, committed, so the ODBC connection sees it.
        servidorBanco = test::TestDatabase::instance().connectAdmin();
        servidorBanco->execute(QStringLiteral(R"(
            CREATE TABLE public."TspdNFSe" (handle numeric, nrps varchar(20), serie varchar(5), situacao varchar(20),
                                           nprotocolo varchar(200), dtautorizacao date, nnota varchar(20),
                                           codverificacao varchar(20)))"));
        // Each row tests one condition: handle 1 is rejected with RPS 15 and must change, handle 2
        // has the same RPS but is authorised, and handle 3 is rejected but belongs to RPS 16.
        servidorBanco->execute(QStringLiteral(R"(
            INSERT INTO public."TspdNFSe" VALUES (1, '15', '1', 'REJEITADA', NULL, NULL, NULL, 'X1'),
                                                 (2, '15', '1', 'AUTORIZADA', 'OUTRA', '2026-01-02', '15', 'X2'),
                                                 (3, '16', '1', 'REJEITADA', NULL, NULL, NULL, 'X3'))"));
    }
    // The table was committed, so no rollback removes it; without this drop the next test's CREATE
    // TABLE would fail.
    void TearDown() override { servidorBanco->execute(QStringLiteral(R"(DROP TABLE IF EXISTS public."TspdNFSe")")); }

    // handle: situation|nprotocolo|dtautorizacao|nnota|codverificacao
    QStringList linhas()
    {
        // concat_ws skips NULLs, which would shift the columns, so each nullable one becomes "-":
        // handle 3 starts as "3|REJEITADA|-|-|-|X3". An empty string stays empty and can be told
        // from NULL. The order by handle puts handle n at index n-1.
        QStringList v;
        const auto r = servidorBanco->exec(QStringLiteral(
            R"(SELECT concat_ws('|', handle, situacao, coalesce(nprotocolo, '-'), coalesce(dtautorizacao::text, '-'),
                                coalesce(nnota, '-'), coalesce(codverificacao, '-')) FROM public."TspdNFSe" ORDER BY handle)"));
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toString();
        return v;
    }
    static QString Protocolo(const QString& chave)
    {
        // For the key ABCD-XYZW on 5 March 2026 this gives "ABCD-XYZW_05/03/2026
        // 00:00:00_1_2705101"; the time is fixed text, only the date follows the clock.
        return chave + QStringLiteral("_") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00:00_1_2705101");
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<platform::Connection> servidorBanco;
};

} // namespace

TEST_F(ChaveNFSe, AShortKeyIsRefusedAndAKeyOfNineWritesOnlyTheRejectedRowsOfItsRps)
{
    nfse::TF_eDocSetaChaveNFSe d;
    d.edNFSe->setText(QStringLiteral("15"));
    // Read-only stops typing but not setText, which is how the RPS number is filled in from code.
    EXPECT_TRUE(d.edNFSe->isReadOnly());
    // Seven characters: the click must end in the message alone, with the dialog's result still
    // Rejected.
    d.edChave->setText(QStringLiteral("ABCDXYZ"));
    d.B_OK->click();
    EXPECT_EQ(ui.texts(), QStringList{"Informe a chave!"});
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
    const QStringList antes = linhas();
    d.edChave->setText(QStringLiteral("ABCD-XYZW"));
    test::SalvaRetrato(d, QStringLiteral("chave-nfse.png"));
    d.B_OK->click();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(ui.texts().value(1), QStringLiteral("Ok, chave aplicada!"));
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    // Row 1 ends in a bare "|" because codverificacao goes from X1 to an empty string, not to
    // NULL, which would read "|-". The other two rows must equal the copy taken before the
    // accepted click.
    EXPECT_EQ(linhas(), (QStringList{"1|ENVIADA|" + Protocolo("ABCD-XYZW") + "|" + hoje + "|15|", antes[1], antes[2]}));
}

TEST_F(ChaveNFSe, ADatabaseErrorIsRaisedAndTheDialogStaysOpen)
{
    // Without the column the dialog's write fails in the database, and the error text names nnota,
    // which the last check looks for.
    servidorBanco->execute(QStringLiteral(R"(ALTER TABLE public."TspdNFSe" DROP COLUMN nnota)"));
    QString erro;
    // The error raised in the click arrives at this handler instead of the test's own call stack,
    // so its text is kept in erro for the checks.
    platform::setUncaughtHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            erro = QString::fromUtf8(x.what());
        }
    });
    nfse::TF_eDocSetaChaveNFSe d;
    d.edNFSe->setText(QStringLiteral("15"));
    d.edChave->setText(QStringLiteral("ABCD-XYZW"));
    d.B_OK->click();
    // The handler holds a reference to the local erro and must be removed before the test returns.
    platform::setUncaughtHandler({});
    EXPECT_NE(d.result(), int(QDialog::Accepted));
    EXPECT_FALSE(ui.texts().contains(QStringLiteral("Ok, chave aplicada!")));
    EXPECT_TRUE(erro.contains(QStringLiteral("nnota"))) << erro.toStdString();
}

TEST_F(ChaveNFSe, TheConsolesSendAsksEachHandlesKeyWithItsOwnRps)
{
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"), QStringLiteral("faturamento"),
                                        QStringLiteral("senha-um")}};
    auto& banco = biblioteca.banco();
    // Seeds and parameters live in this open transaction on the application's connection and
    // vanish at the ROLLBACK. The table "TspdNFSe" is outside it, so linhas() still sees the
    // dialog's writes afterwards.
    banco.execute(QStringLiteral("BEGIN"));
    test::Semeia(banco, {"empresa", "nfse"});
    banco.execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 1"),
                  {{QStringLiteral("p"), QString::number(servidor.porta())}});
    // Stores the three ids under number 10, the same number gerenciarNFSe receives below.
    frame::GravaClausulaInNumeros(banco, 10, {9101, 9102, 9103});
    console::ConfiguracaoEdoc configuracao;
    configuracao.tempoLimiteMs = 20000;
    console::TF_eDoc janela(nullptr, configuracao);
    nfe::InstalaNFe(janela);
    nfse::InstalaNFSe(janela);
    QStringList mostradas;
    // The handlers must be queued in the order the dialogs open, since each static_cast trusts
    // that order: the console first, then the two key dialogs that its send opens while this
    // handler is still running.
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<console::TF_eDoc&>(d);
        test::SalvaRetrato(j, QStringLiteral("nfse.png"));
        j.btnEnvia->click();
        return int(QDialog::Accepted);
    });
    ui.onModal([&](QDialog& d) {
        auto& c = static_cast<nfse::TF_eDocSetaChaveNFSe&>(d);
        mostradas << c.edNFSe->text();
        c.edChave->setText(QStringLiteral("QWER-TYUI"));
        c.B_OK->click();
        // Returns what the dialog itself decided, so a key it refused would reach the console as a
        // refusal.
        return c.result();
    });
    ui.onModal([&](QDialog& d) {
        auto& c = static_cast<nfse::TF_eDocSetaChaveNFSe&>(d);
        mostradas << c.edNFSe->text();
        return int(QDialog::Rejected);
    });
    janela.gerenciarNFSe(10);
    banco.execute(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(mostradas, (QStringList{"15", "16"})) << ui.texts().join(u'\n').toStdString();
    const QStringList l = linhas();
    // The prefix check covers handle, situation and protocol only; value() gives an empty string
    // if the row is absent, so the test fails instead of crashing.
    EXPECT_TRUE(l.value(0).startsWith("1|ENVIADA|" + Protocolo("QWER-TYUI"))) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l.value(2).startsWith(QStringLiteral("3|REJEITADA|-"))) << l.join(u'\n').toStdString(); // cancelled: nothing written
}
