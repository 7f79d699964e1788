// Tests of the grid's export to a spreadsheet.
#include "frame/ExportaGrid.h"
#include "platform/Currency.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"
#include "platform/Zip.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QMap>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace tulva;

namespace {

// The cells of the first sheet of a workbook, as "A1" -> text (strings resolved, numbers as
// stored), and the types the cells were written with ("s" shared string, "n" number).
struct Planilha {
    QMap<QString, QString> valores;
    QMap<QString, QString> tipos;
};

// Reads the workbook back without the exporter's help. Both parts are collected before either is
// parsed, because a cell of type "s" holds only an index into the shared strings and the zip may
// list the parts in any order.
Planilha LePlanilha(const QString& arquivo)
{
    QByteArray folha, textos;
    for (const auto& e : platform::ReadZip(arquivo)) {
        if (e.name == "xl/worksheets/sheet1.xml") folha = e.content;
        if (e.name == "xl/sharedStrings.xml") textos = e.content;
    }
    QStringList compartilhados;
    // The position in this list is the index the cells refer to, which holds as long as each
    // shared string has a single t element.
    for (QXmlStreamReader x(textos); !x.atEnd();)
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"t") compartilhados << x.readElementText();
    Planilha p;
    QString celula, tipo;
    for (QXmlStreamReader x(folha); !x.atEnd();) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        if (x.name() == u"c") {
            celula = x.attributes().value("r").toString();
            // A cell without a t attribute is a number in this format, so the missing attribute is
            // recorded as "n".
            tipo = x.attributes().hasAttribute("t") ? x.attributes().value("t").toString() : "n";
        } else if (x.name() == u"v") {
            const QString v = x.readElementText();
            // A cell is recorded only when it has a v element, so an empty cell is absent from
            // both maps rather than present with an empty text.
            p.valores[celula] = tipo == "s" ? compartilhados.value(v.toInt()) : v;
            p.tipos[celula] = tipo;
        }
    }
    return p;
}

// A grid as a window shows it: a hidden column and a column the user dragged first.
struct Grade {
    // The model is declared before the view, so the view is destroyed first and never points at a
    // model already gone.
    QStandardItemModel modelo{0, 5};
    QTableView grid;
    Grade()
    {
        modelo.setHorizontalHeaderLabels({"Código", "Razão Social", "Interno", "Valor", "Vencimento"});
        auto linha = [&](QVariant codigo, QString nome, QVariant valor, QVariant vencimento) {
            QList<QStandardItem*> itens;
            for (const QVariant& v : {codigo, QVariant(nome), QVariant("x"), valor, vencimento}) {
                auto* item = new QStandardItem;
                // Stored as a variant, the value keeps its type: the exporter meets a number, a
                // Currency or a date here and not its text. The second row's due date is an
                // invalid variant, the case of an empty cell.
                item->setData(v, Qt::EditRole);
                itens << item;
            }
            modelo.appendRow(itens);
        };
        linha(qlonglong(10), "Frigorífico São João", QVariant::fromValue(platform::Currency::fromDouble(1234.56)), QDate(2026, 3, 31));
        linha(qlonglong(11), "Distribuidora Ação", 99.5, QVariant());
        grid.setModel(&modelo);
        // Hiding and moving touch the view alone; the model still has its five columns in the
        // first order. The export has to follow the header, which gives "Razão Social", "Código",
        // "Valor" and "Vencimento" as A to D.
        grid.setColumnHidden(2, true);
        grid.horizontalHeader()->moveSection(1, 0); // "Razão Social" shown first
    }
};

