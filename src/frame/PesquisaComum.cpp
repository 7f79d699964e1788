// What the frame's lookup dialogs share: their query, the result grid and the row chosen.
#include "frame/PesquisaComum.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DataSource.h"
#include "platform/Error.h"
#include "platform/Uncaught.h"

#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tulva::frame {

// The query, data source and grid are created here but nothing is opened: a dialog still has to
// give the query a database through PreparaConsultaPesquisa, open it, and then call
// MostraColunasPesquisa to build the columns.
GradePesquisa MontaGradePesquisa(QDialog* form, QWidget* corpo, QWidget* painel, QPushButton* ok)
{
    GradePesquisa g{};
    g.Query = new platform::Query(form);
    g.Query->setObjectName(QStringLiteral("Query"));
    g.DataSource1 = new platform::DataSource(g.Query, form);
    g.DataSource1->setObjectName(QStringLiteral("DataSource1"));
    g.DBGrid1 = new platform::DBGrid(corpo);
    g.DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    g.DBGrid1->setDataSource(g.DataSource1);
    g.DBGrid1->setReadOnly(true);
    g.DBGrid1->setRowSelect(true);

    auto* layout = new QVBoxLayout(corpo);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(painel);
    layout->addWidget(g.DBGrid1, 1);
    // A disabled ok button ignores click(), so a double click can't accept a row while the dialog
    // keeps the button disabled.
    platform::Connect(g.DBGrid1, &QAbstractItemView::doubleClicked, form, [ok] { ok->click(); });
    return g;
}

namespace {
bool ehRowid(const QString& nome) { return nome.compare(u"rowid", Qt::CaseInsensitive) == 0; }
} // namespace

void PreparaConsultaPesquisa(platform::Query& consulta)
{
    // A query that already has a database keeps it, and the library isn't started for it.
    if (consulta.database()) return;
    IniciaBiblioteca();
    // The pointer is tested after IniciaBiblioteca because it can still be null then, and the next
    // line dereferences it.
    if (!DataModule_Library) throw platform::Error(QStringLiteral("A aplicação hospedeira não criou sua aplicação Qt"));
    consulta.setDatabase(&DataModule_Library->Data_Base);
}

void MostraColunasPesquisa(platform::DBGrid& grade)
{
    QList<platform::GridColumn> colunas;
    // Without a dataset the list stays empty, and setting it removes the columns of an earlier
    // search.
    if (platform::Dataset* dados = grade.dataset())
        for (const QString& nome : CamposPesquisa(*dados)) colunas.append({nome, nome});
    grade.setColumns(colunas);
    // Every column as wide as what it shows; the last one takes the rest of the grid.
    grade.horizontalHeader()->setStretchLastSection(false);
    // Stretching is off during this call because a stretched last section takes the leftover
    // width, not the width of its contents.
    grade.resizeColumnsToContents();
    grade.horizontalHeader()->setStretchLastSection(true);
}

QStringList CamposPesquisa(const platform::Dataset& dados)
{
    QStringList nomes;
    for (const QString& nome : dados.fieldNames())
        if (!ehRowid(nome)) nomes.append(nome);
    return nomes;
}

QVariant ValorEscolhido(const platform::Dataset& dados, int coluna)
{
    // coluna counts all the dataset's fields, ROWID included, so it can differ from the grid's
    // position: with ROWID, CODIGO, NOME, column 2 is CODIGO, which the grid shows first.
    if (!dados.active() || dados.isEmpty() || coluna < 1 || coluna > dados.fieldCount()) return {};
    return dados.field(coluna - 1).value();
}

QVariantList LinhaEscolhida(const platform::Dataset& dados)
{
    QVariantList linha;
    if (!dados.active() || dados.isEmpty()) return linha;
    for (int i = 0; i < dados.fieldCount(); ++i) linha.append(dados.field(i).value());
    return linha;
}

bool EnterDaPesquisa(QObject* watched, QEvent* event, QLineEdit* busca, QPushButton* pesquisa, QWidget* grade,
                     QPushButton* ok)
{
    if (event->type() != QEvent::KeyPress) return false;
    const auto* tecla = static_cast<QKeyEvent*>(event);
    if ((tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) || tecla->modifiers() != Qt::NoModifier) return false;
    if (watched == busca) {
        pesquisa->click();
        return true;
    }
    // The key may reach a child of the grid, such as its viewport, so the parents are climbed
    // until the grid is found or they run out.
    for (QObject* o = watched; o; o = o->parent())
        if (o == grade) {
            ok->click();
            return true;
        }
    return false;
}

} // namespace tulva::frame
