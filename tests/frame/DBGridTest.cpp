// The data grid: columns, widths, flag check boxes and navigation, on real widgets.
#include "frame/Controles.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"
#include "platform/DatasetFixture.h"
#include "support/ScriptedUi.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

using namespace tulva::platform;
using tulva::test::DatasetTest;

namespace {

class DBGridTest : public DatasetTest {
protected:
    void SetUp() override
    {
        DatasetTest::SetUp();
        seed();
        q = std::make_unique<Query>(*db);
        q->setObjectName("MainTable");
        q->setCachedUpdates(true);
        q->setSql("SELECT sequencial_titulo, numero_titulo, valor_titulo FROM public.titulo WHERE codigo_cliente >= :minimo");
        q->bind("minimo", 0);
        q->open();
        ds = std::make_unique<DataSource>(q.get(), nullptr);
        grid.setDataSource(ds.get());
    }

    QStringList column(int c)
    {
        QStringList out;
        for (int r = 0; r < grid.model()->rowCount(); ++r) out << grid.model()->index(r, c).data().toString();
        return out;
    }

    std::unique_ptr<Query> q;
    std::unique_ptr<DataSource> ds;
    DBGrid grid;
};

TEST_F(DBGridTest, ShowsTheRowsAndTheCurrentRowFollowsTheDatasetBothWays)
{
    grid.setColumns({{"numero_titulo", "Número", 120}, {"valor_titulo", "Valor"}});
    q->field("valor_titulo").displayFormat = "#,##0.00";
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "Número");
    EXPECT_EQ(grid.columnWidth(0), 120);
    EXPECT_EQ(column(0), QStringList({"A-001", "B-002", "b-003"}));
    EXPECT_EQ(column(1), QStringList({"100,10", "200,20", "300,30"}));
    EXPECT_TRUE(grid.model()->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);

    q->last();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(1, 0));
    EXPECT_EQ(q->field("numero_titulo").asString(), "B-002");

    // The row being typed into shows what was typed; a new row appears where it will stand.
    q->edit();
    q->field("numero_titulo").setAsString("B-XYZ");
    EXPECT_EQ(column(0)[1], "B-XYZ");
    q->post();
    q->append();
    EXPECT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(grid.currentIndex().row(), 3);
    q->cancel();
    EXPECT_EQ(grid.model()->rowCount(), 3);
}

// The footer's sum follows the rows: the value typed into the row being edited, a new row, a
// cancelled edit, the dataset reopened on other rows and closed; columns without a sum stay empty.
TEST_F(DBGridTest, TheFooterSumFollowsAnEditAndAReopenedDataset)
{
    grid.setColumns({{"numero_titulo", "Número", 120}, {.fieldName = "valor_titulo", .title = "Valor", .footerSum = true, .footerFormat = ",0.00"}});
    grid.setFooter(true);
    grid.resize(400, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.footerText(1), "600,60");
    EXPECT_EQ(grid.footerText(0), "");
    const QWidget* footer = grid.findChild<QWidget*>("footer");
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->isVisible());
    EXPECT_GT(footer->geometry().top(), grid.viewport()->geometry().bottom()); // under the rows, not over them

    q->first();
    q->edit();
    q->field("valor_titulo").setValue(1000.10);
    EXPECT_EQ(grid.footerText(1), "1.500,60");
    q->cancel();
    EXPECT_EQ(grid.footerText(1), "600,60");
    q->append();
    q->field("numero_titulo").setAsString("D-004");
    q->field("valor_titulo").setValue(1234567.89);
    EXPECT_EQ(grid.footerText(1), "1.235.168,49");
    q->cancel();

    q->close();
    EXPECT_EQ(grid.footerText(1), "0,00");
    q->bind("minimo", 15); // only client 20's title
    q->open();
    EXPECT_EQ(grid.footerText(1), "200,20");

    grid.setFooter(false);
    EXPECT_EQ(grid.footerText(1), "");
    EXPECT_EQ(grid.findChild<QWidget*>("footer"), nullptr);
}

TEST_F(DBGridTest, EditingACellStoresItInTheFieldAndARefusedValueChangesNothing)
{
    tulva::test::ScriptedUi ui;
    grid.setColumns({{"numero_titulo"}, {"valor_titulo"}});
    const QModelIndex valor = grid.model()->index(1, 1);
    EXPECT_TRUE(grid.model()->setData(valor, "250,5", Qt::EditRole));
    EXPECT_EQ(q->state(), DatasetState::Edit);
    EXPECT_EQ(q->field("numero_titulo").asString(), "B-002");
    EXPECT_EQ(q->field("valor_titulo").asCurrency().toString(), "250.5");

    EXPECT_FALSE(grid.model()->setData(valor, "duzentos", Qt::EditRole));
    EXPECT_EQ(q->field("valor_titulo").asCurrency().toString(), "250.5");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].title(), ".:: Erro ::.");

    grid.setReadOnly(true);
    EXPECT_FALSE(grid.model()->flags(valor) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.model()->setData(valor, "1", Qt::EditRole));
}

