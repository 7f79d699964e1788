// tulvacob's shared routines on DBXConnection, and the opener of its window exports.
#include "CobTestSupport.h"

#include "collection_files/base/AbreFormulario.h"
#include "collection_files/base/Rotinas7.h"
#include "collection_files/remessa/TF_ArquivoRemessa.h"
#include "collection_files/retorno/TF_ArquivoRetorno.h"
#include "platform/Currency.h"
#include "platform/DatabaseError.h"

#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::cob;
using remessa::F_ArquivoRemessa;
using remessa::MostraArquivoRemessa;
using retorno::F_ArquivoRetorno;
using retorno::MostraArquivoRetorno;

namespace {

// Runs the shared routines mostly against a live database and checks both their results and what
// they leave behind. Rotinas7Cob tests reach the tables through Banco(), and undo their data
// changes by rollback or by clearing the key they used. The text routines are tested without a
// database, and the grid export writes into a temporary folder while ScriptedUi answers its
// dialogs. The window tests follow the global form references, which must point at the live dialog
// and be null once it is freed.
class Rotinas7Cob : public test::CobConectada {};

TEST_F(Rotinas7Cob, ProximoSequencial7TrimsTheNameAndNamesOnlyAMissingSequence)
{
    // Both calls must reach the same sequence despite the padding and the different case, so the
    // second value is exactly one higher, as 8 after 7. Another user drawing from the sequence in
    // between would break the check.
    const double primeiro = ProximoSequencial7(QStringLiteral("  TULVA_FIN.SQ_HOMOLOGACAO_BOLETO "));
    EXPECT_EQ(ProximoSequencial7(QStringLiteral("tulva_fin.sq_homologacao_boleto")), primeiro + 1);
    try {
        ProximoSequencial7(QStringLiteral(" TULVA_FIN.SQ_NAO_HA "));
        FAIL() << "a missing sequence gave a value";
    } catch (const platform::Error& e) {
        // The message carries the name already trimmed, although the call passed it with blanks
        // around it.
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Sequence TULVA_FIN.SQ_NAO_HA não existe!"));
    }
}

TEST_F(Rotinas7Cob, LeConfig7ReadsTheSettingOrNull)
{
    Banco().begin();
    Banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET ativa_log_auditoria = 1"));
    EXPECT_EQ(LeConfig7(QStringLiteral("ativa_log_auditoria")).toInt(), 1);
    // PostgreSQL aborts a transaction when a statement in it fails, so this lookup comes last and
    // the empty-table case below starts a new one.
    EXPECT_THROW(LeConfig7(QStringLiteral("coluna_que_nao_existe")), platform::DatabaseError);
    Banco().rollback();
    Banco().begin();
    Banco().execute(QStringLiteral("DELETE FROM tulva.config_tulva"));
    EXPECT_TRUE(LeConfig7(QStringLiteral("ativa_log_auditoria")).isNull());
    Banco().rollback();
}

TEST_F(Rotinas7Cob, SessionLookupsRunOnTheLibrarysConnection)
{
    EXPECT_EQ(EmpresaAtual7().toInt(), 1);
    EXPECT_EQ(UsuarioBanco7(), QStringLiteral("OPERADOR"));
    EXPECT_LT(qAbs(DataServidor7().secsTo(QDateTime::currentDateTime())), 60);
}

TEST_F(Rotinas7Cob, GravaClausulaIn7WritesMoneyAndDatesToTheirColumns)
{
    // Rows left under key 77 by a run that stopped early would spoil the count below, because a
    // failed ASSERT skips the clearing at the end.
    LimpaClausulaIn7(77);
    // A currency unit is a ten-thousandth: 12345 units must be read back as 1.2345.
    GravaClausulaIn7(77, QVariant::fromValue(platform::Currency::fromUnits(12345)));
    GravaClausulaIn7(77, QDate(2025, 3, 4));
    GravaClausulaIn7(77, QStringLiteral("O'Neil"));
    // A bool has no column to go to and is refused. The count of three rows below shows that it
    // stored nothing either.
    EXPECT_THROW(GravaClausulaIn7(77, true), platform::Error);
    // PostgreSQL sorts nulls last, so the number comes first, then the date, then the text. Each
    // value is therefore found on the diagonal: (0,0), (1,1), (2,2).
    auto r = Banco().exec(QStringLiteral(
        "SELECT numero::text, data::date::text, caracter FROM tulva.clausula_in WHERE chave = 77 ORDER BY numero, data, caracter"));
    ASSERT_EQ(r.rowCount(), 3);
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("1.2345"));
    EXPECT_EQ(r.value(1, 1).toString(), QStringLiteral("2025-03-04"));
    EXPECT_EQ(r.value(2, 2).toString(), QStringLiteral("O'Neil"));
    LimpaClausulaIn7(77);
}

