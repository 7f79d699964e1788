// The data grid's per-column check of a typed value, on real widgets over a real query: a
// refused value shows its text, keeps the editor open with the focus on its cell and leaves the
// field as it was, however the cell is left; an accepted one reaches the field. Also the grid's
// frozen columns (kept at the left while the others scroll, on the same rows, current row and
// check) and a column's fixed decimals (its cells and editor only).
#include "DatasetFixture.h"

#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace tulva::platform;
using tulva::test::DatasetTest;

namespace {

// The cell editor open in a grid (shown in its viewport), or null.
QWidget* editorAberto(QAbstractItemView& g)
{
    for (QWidget* w : g.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) return w;
    return nullptr;
}

class GridValidationTest : public DatasetTest {
protected:
    void SetUp() override
    {
        DatasetTest::SetUp();
        seed();
        q = std::make_unique<Query>(*db);
        q->setCachedUpdates(true); // edited in memory only
        q->setSql("SELECT sequencial_titulo, numero_titulo, valor_titulo FROM public.titulo ORDER BY sequencial_titulo");
        q->open();
        ds = std::make_unique<DataSource>(q.get(), nullptr);
        auto* layout = new QVBoxLayout(&window);
        grid = new DBGrid(&window);
        outro = new QLineEdit(&window);
        layout->addWidget(grid);
        layout->addWidget(outro);
        grid->setDataSource(ds.get());
        grid->setColumns({{"numero_titulo", "Número"}, {"valor_titulo", "Valor"}, {"sequencial_titulo", "Código"}});
        // Column 1 takes no value over 250; the others anything.
        grid->onValidate = [this](int column, const QVariant& value) {
            chamadas << qMakePair(column, value.toString());
            return column == 1 && value.toString().toDouble() > 250 ? QStringLiteral("Valor acima do limite.") : QString();
        };
        Messages::setScript([this](const MessageRequest& r) {
            caixas << qMakePair(r.kind, r.text);
            return QMessageBox::Ok;
        });
        window.resize(500, 300);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void TearDown() override
    {
        Messages::setScript({});
        DatasetTest::TearDown();
    }

    // Opens the editor of a cell and types a value in it.
    QWidget* digita(int row, int column, const QString& text)
    {
        const QModelIndex index = grid->model()->index(row, column);
        grid->setCurrentIndex(index);
        grid->edit(index);
        QWidget* editor = QApplication::focusWidget();
        if (!editor || editor == grid) return nullptr;
        editor->metaObject()->userProperty().write(editor, text);
        return editor;
    }

    std::unique_ptr<Query> q;
    std::unique_ptr<DataSource> ds;
    QWidget window;
    DBGrid* grid = nullptr;
    QLineEdit* outro = nullptr;
    QList<QPair<int, QString>> chamadas;
    QList<QPair<MessageKind, QString>> caixas;
};

TEST_F(GridValidationTest, ARefusedValueKeepsTheEditorAndTheFieldHoweverTheCellIsLeft)
{
    const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> saidas = {
        {"Enter", [](QWidget* e) { QTest::keyClick(e, Qt::Key_Return); }},
        {"Tab", [](QWidget* e) { QTest::keyClick(e, Qt::Key_Tab); }},
        {"another row", [this](QWidget*) { grid->setCurrentIndex(grid->model()->index(2, 1)); }},
        {"another widget", [this](QWidget*) { outro->setFocus(); }},
    };
    for (const auto& [nome, sai] : saidas) {
        SCOPED_TRACE(nome);
        caixas.clear();
        chamadas.clear();
        QWidget* editor = digita(1, 1, "300");
        ASSERT_NE(editor, nullptr);
        sai(editor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !caixas.isEmpty(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(caixas.first().first, MessageKind::Erro);
        EXPECT_EQ(caixas.first().second, "Valor acima do limite.");
        ASSERT_FALSE(chamadas.isEmpty());
        EXPECT_EQ(chamadas.first(), qMakePair(1, QString("300")));
        // The editor is open on its cell with the focus; the field and the row are as they were.
        EXPECT_NE(editorAberto(*grid), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 1));
        EXPECT_EQ(q->recNo(), 2); // 1-based: the second row
        EXPECT_DOUBLE_EQ(q->field("valor_titulo").asFloat(), 200.20);

        // The same editor takes an accepted value, which reaches the field and closes it.
        editor->metaObject()->userProperty().write(editor, QString("250"));
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(*grid) == nullptr; }));
        EXPECT_EQ(caixas.size(), 1);
        EXPECT_DOUBLE_EQ(q->field("valor_titulo").asFloat(), 250);
        q->cancel();
        q->first();
    }
}

