// The XML export through the console's button: the notes with a stored XML of the company and
// period, the marked ones written byte for byte under the company's CNPJ and entry month, valid
// against their published schemas; a second export writing nothing; a document the schema refuses
// named and not written; an unwritable folder named; "<Todas>" refused; the period returning to the
// console's company.
#include "ConsoleEntradaSupport.h"

#include "entry_notes/list/TF_Nota_Entrada_ExportarXml.h"
#include "frame/Controles.h"
#include "platform/DBControls.h"
#include "platform/Error.h"
#include "platform/XmlSchema.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

using namespace tulva;
using tulva::entry_notes::list::TF_Nota_Entrada_ExportarXml;

namespace {

// Points company 81 at a base folder in a temporary directory and drives the dialog from there.
// The helpers read the expected key, date and document from the database, so the tests compare the
// files on disk with what is stored.
class ExportacaoXml : public test::ConsoleEntrada {
protected:
    void SetUp() override
    {
        ConsoleEntrada::SetUp();
        // A fatal failure here ends the set-up, and the test body is then not run.
        ASSERT_TRUE(pasta.isValid());
        // Only the path is made up here, not the folder. The export has to create it, which lets
        // one test put a file in its place and another check that it was never made.
        base = pasta.filePath(QStringLiteral("xml"));
        // The dialog shows this path in lbCaminho, so it has to be stored before the dialog is
        // opened.
        banco().execute(QStringLiteral("UPDATE tulva_fis.parametro_livros SET caminho_base = :b WHERE codigo_empresa = 81"),
                        {{QStringLiteral("b"), base}});
    }

    // Runs the export dialog as the console's button opens it, with the test's steps inside.
    void NoDialogo(const std::function<void(TF_Nota_Entrada_ExportarXml&)>& passos)
    {
        auto c = Abre();
        // The handler must be in place before the click, because the click returns only when the
        // dialog is over. That also keeps the reference to passos good while the handler runs.
        ui.onModal([&passos](QDialog& d) -> int {
            auto& dialogo = static_cast<TF_Nota_Entrada_ExportarXml&>(d);
            dialogo.show();
            passos(dialogo);
            return int(QDialog::Accepted);
        });
        c->b_Exporta_Xml->click();
        EXPECT_TRUE(entry_notes::list::F_Nota_Entrada_ExportarXml.isNull()) << "the dialog lives for one use";
    }

    // A period change loads the list again, so the tests set the period first and mark the notes
    // after it.
    static void Periodo(TF_Nota_Entrada_ExportarXml& d, const QDate& de, const QDate& ate)
    {
        d.DataInicialEd->setDate(de);
        d.DataFinalEd->setDate(ate);
    }
    // Marks through the dataset rather than the grid: locate moves to the note's row, and edit and
    // post store the mark there. A note that is not in the list ends this helper only: the later
    // notes stay unmarked and the caller's steps go on.
    static void Marca(TF_Nota_Entrada_ExportarXml& d, std::initializer_list<int> notas)
    {
        platform::Query& q = *d.Q_Nota_Entrada;
        for (const int nota : notas) {
            ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota)) << nota;
            q.edit();
            q.field(QStringLiteral("check")).setValue(1);
            q.post();
        }
    }
    // Goes over the rows by index, adding one for each whose mark is 1, without the locate that
    // Marca needs.
    static int Marcadas(TF_Nota_Entrada_ExportarXml& d)
    {
        platform::Query& q = *d.Q_Nota_Entrada;
        int n = 0;
        for (int i = 0; i < q.recordCount(); ++i) n += q.valueAt(i, q.field(QStringLiteral("check"))).toInt() == 1;
        return n;
    }

    QString Chave(int nota)
    {
        return banco().scalar(QStringLiteral("SELECT chave_acesso_nfe FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"),
                              {{QStringLiteral("n"), nota}}).toString();
    }
    // Builds the expected path by itself instead of asking CaminhoArquivoXml, so a mistake there
    // cannot hide here. The date is read at each call: after a test changes data_entrada, the same
    // note gives another month's folder.
    QString Arquivo(int nota)
    {
        const QDate entrada = banco().scalar(QStringLiteral("SELECT data_entrada FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"),
                                             {{QStringLiteral("n"), nota}}).toDate();
        return QDir(base).filePath(QStringLiteral("11810001000118/%1/NF%2.xml").arg(entrada.toString(QStringLiteral("yyyy-MM")), Chave(nota)));
    }
    // When a key has several stored documents, the one with the lowest id_mde_xmlnfe is the one
    // expected in the file.
    QByteArray Armazenado(int nota)
    {
        const platform::Result r = banco().exec(QStringLiteral(
            "SELECT x.arquivo_xml FROM tulva_fis.mde_xmlnfe x WHERE x.chave = :c ORDER BY x.id_mde_xmlnfe LIMIT 1"),
                                                {{QStringLiteral("c"), Chave(nota)}});
        const QByteArrayView t = r.text(0, 0);
        // The view does not own its bytes and the result ends with this function, so they are
        // copied.
        return QByteArray(t.data(), t.size());
    }
    // A file that cannot be opened reads as empty, the same as an empty file.
    static QByteArray Lido(const QString& arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    test::ScriptedUi ui;
    // Each test has its own directory, removed with its contents when the fixture is destroyed.
    QTemporaryDir pasta;
    QString base;
};