TEST_F(DBGridTest, TitleClicksOrderAscendingThenDescendingKeepingTheParameters)
{
    grid.setColumns({{"numero_titulo"}, {"valor_titulo"}});
    grid.onTitleClick = [](DBGrid& g, int c) { tulva::frame::InverteOrdemColuna(g, c); };
    q->bind("minimo", 10);
    grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(0), QStringList({"A-001", "B-002", "b-003"}));
    grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(0), QStringList({"b-003", "B-002", "A-001"}));
    EXPECT_TRUE(q->sql().contains("ORDER BY \"valor_titulo\" DESC"));
    q->bind("minimo", 20);
    grid.horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(column(0), QStringList({"B-002"}));
}

TEST_F(DBGridTest, AFailedOrderingShowsTheErrorAndKeepsThePreviousList)
{
    tulva::test::ScriptedUi ui;
    // The server cannot order by an xml column: the reopening fails.
    q->close();
    q->setSql("SELECT numero_titulo, xmlparse(content '<a/>') AS documento FROM public.titulo WHERE codigo_cliente >= :minimo");
    q->open();
    const QString before = q->sql();
    grid.setColumns({{"numero_titulo"}, {"documento"}});
    tulva::frame::InverteOrdemColuna(grid, 1);
    EXPECT_EQ(ui.texts(), QStringList({"Erro no filtro!"}));
    EXPECT_EQ(q->sql(), before);
    EXPECT_TRUE(q->active());
    EXPECT_EQ(grid.model()->rowCount(), 3);

    // OrdenaPorColuna lets the error pass, with the list back on its statement too.
    EXPECT_THROW(tulva::frame::OrdenaPorColuna(grid, 1), DatabaseError);
    EXPECT_EQ(q->sql(), before);
    EXPECT_TRUE(q->active());
}