TEST_F(GridValidationTest, AcceptedValuesPostAndEachColumnIsAskedByItsNumber)
{
    QWidget* editor = digita(0, 0, "Z-009");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(*grid) == nullptr; }));
    editor = digita(0, 1, "99.5");
    ASSERT_NE(editor, nullptr);
    grid->setCurrentIndex(grid->model()->index(2, 1)); // leaving the row posts it
    ASSERT_TRUE(QTest::qWaitFor([&] { return q->recNo() == 3; }));
    EXPECT_TRUE(caixas.isEmpty());
    EXPECT_EQ(chamadas, (QList<QPair<int, QString>>{{0, "Z-009"}, {1, "99.5"}}));
    q->first();
    EXPECT_EQ(q->field("numero_titulo").asString(), "Z-009");
    EXPECT_DOUBLE_EQ(q->field("valor_titulo").asFloat(), 99.5);
    EXPECT_EQ(q->state(), DatasetState::Browse);
}

// Two frozen columns of 220 pixels before six of 150 in a grid 500 wide: scrolled to the last
// column they still show at the left, the last one clear of them; a column scrolled under them
// is brought back out; they show the grid's rows, follow and set its current row (drawn as the
// grid draws its current cell), scroll with its rows and edit through its check.
TEST_F(GridValidationTest, FrozenColumnsStayAtTheLeftOnTheSameRowsAndEditThroughTheCheck)
{
    QList<GridColumn> colunas{{"numero_titulo", "Número", 120}, {"valor_titulo", "Valor", 100}};
    for (int i = 0; i < 6; ++i) colunas << GridColumn{"sequencial_titulo", QStringLiteral("C%1").arg(i), 150};
    grid->setColumns(colunas);
    grid->setBands({{"Título", 2}, {"Outros", 6}});
    grid->setFrozenColumns(2);
    QTableView* f = grid->frozenView();
    ASSERT_NE(f, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->model(), grid->model());
    EXPECT_EQ(f->selectionModel(), grid->selectionModel());
    for (int c = 0; c < colunas.size(); ++c) EXPECT_EQ(f->isColumnHidden(c), c >= 2) << c;
    EXPECT_EQ(f->geometry().left(), grid->viewport()->geometry().left());
    EXPECT_EQ(f->geometry().width(), 220);
    EXPECT_EQ(f->horizontalHeader()->height(), grid->horizontalHeader()->height()) << "the bands' row and the titles";

    const auto sobra = [&](int coluna) { return grid->visualRect(grid->model()->index(0, coluna)); };
    grid->setCurrentIndex(grid->model()->index(0, 7));
    EXPECT_EQ(grid->horizontalScrollBar()->value(), grid->horizontalScrollBar()->maximum());
    EXPECT_GT(grid->horizontalScrollBar()->value(), 0);
    EXPECT_GE(sobra(7).left(), 220);
    EXPECT_LE(sobra(7).right(), grid->viewport()->width());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->visualRect(f->model()->index(0, 0)).topLeft(), QPoint(0, 0));
    EXPECT_LT(sobra(2).left(), 220) << "column 2 is under the frozen ones";
    grid->setCurrentIndex(grid->model()->index(0, 2));
    EXPECT_EQ(sobra(2).left(), 220) << "and comes out when reached";
    grid->setCurrentIndex(grid->model()->index(0, 7));
    const int ate = grid->horizontalScrollBar()->value();
    grid->setCurrentIndex(grid->model()->index(1, 1));
    EXPECT_EQ(grid->horizontalScrollBar()->value(), ate) << "a frozen cell scrolls nothing across";

    // The same rows and current row, either way.
    EXPECT_EQ(f->model()->rowCount(), 3);
    q->setRecNo(3);
    EXPECT_EQ(f->currentIndex().row(), 2);
    QTest::mouseClick(f->viewport(), Qt::LeftButton, {}, f->visualRect(f->model()->index(0, 0)).center());
    EXPECT_EQ(q->recNo(), 1);

    // The current frozen cell is drawn as the grid draws its own, with the focus and without:
    // the grid's own picture of the cell (under the frozen view) and, unfocused, its inactive
    // highlight, red here so that a frozen view drawn as unfocused shows it while the grid has
    // the focus.
    QPalette cores = grid->palette();
    cores.setColor(QPalette::Inactive, QPalette::Highlight, Qt::red);
    grid->setPalette(cores);
    grid->horizontalScrollBar()->setValue(0);
    const QModelIndex atual = grid->model()->index(1, 1);
    grid->setFocus();
    grid->setCurrentIndex(atual);
    const auto vermelhos = [](const QImage& imagem) {
        int n = 0;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) n += imagem.pixelColor(x, y) == QColor(Qt::red);
        return n;
    };
    for (const bool foco : {true, false}) {
        SCOPED_TRACE(foco ? "grid focused" : "focus elsewhere");
        if (!foco) outro->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus() == foco; }));
        EXPECT_EQ(f->currentIndex(), atual);
        EXPECT_TRUE(f->selectionModel()->isSelected(atual));
        const QImage congelada = f->viewport()->grab(f->visualRect(atual)).toImage();
        const QImage propria = grid->viewport()->grab(grid->visualRect(atual)).toImage();
        ASSERT_FALSE(congelada.isNull());
        EXPECT_TRUE(congelada == propria) << "the frozen cell is drawn otherwise than the grid's";
        if (foco) {
            EXPECT_EQ(vermelhos(congelada), 0) << "drawn as an unfocused view";
        } else {
            EXPECT_EQ(congelada.pixelColor(2, congelada.height() / 2), QColor(Qt::red));
        }
    }
    grid->setFocus();
    // Two rows' room: the rows scroll together.
    grid->setFixedHeight(grid->horizontalHeader()->height() + 2 * grid->rowHeight(0) + 2 * grid->frameWidth());
    QCoreApplication::processEvents();
    ASSERT_GT(grid->verticalScrollBar()->maximum(), 0);
    grid->verticalScrollBar()->setValue(1);
    EXPECT_EQ(f->verticalScrollBar()->value(), 1);
    EXPECT_EQ(f->rowAt(0), 1);
    EXPECT_EQ(grid->rowAt(0), 1);
    grid->setMinimumHeight(0);
    grid->setMaximumHeight(QWIDGETSIZE_MAX);
    QCoreApplication::processEvents();

    // A frozen cell edits in the frozen view, through the grid's check.
    caixas.clear();
    QWidget* editor = digita(1, 1, "300");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parentWidget(), f->viewport());
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !caixas.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(caixas.first().second, "Valor acima do limite.");
    EXPECT_EQ(editorAberto(*f), editor);
    EXPECT_DOUBLE_EQ(q->field("valor_titulo").asFloat(), 200.20);
    editor->metaObject()->userProperty().write(editor, QString("250"));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(*f) == nullptr; }));
    EXPECT_DOUBLE_EQ(q->field("valor_titulo").asFloat(), 250);
    q->cancel();

    grid->setFrozenColumns(0);
    EXPECT_EQ(grid->frozenView(), nullptr);
}