TEST(Rotinas7Texto, CipherSplitterAndReplacement)
{
    // The round trip is repeated so that a result varying from call to call would be noticed.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Criptografa7("D", Criptografa7("E", "abc", "K1"), "K1"), QStringLiteral("abc"));
    // The action letter is case-sensitive: "e" is not "E" and gives an empty string.
    EXPECT_EQ(Criptografa7("e", "abc", "K1"), QString());
    // Line breaks are dropped and do not separate, so "b\r\nc" becomes the one item "bc". Two
    // separators in a row give an empty item.
    EXPECT_EQ(QuebraTexto7(QStringLiteral("a;b\r\nc;;d"), QStringLiteral(";")),
              (QStringList{"a", "bc", "", "d"}));
    // A trailing separator adds a last empty item, whereas an empty text gives no items at all.
    EXPECT_EQ(QuebraTexto7(QStringLiteral("a;"), QStringLiteral(";")), (QStringList{"a", ""}));
    EXPECT_TRUE(QuebraTexto7(QString(), QStringLiteral(";")).isEmpty());
    // Inserted text is not searched again: three letters become six, and the replacement ends
    // although it contains what it replaces.
    EXPECT_EQ(SubstituiTexto7("aaa", "a", "aa"), QStringLiteral("aaaaaa"));
    EXPECT_EQ(SubstituiTexto7("abc", "", "x"), QStringLiteral("abc"));
}

class ExportaGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        modelo.setHorizontalHeaderLabels({"Nome", "Valor"});
        modelo.appendRow({new QStandardItem("A & <B>"), new QStandardItem("12")});
        // Replaces the text "12" with a real number, which the export must write as a Number cell
        // and not as a String.
        modelo.item(0, 1)->setData(12.5, Qt::DisplayRole);
    }
    QString lido(const QString& arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir pasta;
    QStandardItemModel modelo;
    test::ScriptedUi ui;
};

TEST_F(ExportaGrid, NameWithoutExtensionGetsXlsAndTheRowsAreWritten)
{
    ui.saveAs(pasta.filePath("dados"));
    ExportaGrid7(modelo);
    const QString conteudo = lido(pasta.filePath("dados.xls"));
    EXPECT_TRUE(conteudo.contains("<Data ss:Type=\"String\">Nome</Data>"));
    EXPECT_TRUE(conteudo.contains("A &amp; &lt;B&gt;"));
    EXPECT_TRUE(conteudo.contains("<Data ss:Type=\"Number\">12.5</Data>"));
    EXPECT_FALSE(QFile::exists(pasta.filePath("dados.Null")));
    EXPECT_EQ(ui.texts(), QStringList{"Exportação do grid concluída."});
}

