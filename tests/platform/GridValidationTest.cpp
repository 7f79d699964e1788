// The data grid's per-column check of a typed value, on real widgets over a real query: a
// refused value shows its text, keeps the editor open with the focus on its cell and leaves the
// field as it was, however the cell is left; an accepted one reaches the field.
#include "DatasetFixture.h"

#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaProperty>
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

} // namespace
