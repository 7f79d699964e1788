// The cheque printing through the host program: tulva-host loads libtulvafin, opens "Impressão dos
// Cheques" and a roteiro numbers two cheques, printing their faces, backs and copies into files
// of a print folder, as a user at a workstation without a matrix printer would.
#include "HostRun.h"
#include "payments/ChequesSupport.h"
#include "platform/Ansi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace tulva;

namespace {

// Gives the host a private copy of the settings that sends print jobs to a temporary folder, then
// plays the roteiro against the test database. The results are checked from two sides: the text of
// the job files and the document numbers left on the bank movements. The settings and the roteiro
// must be complete on disk before the host starts, since it reads them as a separate process.
TEST(ChequesHost, ARunThroughTheHostPrintsFacesBacksAndCopiesIntoTheFolderAndNumbersTheMovements)
{
    test::SemeiaCheques();
    // Removed with its contents when the test ends, so the settings, the roteiro and the printed
    // jobs leave nothing behind.
    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    // The deployed settings of the run, with the folder that takes the print jobs.
    const QString ini = pasta.filePath(QStringLiteral("tulva.ini"));
    {
        // The settings in force are only read; each key is copied, so the host keeps the rest of
        // its configuration and the shared file stays unchanged.
        QSettings atuais(qEnvironmentVariable("TULVA_CONFIG"), QSettings::IniFormat);
        QSettings novas(ini, QSettings::IniFormat);
        for (const QString& chave : atuais.allKeys()) novas.setValue(chave, atuais.value(chave));
        // Set after the copy, so it wins over a folder already named there. The closing brace
        // matters too: QSettings writes its pending values when destroyed, and the host is started
        // after that.
        novas.setValue(QStringLiteral("impressao/pasta_arquivos"), impressos);
    }
    const QString roteiro = pasta.filePath(QStringLiteral("roteiro.txt"));
    // Control names such as AdrockSpinEdit1 and B_OK occur in more than one window, so the steps
    // depend on the preceding "wait" or on a window prefix. The questions are answered in the
    // order faces, backs, copies, list, and the 7 typed in the last dialog is the number the first
    // copy carries.
    test::writeFile(roteiro, QStringLiteral("wait F_Impressao_Cheque_Brovanta\n"
                                            "type AdrockSpinEdit1 341\n"
                                            "type AdrockSpinEdit4 102\n"
                                            "click b_executa\n"
                                            "click B_Print\n"
                                            "answer Yes Deseja imprimir o(s) cheque(s) ?\n"
                                            "wait F_Impressora\n"
                                            "click F_Impressora/B_OK\n"
                                            "answer Yes Deseja imprimir o(s) verso(s) do(s) cheque(s) ?\n"
                                            "wait F_Impressora\n"
                                            "click F_Impressora/B_OK\n"
                                            "answer Yes Deseja imprimir a(s) cópia(s) de cheque(s) ?\n"
                                            "wait F_Impressao_Cheque_Brovanta_Numero\n"
                                            "type AdrockSpinEdit1 7\n"
                                            "click F_Impressao_Cheque_Brovanta_Numero/B_OK\n"
                                            "answer No Deseja imprimir a relação de cheques emitidos ?\n"
                                            "click F_Impressao_Cheque_Brovanta/B_Sair\n")
                                 .toUtf8());

    // Only the child's environment gets the new settings path; this process keeps its own for the
    // tests that follow.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("TULVA_CONFIG"), ini);
    const test::HostRun run = test::RunHostProgram({QStringLiteral("--database"), test::TestDatabase::instance().conninfo(),
                                                    QStringLiteral("--company"), QStringLiteral("1"), QStringLiteral("--roteiro"),
                                                    roteiro, QStringLiteral("tulvafin"),
                                                    QStringLiteral("ex_impressao_cheque_brovanta")},
                                                   120000, ambiente);
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("message: Deseja imprimir o(s) cheque(s) ? -> Yes"))) << run.out.toStdString();

    // Three jobs in the order printed: the faces, the backs and the copy listing.
    const QStringList arquivos = QDir(impressos).entryList(QDir::Files, QDir::Name);
    // An ASSERT, because the lines below index the three names. The numbered names sort in print
    // order, so index 0 is the faces, 1 the backs and 2 the copies.
    ASSERT_EQ(arquivos, (QStringList{QStringLiteral("tulva-0001.prn"), QStringLiteral("tulva-0002.prn"), QStringLiteral("tulva-0003.prn")}));
    const QByteArray faces = test::readFile(QDir(impressos).filePath(arquivos[0]));
    EXPECT_TRUE(faces.contains("(80,00)(OITENTA REAIS***")) << faces.toStdString();
    EXPECT_TRUE(faces.contains("Cliente Gama*****"));
    EXPECT_TRUE(faces.contains("Despesas Diversas*****"));
    EXPECT_TRUE(faces.contains("Campinas, 07    Marco"));   // the printer's own letters
    const QByteArray versos = test::readFile(QDir(impressos).filePath(arquivos[1]));
    EXPECT_TRUE(versos.contains("Este cheque destina-se ao pagamento de:  DUP-400")) << versos.toStdString();
    // Decoded from the ANSI code page before comparing, as the job is not written in UTF-8.
    const QString copias = platform::fromAnsi(test::readFile(QDir(impressos).filePath(arquivos[2])));
    EXPECT_TRUE(copias.startsWith(QString(46, u' ') + QStringLiteral("Copia: 7/1\r\n"))) << copias.toStdString();
    EXPECT_TRUE(copias.contains(QStringLiteral("Copia: 10/1\r\n")));

    // The two faces printed, their movements numbered with their payees; the others untouched.
    auto banco = test::SessaoPreparada();
    // A NULL documento would make its whole "id:documento" text NULL, and string_agg would skip
    // it. "9401:-" therefore proves a stored dash, not an empty field. The ORDER BY keeps the
    // string the same on every run.
    const auto r = banco->exec(QStringLiteral(R"(
        SELECT string_agg(sequencial_movimento_bancario || ':' || documento, ' ' ORDER BY sequencial_movimento_bancario)
          FROM tulva_fin.movimento_bancario WHERE sequencial_movimento_bancario IN (9401, 9402, 9403, 9408))"));
    // The numbers do not follow the movements' ids: 9408 takes 101 and 9403 takes 102.
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("9401:- 9402:- 9403:102 9408:101"));
}

} // namespace
