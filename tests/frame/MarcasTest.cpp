// A list's marks walked by the selection buttons: only the changed rows, or every row through the
// save rules and back to the row the user was on.
#include "frame/Controles.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"

#include <gtest/gtest.h>

using namespace tulva::platform;
using tulva::frame::InverteSelecao;
using tulva::frame::MarcaSelecao;
using tulva::frame::PercursoMarcas;

namespace {

// Four rows marked as given, each named; the save rule refuses the row named `recusada`, and
// every save is recorded.
struct Lista {
    explicit Lista(QList<int> marcas, const QString& recusada = {})
    {
        tabela.addField("check", FieldType::Integer);
        tabela.addField("NOME", FieldType::String, 10);
        tabela.open();
        for (int i = 0; i < marcas.size(); ++i) {
            tabela.append();
            tabela.field("check").setValue(marcas[i]);
            tabela.field("NOME").setValue(QString("t%1").arg(i + 1));
            tabela.post();
        }
        tabela.beforePost = [this, recusada](Dataset& d) {
            if (d.field("NOME").asString() == recusada) throw Error("Cliente bloqueado");
            gravadas << d.field("NOME").asString();
        };
        tabela.first();
    }
    QList<int> marcas()
    {
        QList<int> out;
        for (int r = 0; r < tabela.recordCount(); ++r) out << tabela.valueAt(r, tabela.field("check")).toInt();
        return out;
    }
    MemDataset tabela;
    QStringList gravadas;
};

TEST(Marcas, EveryRowWalkPostsEachRowMarkedOrNotAndGoesBackToTheCurrentRow)
{
    struct Caso {
        const char* nome;
        std::function<void(Dataset&)> marca;
        QList<int> esperado;
    };
    const QList<Caso> casos = {
        {"Selecionar Todos", [](Dataset& d) { MarcaSelecao(d, "check", 0, 1, PercursoMarcas::TodasAsLinhas); }, {1, 1, 1, 1}},
        {"Desmarcar Todos", [](Dataset& d) { MarcaSelecao(d, "check", 1, 0, PercursoMarcas::TodasAsLinhas); }, {0, 0, 0, 0}},
        {"Inverter Seleção", [](Dataset& d) { InverteSelecao(d, "check", PercursoMarcas::TodasAsLinhas); }, {0, 1, 0, 1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Lista l({1, 0, 1, 0});
        l.tabela.setRecNo(3);
        c.marca(l.tabela);
        EXPECT_EQ(l.marcas(), c.esperado);
        EXPECT_EQ(l.gravadas, QStringList({"t1", "t2", "t3", "t4"})); // the marked rows too
        EXPECT_EQ(l.tabela.recNo(), 3);
        EXPECT_EQ(l.tabela.state(), DatasetState::Browse);
        EXPECT_FALSE(l.tabela.controlsDisabled());
    }
}

TEST(Marcas, ARefusedSaveStopsTheWalkOnItsRowAndTheListGoesBackWhereItWas)
{
    Lista l({0, 1, 0, 0}, "t3");
    l.tabela.setRecNo(4);
    EXPECT_THROW(MarcaSelecao(l.tabela, "check", 0, 1, PercursoMarcas::TodasAsLinhas), Error);
    EXPECT_EQ(l.marcas(), QList<int>({1, 1, 0, 0}));
    EXPECT_EQ(l.gravadas, QStringList({"t1", "t2"}));
    EXPECT_EQ(l.tabela.recNo(), 4);
    EXPECT_EQ(l.tabela.state(), DatasetState::Browse);
    EXPECT_FALSE(l.tabela.controlsDisabled());
}

TEST(Marcas, ChangedRowsWalkPostsOnlyTheRowsWhoseMarkChangesAndEndsOnTheFirst)
{
    Lista l({1, 0, 1, 0});
    l.tabela.setRecNo(3);
    MarcaSelecao(l.tabela, "check", 0, 1);
    EXPECT_EQ(l.marcas(), QList<int>({1, 1, 1, 1}));
    EXPECT_EQ(l.gravadas, QStringList({"t2", "t4"}));
    EXPECT_EQ(l.tabela.recNo(), 1);

    // A refusal there too leaves the grids showing the list again.
    Lista recusa({0, 0}, "t2");
    EXPECT_THROW(InverteSelecao(recusa.tabela, "check"), Error);
    EXPECT_EQ(recusa.marcas(), QList<int>({1, 0}));
    EXPECT_FALSE(recusa.tabela.controlsDisabled());
    EXPECT_EQ(recusa.tabela.state(), DatasetState::Browse);
}

} // namespace
