// The data grid's record view on real widgets over a real query: one line per column with its
// caption and the current row's value as the rows view shows it, following the dataset as it
// moves, is edited and reopened; the captions alone without a row; nothing edited in it.
#include "DatasetFixture.h"

#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Query.h"

#include <QCoreApplication>
#include <QHeaderView>

using namespace tulva::platform;
using tulva::test::DatasetTest;

namespace {

class RecordViewTest : public DatasetTest {
protected:
    void SetUp() override
    {
        DatasetTest::SetUp();
        seed();
        q = std::make_unique<Query>(*db);
        q->setCachedUpdates(true); // edited in memory only
        q->setSql("SELECT sequencial_titulo, numero_titulo, valor_titulo, data_vencimento, codigo_cliente "
                  "FROM public.titulo WHERE sequencial_titulo = :id");
        ds = std::make_unique<DataSource>(q.get(), nullptr);
        grid.setDataSource(ds.get());
        grid.setColumns({{"numero_titulo", "Número"},
                         {"valor_titulo", "Valor"},
                         {"data_vencimento", "Vencimento"},
                         {.fieldName = "codigo_cliente", .visible = false},
                         {"sequencial_titulo", "Código"}});
        grid.setRecordView(136);
        grid.resize(400, 300);
    }

    void abre(int id)
    {
        q->close();
        q->bind("id", id);
        q->open();
        q->field("valor_titulo").displayFormat = "#,0.00";
        q->field("data_vencimento").displayFormat = "dd/mm/yyyy";
    }

    QStringList coluna(int c) const
    {
        QStringList out;
        for (int r = 0; r < grid.model()->rowCount(); ++r) out << grid.model()->index(r, c).data().toString();
        return out;
    }

    std::unique_ptr<Query> q;
    std::unique_ptr<DataSource> ds;
    DBGrid grid;
};

TEST_F(RecordViewTest, OneLinePerColumnWithTheCurrentRowsValues)
{
    abre(2);
    EXPECT_TRUE(grid.recordView());
    EXPECT_EQ(grid.model()->columnCount(), 2);
    // The hidden column has no line; the captions are the columns' titles, in order.
    EXPECT_EQ(coluna(0), QStringList({"Número", "Valor", "Vencimento", "Código"}));
    EXPECT_EQ(coluna(1), QStringList({"B-002", "200,20", "10/02/2026", "2"}));
    EXPECT_TRUE(grid.model()->index(1, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_EQ(grid.columnWidth(0), 136);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());

    // The values take the rest of the width, and follow it: no horizontal scrolling.
    grid.show();
    const auto ocupa = [&] { return grid.columnWidth(0) + grid.columnWidth(1) == grid.viewport()->width(); };
    EXPECT_TRUE(ocupa());
    grid.resize(520, 300);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(ocupa());
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Reopened on another row (a reset of the lines): the new values, the columns' widths.
    abre(3);
    EXPECT_EQ(coluna(1), QStringList({"b-003", "300,30", "", "3"}));
    EXPECT_EQ(grid.columnWidth(0), 136);
    EXPECT_TRUE(ocupa());

    // A value changed in the row shows at once.
    q->edit();
    q->field("numero_titulo").setAsString("C-999");
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), "C-999");
    q->cancel();
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), "b-003");
}

TEST_F(RecordViewTest, WithoutARowTheCaptionsShowAlone)
{
    for (const bool aberta : {false, true}) {
        SCOPED_TRACE(aberta ? "no row" : "closed");
        if (aberta) abre(0);
        EXPECT_EQ(coluna(0), QStringList({"Número", "Valor", "Vencimento", "Código"}));
        EXPECT_EQ(coluna(1), QStringList({"", "", "", ""}));
    }
}

TEST_F(RecordViewTest, NothingIsEditedAndChoosingALineMovesNoRow)
{
    abre(1);
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        for (int c = 0; c < 2; ++c) EXPECT_FALSE(grid.model()->flags(grid.model()->index(r, c)) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.model()->setData(grid.model()->index(0, 1), "X", Qt::EditRole));
    grid.setCurrentIndex(grid.model()->index(3, 1));
    EXPECT_EQ(q->recNo(), 1);
    EXPECT_EQ(q->state(), DatasetState::Browse);
    EXPECT_EQ(q->field("numero_titulo").asString(), "A-001");
    // The field of the chosen line.
    ASSERT_NE(grid.selectedField(), nullptr);
    EXPECT_EQ(grid.selectedField()->name(), "sequencial_titulo");
}

} // namespace