TEST_F(ExportacaoXml, TheMarkedNotesAreWrittenAsStoredUnderTheCnpjAndMonthAndASecondExportWritesNothing)
{
    NoDialogo([&](TF_Nota_Entrada_ExportarXml& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Exportar XML"));
        EXPECT_EQ(d.B_Grava->text(), QStringLiteral("&Exportar"));
        EXPECT_EQ(d.Combo_Empresa->keyValue().toInt(), 81);
        EXPECT_EQ(d.lbCaminho->text(), base);
        EXPECT_EQ(d.DataInicialEd->date(), QDate::currentDate());
        EXPECT_EQ(d.Q_Nota_Entrada->recordCount(), 0) << "nothing entered today";
        Periodo(d, QDate::currentDate().addDays(-30), QDate::currentDate());
        // The notes with a stored XML, none of another company.
        EXPECT_EQ(Chaves(*d.Q_Nota_Entrada, "SEQUENCIAL_NOTA_ENTRADA"), (QSet<int>{8001, 8002, 8016, 8017}));
        EXPECT_EQ(d.Q_Nota_Entrada->findField(QStringLiteral("ARQUIVO_XML")), nullptr) << "the list carries no document";
        EXPECT_EQ(Valor(*d.Q_Nota_Entrada, "SEQUENCIAL_NOTA_ENTRADA", 8001, "ULTIMO_EVENTO").toString(),
                  QStringLiteral("Confirmação da Operação"));
        // The legend in the console's colours.
        EXPECT_EQ(d.lbLegendaDivergentes->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        Marca(d, {8001, 8002, 8016});
        LarguraDaGrade(d, *d.view_NotasEntrada, 520);
        test::SalvaRetrato(d, "exportar-xml.png");
        d.B_Grava->click();
        EXPECT_EQ(Marcadas(d), 0) << "every mark cleared";
        // The first export cleared the marks, so the notes must be marked again or the second
        // click would find none selected.
        Marca(d, {8001, 8002, 8016});
        d.B_Grava->click();
    });
    // Two clicks give four boxes, a question and a result for each, so the results are at 1 and 3.
    ASSERT_EQ(ui.messages().size(), 4) << ui.texts().join("|").toStdString();
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"));
    EXPECT_EQ(ui.messages()[1].text, QStringLiteral("Arquivos exportados com sucesso no caminho \"%1\"!\n\n"
                                                    "Arquivos gravados: 3\nJá existentes (mantidos): 0\nRecusados: 0").arg(base));
    EXPECT_EQ(ui.messages()[1].title(), QStringLiteral("Informação"));
    // Files already there are counted as kept, not as refused, so the heading still speaks of
    // success.
    EXPECT_EQ(ui.messages()[3].text, QStringLiteral("Arquivos exportados com sucesso no caminho \"%1\"!\n\n"
                                                    "Arquivos gravados: 0\nJá existentes (mantidos): 3\nRecusados: 0").arg(base));
    for (const int nota : {8001, 8002, 8016}) {
        const QByteArray escrito = Lido(Arquivo(nota));
        // Checked before the comparison, since a missing file and a missing stored document would
        // both read as empty and so agree.
        EXPECT_FALSE(escrito.isEmpty()) << Arquivo(nota).toStdString();
        EXPECT_EQ(escrito, Armazenado(nota)) << nota;
        // 8016 is a CT-e and has its own schema, though its file name starts with NF like the
        // others.
        const QString esquema = nota == 8016 ? QStringLiteral("cte-PL_CTe_400/procCTe_v4.00.xsd") : QStringLiteral("nfe-PL_009_V4/procNFe_v4.00.xsd");
        EXPECT_EQ(platform::schemaErrors(escrito, esquema), QString()) << nota;
    }
    // Nothing else in the folders: no temporary file left behind.
    QStringList todos;
    // The notes may fall in one month or in two, depending on the day the test runs, so every
    // month folder is counted. Hidden files are asked for because the temporary file's name begins
    // with a dot.
    for (const QString& mes : QDir(base + QStringLiteral("/11810001000118")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        todos += QDir(base + QStringLiteral("/11810001000118/") + mes).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(todos.size(), 3) << todos.join("|").toStdString();
}

TEST_F(ExportacaoXml, ADocumentTheSchemaRefusesIsNamedAndNotWrittenAndTheOthersAre)
{
    NoDialogo([&](TF_Nota_Entrada_ExportarXml& d) {
        Periodo(d, QDate::currentDate().addDays(-30), QDate::currentDate());
        // One document that is refused and one that is good, in the same export: the refusal must
        // not stop the other from being written.
        Marca(d, {8017, 8002});
        d.B_Grava->click();
    });
    ASSERT_EQ(ui.messages().size(), 2) << ui.texts().join("|").toStdString();
    const QString caixa = ui.messages()[1].text;
    EXPECT_TRUE(caixa.startsWith(QStringLiteral("Exportação para o caminho \"%1\" concluída com documentos recusados!").arg(base)))
        << caixa.toStdString();
    EXPECT_TRUE(caixa.contains(QStringLiteral("Arquivos gravados: 1\nJá existentes (mantidos): 0\nRecusados: 1"))) << caixa.toStdString();
    // The line names the note by its number, 1017, not by the sequential 8017 it was marked with,
    // and adds the key.
    EXPECT_TRUE(caixa.contains(QStringLiteral("Nota 1017 (chave %1): não passa no esquema procNFe_v4.00.xsd").arg(Chave(8017))))
        << caixa.toStdString();
    EXPECT_FALSE(QFile::exists(Arquivo(8017)));
    EXPECT_EQ(Lido(Arquivo(8002)), Armazenado(8002));
}

TEST_F(ExportacaoXml, AFolderThatCannotBeMadeIsNamedTheMarksStayAndNothingIsLeftHalfWritten)
{
    // The base folder's place is taken by a file: no folder can be made under it.
    QFile ocupado(base);
    ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
    // Opening for writing was enough to create the file. It stays empty, which the size check at
    // the end relies on.
    ocupado.close();
    NoDialogo([&](TF_Nota_Entrada_ExportarXml& d) {
        Periodo(d, QDate::currentDate().addDays(-30), QDate::currentDate());
        Marca(d, {8001});
        try {
            // Called directly and not through a click, so that the exception reaches the catch
            // below: Qt does not support exceptions thrown through its signal delivery.
            d.B_GravaClick();
            ADD_FAILURE() << "the export went on";
        } catch (const platform::Error& e) {
            // The expected text stops after the CNPJ, because the month that follows depends on
            // the day the test runs.
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Não foi possível criar a pasta \"%1/11810001000118/").arg(base)))
                << e.what();
        }
        EXPECT_EQ(Marcadas(d), 1) << "the marks stay for the export to be run again";
    });
    EXPECT_EQ(QFileInfo(base).size(), 0);
}