TEST(ExportaGrid, WritesTheVisibleColumnsInTheOrderShownWithTypedCells)
{
    QTemporaryDir dir;
    Grade g;
    test::ScriptedUi ui;
    // The extension is accepted in any case, and both names receive the same kind of workbook: the
    // check opens each as a zip with the same parts.
    for (const QString nome : {"grid.xlsx", "grid.XLS"}) {
        ui.saveAs(dir.filePath(nome));
        frame::ExportaGrid(&g.grid);
        const Planilha p = LePlanilha(dir.filePath(nome));
        // D2 is the date as a day count from 30 December 1899: 1 January 2026 is 46023, and 31
        // March comes 89 days later, 46112. There is no D3, because the second row has no due
        // date.
        const QMap<QString, QString> esperado{
            {"A1", "Razão Social"}, {"B1", "Código"}, {"C1", "Valor"}, {"D1", "Vencimento"},
            {"A2", "Frigorífico São João"}, {"B2", "10"}, {"C2", "1234.56"}, {"D2", "46112"},
            {"A3", "Distribuidora Ação"}, {"B3", "11"}, {"C3", "99.5"},
        };
        EXPECT_EQ(p.valores, esperado) << nome.toStdString();
        for (const char* numero : {"B2", "C2", "D2", "C3"}) EXPECT_EQ(p.tipos.value(numero), "n") << numero;
    }
    EXPECT_EQ(ui.texts(), QStringList({"Exportação do grid concluída.", "Exportação do grid concluída."}));
    // Hidden files are listed too, so a temporary file left beside the workbooks would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"grid.XLS", "grid.xlsx"}));
}

TEST(ExportaGrid, ADataGridExportsItsDatasetsValuesNotTheFormattedTexts)
{
    platform::MemDataset titulos;
    titulos.addField("numero", platform::FieldType::String, 10);
    titulos.addField("valor", platform::FieldType::Float);
    titulos.addField("pago", platform::FieldType::Boolean);
    titulos.open();
    titulos.append();
    titulos.field("numero").setAsString("A-001");
    titulos.field("valor").setAsFloat(1234.5);
    titulos.field("pago").setAsBoolean(true);
    titulos.post();
    // The format changes only how the value is shown. The assertion on the grid's text below makes
    // sure the two really differ, "1.234,50" against 1234.5; without it the check of B2 would
    // prove little.
    titulos.field("valor").displayFormat = "#,##0.00";
    platform::DataSource fonte(&titulos, nullptr);
    platform::DBGrid grid;
    grid.setDataSource(&fonte);
    grid.setColumns({{"numero", "Número"}, {"valor", "Valor"}, {"pago", "Pago"}});
    ASSERT_EQ(grid.model()->index(0, 1).data().toString(), QString("1.234,50"));

    QTemporaryDir dir;
    // This call takes the file name and asks nothing, so the test needs no scripted dialog.
    // ExportaGrid is the one that asks for the name and reports the result.
    frame::GravaPlanilhaGrid(&grid, dir.filePath("titulos.xlsx"));
    const Planilha p = LePlanilha(dir.filePath("titulos.xlsx"));
    EXPECT_EQ(p.valores.value("A2"), QString("A-001"));
    EXPECT_EQ(p.valores.value("B2"), QString("1234.5"));
    EXPECT_EQ(p.tipos.value("B2"), QString("n"));
    EXPECT_EQ(p.valores.value("C2"), QString("1"));
    // A boolean is written as a cell of its own type, "b", holding 1 for true, and not as a number
    // or a word.
    EXPECT_EQ(p.tipos.value("C2"), QString("b"));
}

TEST(ExportaGrid, RefusesOtherExtensionsAndDoesNothingWhenCancelled)
{
    QTemporaryDir dir;
    Grade g;
    test::ScriptedUi ui;
    ui.saveAs(dir.filePath("grid.csv"));
    frame::ExportaGrid(&g.grid);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, QString("Extensão de arquivo não suportada!"));
    frame::ExportaGrid(&g.grid); // the dialog cancelled: an empty name
    // The count is still the one message of the refusal before: cancelling is silent, with neither
    // an error nor the notice of a finished export.
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(ExportaGrid, AFailedExportLeavesTheExistingFileAsItWas)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("grid.xlsx");
    QFile anterior(arquivo);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("planilha anterior");
    anterior.close();

    Grade g;
    g.modelo.item(1, 1)->setData(QString(40000, u'x'), Qt::EditRole); // over a cell's 32767 characters
    try {
        frame::GravaPlanilhaGrid(&g.grid, arquivo);
        FAIL() << "an oversized cell was exported";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().contains("linha 3, coluna 1")) << e.message().toStdString();
    }
    // The old bytes must still be there and nothing may lie beside them: a failure halfway through
    // may neither cut the target short nor leave a partial file in its directory.
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("planilha anterior"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"grid.xlsx"}));
}

} // namespace