TEST_F(ExportaGrid, ExistingFileIsKeptOnNoAndOtherExtensionsAreRefused)
{
    // The upper-case extension must be accepted as xls, so that the export gets as far as asking
    // about the existing file.
    const QString existente = pasta.filePath("velho.XLS");
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("antigo");
    f.close();
    ui.saveAs(existente);
    ui.answer(QMessageBox::No);
    ExportaGrid7(modelo);
    EXPECT_EQ(lido(existente), QStringLiteral("antigo"));
    EXPECT_EQ(ui.texts(), QStringList{"Arquivo já existe. Deseja substituí-lo?"});

    ui.saveAs(pasta.filePath("dados.csv"));
    EXPECT_THROW(ExportaGrid7(modelo), platform::Error);
    EXPECT_FALSE(QFile::exists(pasta.filePath("dados.csv")));

    ui.saveAs(QString()); // cancelled
    ExportaGrid7(modelo);
    // The one text is still the question from the first export; neither the refused extension nor
    // the cancelled dialog adds a message.
    EXPECT_EQ(ui.texts().size(), 1);
}

TEST_F(Rotinas7Cob, AbreFormularioFreesAModalFormAndClearsItsReference)
{
    test::ScriptedUi ui;
    // A QPointer turns null when its object is destroyed, so this second pointer proves that the
    // dialog was deleted and not merely forgotten by the global reference.
    QPointer<QDialog> vista;
    ui.onModal([&](QDialog& d) {
        vista = &d;
        EXPECT_EQ(F_ArquivoRemessa.data(), &d);
        return int(QDialog::Accepted);
    });
    AbreFormulario(F_ArquivoRemessa, new QDialog, true);
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(vista.isNull());
    EXPECT_TRUE(F_ArquivoRemessa.isNull());
}

TEST_F(Rotinas7Cob, ModelessFormsLiveAndTheReferenceIsTheNewest)
{
    AbreFormulario(F_ArquivoRemessa, new QDialog, false);
    // Keeps hold of the first form, since the next call makes the global reference point at the
    // second one while both stay alive.
    QPointer<QDialog> primeiro = F_ArquivoRemessa;
    AbreFormulario(F_ArquivoRemessa, new QDialog, false);
    EXPECT_FALSE(primeiro.isNull());
    EXPECT_NE(F_ArquivoRemessa.data(), primeiro.data());
    EXPECT_TRUE(F_ArquivoRemessa->isVisible());
    delete primeiro.data();
    delete F_ArquivoRemessa.data();
}

TEST_F(Rotinas7Cob, BothConsolesOpenModallyAndAreFreedAfterwards)
{
    test::ScriptedUi ui;
    QString titulo;
    ui.onModal([&](QDialog& d) {
        // The title is copied while the dialog runs, because the window no longer exists when the
        // call returns.
        titulo = d.windowTitle();
        return int(QDialog::Rejected);
    });
    MostraArquivoRetorno(true);
    EXPECT_EQ(titulo, QStringLiteral("Arquivo de Retorno"));
    EXPECT_TRUE(F_ArquivoRetorno.isNull());
    // The remittance console opens modally and is freed afterwards.
    ui.onModal([&](QDialog& d) {
        titulo = d.windowTitle();
        return int(QDialog::Rejected);
    });
    MostraArquivoRemessa(true);
    EXPECT_EQ(titulo, QStringLiteral("Arquivo de Remessa"));
    EXPECT_TRUE(F_ArquivoRemessa.isNull());
    // An unreachable server is the database's error, as with a real console.
    Global_Library->DBXConnection.close();
    // libpq takes a host starting with a slash as a socket directory, so a missing one fails at
    // once without any network wait.
    Global_Library->DBXConnection.setServer(QStringLiteral("host=/nonexistent-socket-dir dbname=x"), {}, {});
    EXPECT_THROW(MostraArquivoRemessa(false), platform::DatabaseError);
}

TEST(TGlobalLibrary, DesignTimeConnectionComesFromTheSettings)
{
    IniciaBiblioteca7();
    EXPECT_EQ(Global_Library->DBXConnection.user(), QStringLiteral("tulva$admin"));
    // Starting the library only fills in the connection's settings; it must not open it.
    EXPECT_FALSE(Global_Library->DBXConnection.connected());
    FinalizaBiblioteca7();
}

} // namespace