TEST_F(ExportacaoXml, NotesOfTwoMonthsGoToTwoFoldersOfTheCompany)
{
    // Fixed dates put 8001 in January and 8002 in February, so the two folder names can be written
    // out below.
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET data_entrada = CASE sequencial_nota_entrada WHEN 8001 THEN "
                                   "timestamp '2026-01-15' ELSE timestamp '2026-02-15' END WHERE sequencial_nota_entrada IN (8001, 8002)"));
    // What an earlier export left half written is written over, never kept as the note's file.
    const QString janeiro = base + QStringLiteral("/11810001000118/2026-01");
    ASSERT_TRUE(QDir().mkpath(janeiro));
    // This is the name the export gives its own temporary file for 8001, so the remnant stands
    // just where the new one has to go.
    QFile parcial(janeiro + QStringLiteral("/.NF") + Chave(8001) + QStringLiteral(".parcial"));
    ASSERT_TRUE(parcial.open(QIODevice::WriteOnly));
    parcial.write("<?xml version=\"1.0\"?><nfeProc");
    parcial.close();
    NoDialogo([&](TF_Nota_Entrada_ExportarXml& d) {
        Periodo(d, QDate(2026, 1, 1), QDate(2026, 2, 28));
        Marca(d, {8001, 8002});
        d.B_Grava->click();
    });
    // Brings the notes to 5 and 10 days before today, inside the 30 days the other tests ask for.
    // From here on Arquivo would give those months, which is why the paths below are spelled out.
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET data_entrada = current_date - CASE sequencial_nota_entrada "
                                   "WHEN 8001 THEN 5 ELSE 10 END WHERE sequencial_nota_entrada IN (8001, 8002)"));
    // QDir sorts by name unless told otherwise, so the two months can be compared as an ordered
    // list.
    EXPECT_EQ(QDir(base + QStringLiteral("/11810001000118")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("2026-01"), QStringLiteral("2026-02")}));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("/11810001000118/2026-01/NF") + Chave(8001) + QStringLiteral(".xml")));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("/11810001000118/2026-02/NF") + Chave(8002) + QStringLiteral(".xml")));
    // The whole stored document must be there, not the fragment written above, either alone or in
    // front of it.
    EXPECT_EQ(Lido(janeiro + QStringLiteral("/NF") + Chave(8001) + QStringLiteral(".xml")), Armazenado(8001));
    EXPECT_FALSE(parcial.exists());
}