// A column of three decimals shows its values with three, and its editor takes no fourth; the
// same field in a column without them keeps its format and plain editor.
TEST_F(GridValidationTest, AColumnsDecimalsShapeItsCellsAndItsEditorOnly)
{
    GridColumn tres{"valor_titulo", "Valor"};
    tres.decimals = 3;
    grid->setColumns({{"numero_titulo", "Número"}, tres, {"valor_titulo", "Livre"}});
    q->setRecNo(2);
    const QString livre = q->field("valor_titulo").displayText(q->field("valor_titulo").value());
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), "200,200");
    EXPECT_EQ(grid->model()->index(1, 2).data().toString(), livre);

    const QModelIndex cell = grid->model()->index(1, 1);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "200,200");
    editor->selectAll();
    QTest::keyClicks(editor, "1.2345");
    EXPECT_EQ(editor->text(), "1.234") << "no fourth decimal";
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(*grid) == nullptr; }));
    EXPECT_DOUBLE_EQ(q->field("valor_titulo").asFloat(), 1.234);
    EXPECT_EQ(cell.data().toString(), "1,234");

    const QModelIndex outra = grid->model()->index(1, 2);
    grid->setCurrentIndex(outra);
    grid->edit(outra);
    auto* simples = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(simples, nullptr);
    EXPECT_EQ(simples->validator(), nullptr);
    QTest::keyClick(simples, Qt::Key_Escape);
    q->cancel();
}

// A button column takes typing only with typedBeside: its editor stops short of the button, the
// typed text goes through the check to the field, and the button still runs on its row; without
// the flag the same column stays closed to typing.
TEST_F(GridValidationTest, AButtonColumnTakesTypingBesideItsButtonOnlyWithTheFlag)
{
    QStringList clicados;
    GridColumn digitavel{"numero_titulo", "Número", 140};
    digitavel.onButton = [&] { clicados << q->field("numero_titulo").asString(); };
    digitavel.typedBeside = true;
    GridColumn fechada{"valor_titulo", "Valor", 140};
    fechada.onButton = [&] { clicados << QStringLiteral("valor"); };
    grid->setColumns({digitavel, fechada});
    EXPECT_TRUE(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable) << "the default unchanged";

    const QRect botao = grid->cellButtonRect(grid->model()->index(1, 0));
    ASSERT_FALSE(botao.isEmpty());
    QWidget* editor = digita(1, 0, "B-777");
    ASSERT_NE(editor, nullptr);
    EXPECT_LT(editor->geometry().right(), botao.left()) << "the button left uncovered";
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(*grid) == nullptr; }));
    EXPECT_EQ(chamadas, (QList<QPair<int, QString>>{{0, "B-777"}}));
    EXPECT_EQ(q->field("numero_titulo").asString(), "B-777");

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, botao.center());
    EXPECT_EQ(clicados, QStringList{"B-777"}) << "the button runs on its row";
    EXPECT_EQ(editorAberto(*grid), nullptr) << "a click on the button opens no editor";
    q->cancel();
}

} // namespace