TEST_F(DBGridTest, StyleHandlersColourCellsFromTheRowsValues)
{
    grid.setColumns({{"numero_titulo"}, {"valor_titulo"}});
    grid.setCellStyle([](const GridRow& row, const GridColumn& column, CellStyle& style) {
        if (row.value("valor_titulo").value<Currency>().toDouble() > 150) style.background = Qt::red;
        if (column.fieldName == "numero_titulo") style.bold = true;
    });
    EXPECT_FALSE(grid.model()->index(0, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(grid.model()->index(2, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(grid.model()->index(2, 0).data(Qt::FontRole).value<QFont>().bold());
    // Painting reads rows without moving the dataset.
    EXPECT_EQ(q->recNo(), 1);
}

// A picture chosen by the row is drawn where the handler puts it, in place of the text; the
// other rows keep their text, and the cell's value (what an export or copy reads) is unchanged.
TEST_F(DBGridTest, AStyleHandlersPictureIsDrawnInItsCellInPlaceOfTheText)
{
    QPixmap marca(6, 5);
    marca.fill(QColor(0, 200, 0));
    grid.setColumns({{"numero_titulo", "Número", 120}, {"valor_titulo", "Valor", 90}});
    grid.setCellStyle([&](const GridRow& row, const GridColumn& column, CellStyle& style) {
        if (column.fieldName != "valor_titulo") return;
        if (row.value("valor_titulo").value<Currency>().toDouble() > 150) {
            style.picture = marca;
            style.pictureAt = QPoint(14, 2);
        }
    });
    grid.resize(400, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QImage imagem = grid.viewport()->grab().toImage();
    const auto verdes = [&](const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (imagem.pixelColor(x, y) == QColor(0, 200, 0)) ++n;
        return n;
    };
    const double dpr = imagem.devicePixelRatio();
    const auto emPixels = [&](const QRect& r) {
        return QRect(int(r.left() * dpr), int(r.top() * dpr), int(r.width() * dpr), int(r.height() * dpr));
    };
    int comFoto = -1, semFoto = -1;
    for (int r = 0; r < grid.model()->rowCount(); ++r) {
        const bool alto = grid.gridModel()->valueAt(r, q->field("valor_titulo")).value<Currency>().toDouble() > 150;
        (alto ? comFoto : semFoto) = r;
    }
    ASSERT_GE(comFoto, 0);
    ASSERT_GE(semFoto, 0);
    const QRect celula = grid.visualRect(grid.model()->index(comFoto, 1));
    // Exactly the picture, at 14 and 2 from the cell's top left.
    EXPECT_EQ(verdes(emPixels(QRect(celula.topLeft() + QPoint(14, 2), QSize(6, 5)))), int(6 * 5 * dpr * dpr));
    EXPECT_EQ(verdes(emPixels(celula)), int(6 * 5 * dpr * dpr));
    EXPECT_EQ(verdes(emPixels(grid.visualRect(grid.model()->index(semFoto, 1)))), 0);
    EXPECT_EQ(verdes(emPixels(grid.visualRect(grid.model()->index(comFoto, 0)))), 0);
    EXPECT_FALSE(grid.model()->index(comFoto, 1).data(Qt::DisplayRole).toString().isEmpty());
}

// A 0/1 flag column (the "Excluir" selection of the detail grids) is a check box: ticked for 1,
// and a click in an editable grid stores 1 or 0, never true/false, in the flag's number.
TEST_F(DBGridTest, SeveralRowsChosenStayChosenWhileTheDatasetMoves)
{
    grid.setColumns({{"numero_titulo", "Número", 120}});
    grid.setMultiSelect(true);
    grid.show();
    auto clica = [&](int linha, Qt::KeyboardModifiers teclas) {
        const QRect celula = grid.visualRect(grid.model()->index(linha, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, teclas, celula.center());
    };
    clica(0, Qt::NoModifier);
    clica(2, Qt::ControlModifier);
    EXPECT_EQ(q->field("numero_titulo").asString(), "b-003");   // the dataset follows the last click
    const QList<Bookmark> escolhidas = {q->bookmarkAt(0), q->bookmarkAt(2)};
    EXPECT_EQ(grid.selectedBookmarks(), escolhidas);
    // Moving the dataset is not choosing: the choice stays, and the current row can be added.
    q->first();
    q->next();
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(grid.selectedBookmarks(), escolhidas);
    grid.selectCurrentRow();
    EXPECT_EQ(grid.selectedBookmarks(), (QList<Bookmark>{q->bookmarkAt(0), q->bookmarkAt(1), q->bookmarkAt(2)}));
    // Rows read again are new rows: nothing is chosen.
    q->close();
    q->open();
    EXPECT_TRUE(grid.selectedBookmarks().isEmpty());
}

TEST(DBGridFlag, AFlagColumnShowsACheckBoxAndStoresOneOrZero)
{
    MemDataset tabela;
    tabela.addField("SELECIONA", FieldType::Integer);
    tabela.addField("NOME", FieldType::String, 10);
    tabela.open();
    for (int i = 0; i < 2; ++i) {
        tabela.append();
        tabela.field("SELECIONA").setValue(i);
        tabela.field("NOME").setValue(QString("linha %1").arg(i));
        tabela.post();
    }
    DataSource fonte(&tabela, nullptr);
    DBGrid grid;
    grid.setDataSource(&fonte);
    grid.setColumns({{.fieldName = "SELECIONA", .title = "Excluir", .width = 50, .check = true}, {"NOME"}});
    const auto marca = [&](int linha) { return grid.model()->index(linha, 0).data(Qt::CheckStateRole); };
    EXPECT_EQ(marca(0), Qt::Unchecked);
    EXPECT_EQ(marca(1), Qt::Checked);
    EXPECT_FALSE(grid.model()->index(1, 0).data(Qt::DisplayRole).isValid()); // no "1" beside the box
    EXPECT_FALSE(grid.model()->index(0, 1).data(Qt::CheckStateRole).isValid());
    ASSERT_TRUE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsUserCheckable);

    EXPECT_TRUE(grid.model()->setData(grid.model()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    tabela.post();
    tabela.first();
    EXPECT_EQ(tabela.field("SELECIONA").value(), QVariant(1));
    EXPECT_TRUE(grid.model()->setData(grid.model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    tabela.post();
    EXPECT_EQ(tabela.field("SELECIONA").value(), QVariant(0));

    // A read-only grid shows the flag and takes no click.
    grid.setReadOnly(true);
    EXPECT_EQ(marca(0), Qt::Checked);
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(grid.model()->setData(grid.model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
}

// A pick-list column shows the list's text of the stored key, the key itself when the list has no
// such row; its editor lists the list's rows at the one stored and writes the key of the row
// chosen into the field at once, leaving the row in edit.
TEST(DBGridFlag, APickListColumnShowsItsListsTextAndStoresTheChosenKeyAtOnce)
{
    MemDataset criterios;
    criterios.addField("CODIGO", FieldType::String, 1);
    criterios.addField("NOME", FieldType::String, 20);
    criterios.open();
    for (const auto& [codigo, nome] : {std::pair{"T", "Carteira Título"}, std::pair{"B", "Carteira Banco"}}) {
        criterios.append();
        criterios.field("CODIGO").setValue(QString::fromLatin1(codigo));
        criterios.field("NOME").setValue(QString::fromUtf8(nome));
        criterios.post();
    }
    MemDataset tabela;
    tabela.addField("CRITERIO", FieldType::String, 1);
    tabela.open();
    for (const char* codigo : {"B", "X"}) {
        tabela.append();
        tabela.field("CRITERIO").setValue(QString::fromLatin1(codigo));
        tabela.post();
    }
    DataSource fonte(&tabela, nullptr);
    DBGrid grid;
    grid.setDataSource(&fonte);
    grid.setColumns({{.fieldName = "CRITERIO", .list = &criterios, .listKeyField = "CODIGO", .listField = "NOME"}});
    grid.show();
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), "Carteira Banco");
    EXPECT_EQ(grid.model()->index(1, 0).data().toString(), "X");

    tabela.first();
    const QModelIndex celula = grid.model()->index(0, 0);
    grid.setCurrentIndex(celula);
    grid.edit(celula);
    auto* combo = grid.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Carteira Título");
    EXPECT_EQ(combo->currentText(), "Carteira Banco");
    QApplication::processEvents();
    EXPECT_TRUE(combo->view()->isVisible()); // its list opens at once
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_EQ(tabela.state(), DatasetState::Edit);
    EXPECT_EQ(tabela.field("CRITERIO").asString(), "T");
    EXPECT_EQ(celula.data().toString(), "Carteira Título");
}

// A column is never narrower than its title, however narrow it was declared.
TEST(DBGridFlag, AColumnIsNeverNarrowerThanItsTitle)
{
    MemDataset tabela;
    tabela.addField("DIGITO_AGENCIA", FieldType::String, 1);
    tabela.open();
    DataSource fonte(&tabela, nullptr);
    DBGrid grid;
    grid.setDataSource(&fonte);
    grid.setColumns({{"DIGITO_AGENCIA", "Dígito da Agência Cobradora", 20}});
    EXPECT_GE(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance("Dígito da Agência Cobradora"));
}

// Bands over the grid's columns: each caption spans its columns showing, a column declared
// invisible is not counted and a column hidden in the view takes its band's room with it; the
// band row sits above the titles and takes no clicks.
TEST(DBGridBands, EachBandSpansItsColumnsShowingAboveTheirTitles)
{
    MemDataset tabela;
    for (const char* campo : {"BANCO", "NOME", "CHAVE", "AGENCIA", "CODIGO", "DESCRICAO", "SOBRA"})
        tabela.addField(campo, FieldType::String, 10);
    tabela.open();
    DataSource fonte(&tabela, nullptr);
    DBGrid grid;
    grid.setDataSource(&fonte);
    const int semBandas = grid.horizontalHeader()->sizeHint().height();
    grid.setColumns({{"BANCO", "Banco", 60}, {"NOME", "Nome", 90}, {.fieldName = "CHAVE", .visible = false},
                     {"AGENCIA", "Agência", 70}, {"CODIGO", "Código", 50}, {"DESCRICAO", "Descrição", 120},
                     {"SOBRA", "Sobra", 40}});
    grid.setBands({{"Conta", 3}, {"Convênio", 2}});
    grid.resize(600, 200);
    grid.show();
    QTest::qWait(10);

    struct Caso {
        const char* banda;
        QList<int> colunas;
    };
    const Caso casos[] = {{"Conta", {0, 1, 2}}, {"Convênio", {3, 4}}};
    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(casos[b].banda);
        EXPECT_EQ(grid.bands()[b].caption, casos[b].banda);
        EXPECT_EQ(grid.bandColumns(b), casos[b].colunas);
        const QRect r = grid.bandRect(b);
        const int primeira = casos[b].colunas.first(), ultima = casos[b].colunas.last();
        EXPECT_EQ(r.left(), grid.columnViewportPosition(primeira));
        EXPECT_EQ(r.right() + 1, grid.columnViewportPosition(ultima) + grid.columnWidth(ultima));
    }
    // "CHAVE" is not shown: "Agência" closes the first band and "Descrição" the second; "Sobra"
    // stands under no band.
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "Agência");
    EXPECT_EQ(grid.model()->headerData(4, Qt::Horizontal).toString(), "Descrição");
    EXPECT_TRUE(grid.bandColumns(2).isEmpty());

    // The header holds the band row and the title row, each as high as a header without bands.
    QHeaderView* cabecalho = grid.horizontalHeader();
    EXPECT_EQ(cabecalho->height(), 2 * semBandas);
    EXPECT_EQ(grid.bandRect(0).height(), semBandas);

    // A column hidden in the view leaves its band to the others; a band with none showing is not drawn.
    grid.setColumnHidden(0, true);
    EXPECT_EQ(grid.bandRect(0).left(), grid.columnViewportPosition(1));
    grid.setColumnHidden(3, true);
    grid.setColumnHidden(4, true);
    EXPECT_TRUE(grid.bandRect(1).isEmpty());
    grid.setColumnHidden(0, false);
    grid.setColumnHidden(3, false);
    grid.setColumnHidden(4, false);

    // A click on a title orders by it; a click on the band above it does not.
    QList<int> clicadas;
    grid.onTitleClick = [&](DBGrid&, int coluna) { clicadas << coluna; };
    const int x = grid.columnViewportPosition(1) + grid.columnWidth(1) / 2;
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {}, QPoint(x, semBandas / 2));
    EXPECT_TRUE(clicadas.isEmpty());
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {}, QPoint(x, semBandas + semBandas / 2));
    EXPECT_EQ(clicadas, QList<int>({1}));

    // Without bands the header is a title row again.
    grid.setBands({});
    EXPECT_EQ(cabecalho->sizeHint().height(), semBandas);
    EXPECT_TRUE(grid.bandRect(0).isEmpty());
}

// Columns fitted to the width share the grid's viewport in proportion to their own widths, with
// no horizontal scroll bar, as the grid grows, shrinks, hides a column or has one resized.
TEST(DBGridBands, FittedColumnsShareTheWidthOfTheGrid)
{
    MemDataset tabela;
    for (const char* campo : {"A", "B", "C", "D"}) tabela.addField(campo, FieldType::String, 10);
    tabela.open();
    DataSource fonte(&tabela, nullptr);
    DBGrid grid;
    grid.setDataSource(&fonte);
    grid.setColumns({{"A", "A", 100}, {"B", "B", 200}, {"C", "C", 300}, {"D", "D", 100}});
    grid.setFitColumnsToWidth(true);
    grid.show();
    const auto soma = [&] {
        int total = 0;
        for (int i = 0; i < 4; ++i) total += grid.isColumnHidden(i) ? 0 : grid.columnWidth(i);
        return total;
    };
    for (int largura : {1400, 500, 900}) {
        SCOPED_TRACE(largura);
        grid.resize(largura, 200);
        QTest::qWait(10);
        EXPECT_EQ(soma(), grid.viewport()->width());
        EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
        EXPECT_NEAR(grid.columnWidth(2), 3 * grid.columnWidth(0), 3);
    }
    // A wider grid would ask for every column at its own width.
    EXPECT_GE(grid.sizeHint().width(), 700);

    grid.setColumnHidden(1, true);
    EXPECT_EQ(soma(), grid.viewport()->width());
    grid.setColumnHidden(1, false);
    EXPECT_EQ(soma(), grid.viewport()->width());
    EXPECT_NEAR(grid.columnWidth(1), 2 * grid.columnWidth(0), 3);

    // The user widens the first column: it keeps its width, and the columns after it share the rest.
    const int antes = grid.columnWidth(0);
    grid.horizontalHeader()->resizeSection(0, antes + 100);
    EXPECT_EQ(grid.columnWidth(0), antes + 100);
    EXPECT_EQ(soma(), grid.viewport()->width());
    // Never so wide that the columns after it have no room.
    grid.horizontalHeader()->resizeSection(0, 5000);
    EXPECT_EQ(soma(), grid.viewport()->width());
    EXPECT_GE(grid.columnWidth(3), grid.horizontalHeader()->minimumSectionSize());

    // Rows read again keep the columns fitted.
    tabela.close();
    tabela.open();
    EXPECT_EQ(soma(), grid.viewport()->width());
}

TEST(DBGridLifetime, AGridOutlivingItsDatasetOrSourceShowsNothingAndDoesNotCrash)
{
    DBGrid grid;
    auto* tabela = new MemDataset;
    tabela->addField("NOME", FieldType::String, 10);
    tabela->open();
    tabela->append();
    tabela->field("NOME").setValue("x");
    tabela->post();
    auto* fonte = new DataSource(tabela, nullptr);
    grid.setDataSource(fonte);
    grid.resize(200, 100);
    ASSERT_EQ(grid.model()->index(0, 0).data().toString(), "x");
    delete tabela;
    grid.grab();
    EXPECT_FALSE(grid.model()->index(0, 0).data().isValid());
    EXPECT_EQ(grid.selectedField(), nullptr);
    delete fonte;
    EXPECT_EQ(grid.model()->rowCount(), 0);
    grid.grab();
}


// A table of marks and names for the cell tests: MARCA 0/1 and a count of problems per row.
struct TabelaMarcas {
    TabelaMarcas(std::initializer_list<std::tuple<int, const char*, int>> linhas)
    {
        tabela.addField("MARCA", FieldType::Integer);
        tabela.addField("NOME", FieldType::String, 10);
        tabela.addField("PROBLEMAS", FieldType::Integer);
        tabela.open();
        for (const auto& [marca, nome, problemas] : linhas) {
            tabela.append();
            tabela.field("MARCA").setValue(marca);
            tabela.field("NOME").setValue(QString::fromUtf8(nome));
            tabela.field("PROBLEMAS").setValue(problemas);
            tabela.post();
        }
        tabela.first();
    }
    MemDataset tabela;
};

// A check cell that posts at once leaves its row saved after each click, so the save rules run
// on the click; a refused save takes the click back, whether the row was only being marked or
// already held other changes, and says why.
TEST(DBGridFlag, ACheckCellPostedAtOnceSavesEachClickAndARefusedOneIsTakenBack)
{
    tulva::test::ScriptedUi ui;
    TabelaMarcas t{{0, "aceita", 0}, {0, "recusa", 0}};
    QStringList gravadas;
    t.tabela.beforePost = [&](Dataset& d) {
        if (d.field("NOME").asString().startsWith("recusa")) throw Error("Título recusado");
        gravadas << d.field("NOME").asString();
    };
    DataSource fonte(&t.tabela, nullptr);
    DBGrid grid;
    grid.setDataSource(&fonte);
    int cliques = 0;
    grid.setColumns({{.fieldName = "MARCA", .title = "Gerar", .check = true, .postAtOnce = true,
                      .onCheck = [&] { ++cliques; }},
                     {"NOME"}});
    auto* model = grid.model();

    EXPECT_TRUE(model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(t.tabela.state(), DatasetState::Browse);
    EXPECT_EQ(gravadas, QStringList({"aceita"}));
    EXPECT_EQ(t.tabela.field("MARCA").asInteger(), 1);
    EXPECT_EQ(cliques, 1);
    t.tabela.edit(); // a change made in code is no click
    t.tabela.field("MARCA").setValue(0);
    t.tabela.post();
    EXPECT_EQ(cliques, 1);

    EXPECT_FALSE(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(ui.texts().join("|").count("Título recusado"), 1);
    EXPECT_EQ(t.tabela.state(), DatasetState::Browse);
    EXPECT_EQ(t.tabela.field("NOME").asString(), "recusa");
    EXPECT_EQ(model->index(1, 0).data(Qt::CheckStateRole), Qt::Unchecked);

    // A row already in edit keeps its other change; only the mark goes back.
    t.tabela.edit();
    t.tabela.field("NOME").setValue("recusa 2");
    EXPECT_FALSE(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(t.tabela.state(), DatasetState::Edit);
    EXPECT_EQ(t.tabela.field("NOME").asString(), "recusa 2");
    EXPECT_EQ(t.tabela.field("MARCA").asInteger(), 0);
    t.tabela.cancel();

    // Without postAtOnce the click leaves the row in edit, as before.
    grid.setColumns({{.fieldName = "MARCA", .check = true}, {"NOME"}});
    EXPECT_TRUE(model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(t.tabela.state(), DatasetState::Edit);
}

// A cell button shows on the rows its column chooses, with its hint; a click on it goes to its
// row and runs the handler, and the cell's text cannot be edited.
TEST(DBGridFlag, ACellButtonShowsOnChosenRowsAndAClickRunsItOnItsRow)
{
    TabelaMarcas t{{0, "Sim", 0}, {0, "Não", 2}, {0, "Não", 0}};
    DataSource fonte(&t.tabela, nullptr);
    DBGrid grid;
    grid.setDataSource(&fonte);
    QStringList clicados;
    grid.setColumns({{"MARCA"},
                     {.fieldName = "NOME",
                      .width = 90,
                      .button = [](const GridRow& r) { return r.value("PROBLEMAS").toInt() > 0; },
                      .onButton = [&] { clicados << QString::number(t.tabela.recNo()); },
                      .buttonHint = "Visualizar as inconsistências"}});
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    auto* model = grid.model();
    EXPECT_TRUE(grid.cellButtonRect(model->index(0, 1)).isEmpty());
    EXPECT_TRUE(grid.cellButtonRect(model->index(1, 0)).isEmpty());
    const QRect botao = grid.cellButtonRect(model->index(1, 1));
    ASSERT_FALSE(botao.isEmpty());
    EXPECT_TRUE(grid.visualRect(model->index(1, 1)).contains(botao));
    EXPECT_EQ(model->index(1, 1).data(Qt::ToolTipRole).toString(), "Visualizar as inconsistências");
    EXPECT_FALSE(model->index(0, 1).data(Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, botao.center());
    EXPECT_EQ(clicados, QStringList({"2"}));
    // A click on the cell's text beside the button only chooses the row.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(model->index(1, 1)).topLeft() + QPoint(3, 3));
    EXPECT_EQ(clicados.size(), 1);
    // The row with no problems shows none, whatever is clicked.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(model->index(2, 1)).topRight() + QPoint(-3, 3));
    EXPECT_EQ(clicados.size(), 1);
    grid.grab();

    // A disabled button shows and takes no click.
    QList<GridColumn> colunas = grid.columns();
    colunas[1].buttonEnabled = false;
    grid.setColumns(colunas);
    ASSERT_FALSE(grid.cellButtonRect(model->index(1, 1)).isEmpty());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellButtonRect(model->index(1, 1)).center());
    EXPECT_EQ(clicados.size(), 1);
    grid.grab();
}

} // namespace

namespace {

// An order list and its items, as the detail level reads them.
struct PedidosItens {
    PedidosItens()
    {
        pedidos.addField("PEDIDO", FieldType::Integer);
        pedidos.addField("VALOR", FieldType::Float);
        pedidos.open();
        for (int p : {10, 20, 30}) {
            pedidos.append();
            pedidos.field("PEDIDO").setValue(p);
            pedidos.field("VALOR").setValue(p * 1.5);
            pedidos.post();
        }
        itens.addField("PEDIDO", FieldType::Float);
        itens.addField("PRODUTO", FieldType::String, 20);
        itens.addField("QUANTIDADE", FieldType::Float);
        itens.open();
        for (auto [p, produto, q] : {std::tuple{10, "A", 1.0}, {20, "B", 2.0}, {10, "C", 3.0}, {40, "D", 4.0}}) {
            itens.append();
            itens.field("PEDIDO").setValue(p);
            itens.field("PRODUTO").setValue(QString::fromLatin1(produto));
            itens.field("QUANTIDADE").setValue(q);
            itens.post();
        }
        grid.setDataSource(&fontePedidos);
        grid.setColumns({{"PEDIDO", "Pedido", 80}, {"VALOR", "Valor", 80}});
        grid.resize(600, 400);
    }
    MemDataset pedidos;
    MemDataset itens;
    DataSource fontePedidos{&pedidos, nullptr};
    DataSource fonteItens{&itens, nullptr};
    DBGrid grid;
};

TEST(DBGridFooter, AFooterShowsAFixedLabelAndTheCountOfTheRowsShown)
{
    PedidosItens t;
    t.grid.setColumns({{.fieldName = "PEDIDO", .title = "Pedido", .footerFormat = "%1 Pedidos", .footerCount = true},
                       {.fieldName = "VALOR", .title = "Valor", .footerLabel = "Quantidade->"}});
    t.grid.setFooter(true);
    EXPECT_EQ(t.grid.footerText(0), "3 Pedidos");
    EXPECT_EQ(t.grid.footerText(1), "Quantidade->");
    t.pedidos.setFilter("PEDIDO > 10");
    t.pedidos.setFiltered(true);
    EXPECT_EQ(t.grid.footerText(0), "2 Pedidos") << "the rows the grid shows";
    t.pedidos.setFilter("PEDIDO > 99");
    EXPECT_EQ(t.grid.footerText(0), "") << "none: nothing";
    t.grid.setColumns({{.fieldName = "PEDIDO", .footerCount = true}});
    t.pedidos.setFiltered(false);
    EXPECT_EQ(t.grid.footerText(0), "3");
}

// A footer grid whose rows fit the height only without the footer's line: the vertical bar is
// needed (the last row reachable) and the layout settles. A bar whose need flips between the two
// heights resizes the viewport and asks for the layout again at every flip, keeping the event loop
// busy for ever (the window frozen).
TEST(DBGridFooter, RowsThatFitOnlyWithoutTheFooterLineSettleWithTheBarShown)
{
    PedidosItens t;
    DBGrid& grid = t.grid;
    grid.setColumns({{"PEDIDO", "Pedido", 80}, {.fieldName = "VALOR", .title = "Valor", .footerSum = true}});
    grid.setFooter(true);
    const int linha = grid.verticalHeader()->defaultSectionSize();
    const int rows = grid.horizontalHeader()->sizeHint().height() + 3 * grid.rowHeight(0);
    for (const int folga : {0, linha / 2, linha - 1}) {
        grid.resize(400, rows + 2 * grid.frameWidth() + folga);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        struct PedidosDeLayout : QObject {
            int vezes = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::LayoutRequest) ++vezes;
                return false;
            }
        } pedidosDeLayout;
        grid.installEventFilter(&pedidosDeLayout);
        // Settled: a round of the event loop that asks for no new layout, well within the rounds
        // a flipping grid would take for ever.
        int rodadas = 0;
        for (int antes = -1; antes != pedidosDeLayout.vezes && rodadas < 500; ++rodadas) {
            antes = pedidosDeLayout.vezes;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        grid.removeEventFilter(&pedidosDeLayout);
        EXPECT_LT(rodadas, 500) << "spare height " << folga;
        EXPECT_TRUE(grid.verticalScrollBar()->isVisible()) << "spare height " << folga;
        EXPECT_GT(grid.verticalScrollBar()->maximum(), 0) << "spare height " << folga;
    }
}

TEST(DBGridDetail, EachRowHoldsTheDetailRowsOfItsKeyExpandedOneOrAll)
{
    PedidosItens t;
    DBGrid& grid = t.grid;
    EXPECT_FALSE(grid.hasDetail());
    EXPECT_TRUE(grid.showGrid());
    grid.setDetail(&t.fonteItens, "PEDIDO", "PEDIDO",
                   {{"PRODUTO", "Produto", 60}, {.fieldName = "QUANTIDADE", .title = "Qtde", .footerSum = true}});
    EXPECT_TRUE(grid.hasDetail());
    // The detail's rows by the key, a float key matching an integer one; a key without rows has none.
    EXPECT_EQ(grid.detailRows(0), (QList<int>{0, 2}));
    EXPECT_EQ(grid.detailRows(1), (QList<int>{1}));
    EXPECT_TRUE(grid.detailRows(2).isEmpty());
    EXPECT_FALSE(grid.expandSignRect(0).isEmpty());
    EXPECT_TRUE(grid.expandSignRect(2).isEmpty()) << "no sign without detail rows";
    const int linha = grid.rowHeight(0);
    EXPECT_FALSE(grid.isExpanded(0));
    // A click on the sign expands the row: its line, the titles, two rows, the sums.
    grid.show();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.expandSignRect(0).center());
    EXPECT_TRUE(grid.isExpanded(0));
    EXPECT_EQ(grid.rowHeight(0), linha * 5 + 4);
    EXPECT_EQ(grid.rowHeight(1), linha);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.expandSignRect(0).center());
    EXPECT_FALSE(grid.isExpanded(0));
    EXPECT_EQ(grid.rowHeight(0), linha);
    // All at once; a row without detail rows stays one line.
    grid.expandAll();
    EXPECT_TRUE(grid.isExpanded(0));
    EXPECT_TRUE(grid.isExpanded(1));
    EXPECT_FALSE(grid.isExpanded(2));
    EXPECT_EQ(grid.rowHeight(1), linha * 4 + 4);
    EXPECT_EQ(grid.rowHeight(2), linha);
    // The detail follows its dataset: a new item of order 30 gives it rows (and a sign).
    t.itens.append();
    t.itens.field("PEDIDO").setValue(30);
    t.itens.field("PRODUTO").setValue("E");
    t.itens.post();
    EXPECT_EQ(grid.detailRows(2), (QList<int>{4}));
    grid.expandAll();
    EXPECT_TRUE(grid.isExpanded(2));
    // The grid's own rows are unchanged by it: the model holds the orders only.
    EXPECT_EQ(grid.model()->rowCount(), 3);
    grid.collapseAll();
    for (int r = 0; r < 3; ++r) EXPECT_EQ(grid.rowHeight(r), linha) << r;
    // A painted expanded row draws without touching the datasets' positions.
    grid.expandAll();
    const int antes = t.pedidos.recNo();
    grid.grab();
    EXPECT_EQ(t.pedidos.recNo(), antes);
    grid.setDetail(nullptr, {}, {}, {});
    EXPECT_FALSE(grid.hasDetail());
    EXPECT_TRUE(grid.showGrid());
    EXPECT_TRUE(grid.detailRows(0).isEmpty());
}

// Items ordered by their order, grouped by it: each run of one order under one caption line, its
// first row a line taller; a row added to a run stays under its caption, one of a new order opens
// its own; the groups removed, every row is one line again.
TEST(DBGridGroups, EachRunOfRowsOfOneValueStandsUnderOneCaptionLine)
{
    MemDataset itens;
    itens.addField("PEDIDO", FieldType::Float);
    itens.addField("PRODUTO", FieldType::String, 20);
    itens.open();
    const auto adiciona = [&](double pedido, const char* produto) {
        itens.append();
        itens.field("PEDIDO").setValue(pedido);
        itens.field("PRODUTO").setValue(QString::fromLatin1(produto));
        itens.post();
    };
    for (auto [p, produto] : {std::pair{10.0, "A"}, {10.0, "C"}, {20.0, "B"}, {40.0, "D"}}) adiciona(p, produto);
    DataSource fonte(&itens, nullptr);
    DBGrid grid;
    grid.setReadOnly(true);
    grid.setDataSource(&fonte);
    grid.setColumns({{"PRODUTO", "Produto", 120}, {"PEDIDO", "Pedido", 80}});
    grid.resize(400, 300);
    const int linha = grid.rowHeight(0);
    EXPECT_FALSE(grid.hasGroups());
    grid.setGroups("PEDIDO", [](const GridRow& r) { return QStringLiteral("Pedido: %1").arg(r.value("PEDIDO").toInt()); });
    EXPECT_TRUE(grid.hasGroups());
    const struct {
        bool abre;
        const char* legenda;
    } linhas[] = {{true, "Pedido: 10"}, {false, ""}, {true, "Pedido: 20"}, {true, "Pedido: 40"}};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(grid.isGroupHead(r), linhas[r].abre);
        EXPECT_EQ(grid.groupCaption(r), QString::fromLatin1(linhas[r].legenda));
        EXPECT_EQ(grid.rowHeight(r), linhas[r].abre ? 2 * linha : linha);
    }
    EXPECT_EQ(grid.model()->rowCount(), 4) << "the captions are no rows";
    // The caption line is drawn on the titles' colour over the row's own cells.
    grid.show();
    const QImage imagem = grid.viewport()->grab().toImage();
    const int direita = grid.columnViewportPosition(1) + grid.columnWidth(1) - 3;
    EXPECT_EQ(imagem.pixelColor(direita, grid.rowViewportPosition(2) + 2), grid.palette().color(QPalette::Button));
    EXPECT_NE(imagem.pixelColor(direita, grid.rowViewportPosition(1) + 2), grid.palette().color(QPalette::Button));
    // The groups follow the rows: another item of 40 under its caption, one of 50 with its own.
    adiciona(40, "E");
    adiciona(50, "F");
    EXPECT_FALSE(grid.isGroupHead(4));
    EXPECT_EQ(grid.rowHeight(4), linha);
    EXPECT_TRUE(grid.isGroupHead(5));
    EXPECT_EQ(grid.rowHeight(5), 2 * linha);
    // Without a caption routine the field's text heads its group.
    grid.setGroups("PRODUTO");
    EXPECT_EQ(grid.groupCaption(1), QStringLiteral("C"));
    grid.setGroups({});
    EXPECT_FALSE(grid.hasGroups());
    for (int r = 0; r < 6; ++r) EXPECT_EQ(grid.rowHeight(r), linha) << r;
    EXPECT_TRUE(grid.groupCaption(0).isEmpty());
}

} // namespace