TEST_F(ExportacaoXml, TodasHasNoBaseFolderNoMarkIsRefusedAndAPeriodChangeGoesBackToTheConsolesCompany)
{
    NoDialogo([&](TF_Nota_Entrada_ExportarXml& d) {
        Periodo(d, QDate::currentDate().addDays(-30), QDate::currentDate());
        // Nothing is marked yet: the refusal comes at once, without the question whether to
        // export.
        d.B_Grava->click();
        const int todas = d.Combo_Empresa->findText(QStringLiteral("<Todas>"));
        ASSERT_GE(todas, 0);
        d.Combo_Empresa->setCurrentIndex(todas);
        // Setting the index from code does not emit activated, which Qt keeps for a choice by the
        // user, so the test emits it to run what a real choice would run.
        d.Combo_Empresa->activated(todas);
        EXPECT_TRUE(d.lbCaminho->text().isEmpty());
        // The list still shows the notes under "<Todas>", so one can be marked; it is the missing
        // base folder that refuses the export.
        EXPECT_TRUE(Chaves(*d.Q_Nota_Entrada, "SEQUENCIAL_NOTA_ENTRADA").contains(8001));
        Marca(d, {8001});
        d.B_Grava->click();
        // A period change reloads the console's company, whatever the box showed.
        d.DataInicialEd->setDate(QDate::currentDate().addDays(-29));
        EXPECT_EQ(d.Combo_Empresa->keyValue().toInt(), 81);
        EXPECT_EQ(d.lbCaminho->text(), base);
    });
    // One box for each click: neither refusal got as far as the question.
    ASSERT_EQ(ui.messages().size(), 2) << ui.texts().join("|").toStdString();
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("Não há notas fiscais selecionadas."));
    EXPECT_EQ(ui.messages()[1].text,
              QStringLiteral("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais."));
    // A refused export leaves the disk alone, down to the base folder itself.
    EXPECT_FALSE(QDir(base).exists());
}

} // namespace
