// Notes printed on their categories' layouts from the console's print panel: the refusals as a
// table; two notes (an outgoing and an incoming one) printed on their own layouts to PDF on the
// 180 x 180 mm custom page and marked "A", then a third without layout stopping the run with its
// message; a wrong first number printing nothing.
#include "CancelamentoSupport.h"

#include "fiscal_docs/dialogs/TF_eDocValidaNumeroNota.h"
#include "fiscal_docs/layouts/ImpressaoLayout.h"
#include "platform/printing/RawPrint.h"
#include "support/TextoPdf.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tulva;
using fiscal_docs::console::TF_eDoc;
namespace layouts = fiscal_docs::layouts;

namespace {

// The limit is tested on both sides: 50 notes in state "D" give an empty text, which means
// accepted, and 51 are refused. One note in another state is enough to refuse the whole selection.
TEST(RegrasLayout, Refusals)
{
    const QString kDigitacao = QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!");
    struct Caso {
        QStringList situacoes;
        QString recusa;
    };
    const Caso casos[] = {
        {{}, QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")},
        {QStringList(50, QStringLiteral("D")), {}},
        {QStringList(51, QStringLiteral("D")), QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas")},
        {{"D", "A"}, kDigitacao},
        {{"C"}, kDigitacao},
    };
    // Labelled by the number of notes, which is how to find the failing row of the table.
    for (const Caso& c : casos) EXPECT_EQ(layouts::RecusaImpressaoLayout(c.situacoes), c.recusa) << c.situacoes.size();
    EXPECT_EQ(layouts::FormaCustomMm(), QSizeF(180, 180));
}

// A layout: the note's recipient and number on top, one line an item.
QString Layout(const QString& titulo)
{
    // The detail band repeats for each row of RBpp_ItemNota, and the header takes its fields from
    // RBpp_NotaFiscal by prefix. "%1" is the only placeholder; it puts a title on the page that
    // tells which layout was used.
    return QStringLiteral(R"({"paper": [180, 180], "margins": [5, 5, 5, 5], "data": "RBpp_ItemNota",
      "bands": {"pageHeader": {"height": 20, "elements": [
          {"kind": "label", "rect": [0, 0, 80, 6], "text": "%1"},
          {"kind": "field", "rect": [0, 8, 80, 6], "field": "RBpp_NotaFiscal.NOME_DEST"},
          {"kind": "field", "rect": [90, 8, 40, 6], "field": "RBpp_NotaFiscal.NUMERO_DOCUMENTO"},
          {"kind": "field", "rect": [0, 14, 170, 6], "field": "RBpp_NotaFiscal.VALOR_TOTAL_EXTENSO"}]},
        "detail": {"height": 6, "elements": [
          {"kind": "field", "rect": [0, 0, 80, 6], "field": "DESCRICAO"},
          {"kind": "field", "rect": [90, 0, 40, 6], "field": "TOTAL_ITEM"}]}}})")
        .arg(titulo);
}

// Adds to the console fixture a temporary configuration that sends prints to a folder, so a test
// can count and read them. It also sets up the notes, categories and layouts that decide which
// page each note gets.
class ImpressaoLayout : public test::ConsoleCancelamento {
protected:
    void SetUp() override
    {
        // The base comes first, because the statements below need its connection and its notes.
        ConsoleCancelamento::SetUp();
        antes_ = qgetenv("TULVA_CONFIG");
        QFile ini(pasta.filePath(QStringLiteral("tulva.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[impressao]\npasta_arquivos=%1\n").arg(impressos()).toUtf8());
        ini.close();
        // Set before any test opens the console, so that printing finds the folder in this
        // configuration.
        qputenv("TULVA_CONFIG", ini.fileName().toLocal8Bit());
        QDir().mkpath(impressos());
        // The layouts are bound as parameters, since their JSON is full of quotes and colons that
        // would be awkward inside the SQL text.
        const platform::Params p{{QStringLiteral("saida"), Layout(QStringLiteral("NOTA DE SAIDA"))},
                                 {QStringLiteral("entrada"), Layout(QStringLiteral("NOTA DE ENTRADA"))}};
        banco().execute(QStringLiteral("INSERT INTO tulva_fis.layout_nota_fiscal VALUES (901, 'Saída balcão', :saida), "
                                       "(902, 'Entrada produtor', :entrada)"),
                        p);
        // The way from note to layout: 7101 has category 11 and so layout 901; 7102 is turned into
        // an incoming note, whose own category 21 leads to 902; 7103 has category 12, where the
        // layout is NULL.
        for (const char* sql : {
                 "INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal) "
                 "VALUES (11, 'Balcão', 901), (12, 'Exportação', NULL)",
                 "INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_layout_nota_fiscal) VALUES (21, 'Produtor', 902)",
                 "UPDATE tulva_nfe.nota_fiscal SET categoria = '11' WHERE id_nota_fiscal = 7101",
                 "UPDATE tulva_nfe.nota_fiscal SET tipo_documento = 0, categoria_entrada = 21 WHERE id_nota_fiscal = 7102",
                 "UPDATE tulva_nfe.nota_fiscal SET categoria = '12' WHERE id_nota_fiscal = 7103",
                 "INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, descricao, valor_total) "
                 "VALUES (1, 7101, 1, 'PICANHA', 150.5), (2, 7101, 2, 'MAMINHA', 80), (3, 7102, 1, 'BOI GORDO', 9000)"})
            banco().execute(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        qputenv("TULVA_CONFIG", antes_);
        ConsoleCancelamento::TearDown();
    }
    QString impressos() const { return pasta.filePath(QStringLiteral("impressos")); }
    QStringList pdfs() const
    {
        QStringList v;
        // Sorted by name, so the position of a file in the list does not depend on the file
        // system. The tests expect the outgoing note's file first.
        for (const QString& f : QDir(impressos()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            v << QDir(impressos()).filePath(f);
        return v;
    }
    // The console on romaneio 71 with `notas` marked, "Imprime" of the print panel pressed and
    // `numero` typed in the number check.
    void imprime(const QList<int>& notas, const QString& numero, int linhaAtual = 0)
    {
        noConsole([&](TF_eDoc& j) {
            marca(j, notas);
            // With 0 the current row stays where marking left it; any other value moves it to that
            // note, so a test can see whether printing keeps it.
            if (linhaAtual) j.Q_Romaneio->locate(QStringLiteral("ID_NOTA_FISCAL"), linhaAtual);
            // Registered before the click, which does not return until the dialog is answered. The
            // cast to a reference throws if another dialog opens instead of the number check.
            ui.onModal([numero](QDialog& d) {
                auto& c = dynamic_cast<fiscal_docs::dialogs::TF_eDocValidaNumeroNota&>(d);
                c.Edit1->setText(numero);
                c.B_OKClick();
                // The dialog decides by itself whether the number is right; the script only passes
                // its result on.
                return c.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
            });
            j.btnImprimeNota->click();
            // The list read again: the marks and the current row as they were.
            QList<int> marcadas;
            // Rows are read by index, which leaves the cursor alone, so the current row read
            // afterwards is still the one printing left behind.
            for (int l = 0; l < j.Q_Romaneio->recordCount(); ++l)
                if (j.Q_Romaneio->valueAt(l, j.Q_Romaneio->field(QStringLiteral("SEL"))).toInt() == 1)
                    marcadas << j.Q_Romaneio->valueAt(l, j.Q_Romaneio->field(QStringLiteral("ID_NOTA_FISCAL"))).toInt();
            EXPECT_EQ(marcadas, notas);
            linhaDepois = j.Q_Romaneio->field(QStringLiteral("ID_NOTA_FISCAL")).asInteger();
        });
    }
    int linhaDepois = 0;

    QTemporaryDir pasta;
    QByteArray antes_;
};

TEST_F(ImpressaoLayout, EachNoteOnItsCategorysLayoutUntilOneHasNone)
{
    // Note 7120 is the current row but is not marked, so returning to it cannot be confused with
    // standing on the last printed note.
    imprime({7101, 7102, 7103}, QStringLiteral("7101"), 7120);
    EXPECT_EQ(linhaDepois, 7120);
    const QStringList arquivos = pdfs();
    // Two files from three marked notes: the run stops at 7103 and keeps what was already printed.
    ASSERT_EQ(arquivos.size(), 2) << ui.texts().join('\n').toStdString();
    const QString saida = test::SemBrancos(test::TextoDoPdf(arquivos[0]));
    EXPECT_TRUE(saida.contains(QStringLiteral("NOTADESAIDA"))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("Cliente7101")));
    // Description and total stand side by side on the item's line, so they join once blanks are
    // removed. The stored 150.5 comes out with five decimals.
    EXPECT_TRUE(saida.contains(QStringLiteral("PICANHA150.50000")));
    EXPECT_TRUE(saida.contains(QStringLiteral("MAMINHA80.00000")));
    // The note's amount in Spanish words; its order names no currency.
    EXPECT_TRUE(saida.contains(QStringLiteral("SIETEMILCIENTOUNO"))) << saida.toStdString();
    const QString entrada = test::SemBrancos(test::TextoDoPdf(arquivos[1]));
    EXPECT_TRUE(entrada.contains(QStringLiteral("NOTADEENTRADA"))) << entrada.toStdString();
    EXPECT_TRUE(entrada.contains(QStringLiteral("BOIGORDO")));
    EXPECT_FALSE(entrada.contains(QStringLiteral("PICANHA")));
    // The custom page: 180 x 180 mm is 510 points.
    QProcess info;
    // pdfinfo reports the page in points: 180 / 25.4 * 72 = 510.2, and the pattern accepts any
    // decimals after 510.
    info.start(QStringLiteral("pdfinfo"), {arquivos[0]});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString tamanho = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(tamanho.contains(QRegularExpression(QStringLiteral("Page size:\\s+510(\\.\\d+)? x 510(\\.\\d+)? pts")))) << tamanho.toStdString();
    EXPECT_EQ(situacao(7101), QStringLiteral("A"));
    EXPECT_EQ(situacao(7102), QStringLiteral("A"));
    // The note without a layout stays in "D", so it can be printed once its category has one.
    EXPECT_EQ(situacao(7103), QStringLiteral("D"));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Layout não cadastrado na Categoria Exportação! Por favor, verifique!")))
        << ui.texts().join('\n').toStdString();
}

TEST_F(ImpressaoLayout, AWrongFirstNumberOrAPrintedNotePrintsNothing)
{
    // 7100 is not the first note's number, so the check is not accepted, and neither a file nor a
    // change of state may follow.
    imprime({7101}, QStringLiteral("7100"));
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(situacao(7101), QStringLiteral("D"));
    // Done without imprime(), because the refusal has to come before the number check and no
    // answer to that dialog is prepared.
    noConsole([&](TF_eDoc& j) {
        marca(j, {7101, 7105}); // 7105 is authorised
        j.btnImprimeNota->click();
    });
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!")));
    EXPECT_TRUE(pdfs().isEmpty());
}

TEST_F(ImpressaoLayout, TheJobGoesToThePreferredPrinterWithTheCustomFormAsItsMedia)
{
    // The print program's stand-in writes its arguments; no folder setting, so the job leaves.
    qputenv("TULVA_CONFIG", antes_);
    QFile lp(pasta.filePath(QStringLiteral("lp")));
    ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
    // The script writes one argument per line, so values containing blanks, such as "Matricial 2",
    // can be compared whole.
    lp.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1/args'\n").arg(pasta.path()).toUtf8());
    lp.close();
    lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::setRawPrintProgram(lp.fileName());
    // Restores the usual program however the test ends, including by a failed ASSERT, so that
    // later tests do not call a script in a deleted folder.
    const auto volta = qScopeGuard([] { platform::setRawPrintProgram(QStringLiteral("lp")); });
    banco().execute(QStringLiteral("INSERT INTO tulva.usuario_preferencias (usuario, impressora, utiliza_impressao_edoc) "
                                   "VALUES (tulva.usuario_banco(), ' Matricial 2 ', 1)"));
    imprime({7101}, QStringLiteral("7101"));
    QFile args(pasta.filePath(QStringLiteral("args")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly)) << ui.texts().join('\n').toStdString();
    const QStringList a = QString::fromUtf8(args.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The first eight arguments are compared below and must exist; what follows them is left open.
    ASSERT_GE(a.size(), 8);
    // The printer's name arrives without the blanks it was stored with, and the job's title is the
    // description of layout 901. The media name carries the custom form's size in millimetres.
    EXPECT_EQ(a.mid(0, 8), (QStringList{"-d", "Matricial 2", "-n", "1", "-o", "media=Custom.180x180mm", "-t", "Saída balcão"}));
    EXPECT_EQ(situacao(7101), QStringLiteral("A"));
}

} // namespace
