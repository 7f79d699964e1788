// tulvacob's lookup dialog: a word search over a query, the chosen row's value returned.
#include "collection_files/base/TF_PesquisaGlobal7.h"

#include "collection_files/base/Biblioteca7.h"
#include "frame/TCF_Global_Form7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>

namespace tulva::cob {

// Runs a caller's query in a modal dialog and gives back one column of the chosen row. Open frames
// the SQL, loads the list, fills the search panel and waits for the user. A word search and a
// title click each rewrite the SQL text now in the query, then go through reabre() to fetch again.
// That text and parametros_ are therefore the state they share, and Open resets both at the start
// of a call.
TF_PesquisaGlobal7::TF_PesquisaGlobal7(QWidget* parent) : LookupDialogBase(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal7"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    // Without the library the query starts with no database, and Open supplies one later.
    query = Global_Library ? new platform::Query(Global_Library->DBXConnection, this) : new platform::Query(this);
    query->setObjectName(QStringLiteral("query"));
    dspMain = new platform::DatasetProvider(this);
    dspMain->setObjectName(QStringLiteral("dspMain"));
    dspMain->setDataset(query);
    cdsMain = new platform::ClientDataset(this);
    cdsMain->setObjectName(QStringLiteral("cdsMain"));
    cdsMain->setProvider(dspMain);
    dsMain = new platform::DataSource(cdsMain, this);
    dsMain->setObjectName(QStringLiteral("dsMain"));
    cdsMain->afterOpen = [this](platform::Dataset&) { cdsMainAfterOpen(); };
    DBGrid1 = new platform::DBGrid(Corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(dsMain);
    Corpo->layout()->addWidget(DBGrid1);
    DBGrid1->onTitleClick = [this](platform::DBGrid& grade, int coluna) {
        // A column with no field behind it ignores the click.
        if (platform::Field* campo = grade.gridModel()->fieldOf(coluna)) DBGrid1TitleClick(campo->name());
    };
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
}

void TF_PesquisaGlobal7::focaGrade() { DBGrid1->setFocus(); }

void TF_PesquisaGlobal7::cdsMainAfterOpen()
{
    // The row identifier some lists carry is for finding the row, not for showing.
    for (const auto& campo : cdsMain->fields())
        if (campo->name().compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0) campo->visible = false;
}

void TF_PesquisaGlobal7::reabre()
{
    cdsMain->close();
    // The values are bound again at each opening, so the caller's parameters and the search word
    // outlive a change of SQL.
    for (const platform::Param& p : parametros_.items()) cdsMain->bind(p.name, p.value);
    cdsMain->open();
}

QVariant TF_PesquisaGlobal7::Open(const QString& sql, int resultado, const QString& colunaOrdem, pgStyle estilo,
                                  int operadorPadrao, int colunaPadrao, const platform::Params& parametros)
{
    cdsMain->close();
    // The library is started only when the query has no database of its own; one already set is
    // kept.
    if (!Global_Library && query->database() == nullptr) IniciaBiblioteca7();
    if (!query->database() && Global_Library) query->setDatabase(&Global_Library->DBXConnection);
    query->setSql(MolduraPesquisa(sql, colunaOrdem));
    query->clearParams();
    parametros_ = parametros;
    Word_Search->clear();
    reabre();
    // Needs the list open, because the panel's column choices are the names of the fetched fields.
    preparaPainel(estilo, cdsMain->fieldNames(), operadorPadrao, colunaPadrao);
    QVariant resultadoEscolhido;
    // resultado counts from 1: with three fields, 1 reads field 0, while 0 or 4 leaves the result
    // null. So do a cancel and an empty list. The value is read before the list closes.
    if (platform::Dialogs::exec(*this) == QDialog::Accepted && cdsMain->active() && !cdsMain->isEmpty()
        && resultado >= 1 && resultado <= cdsMain->fieldCount())
        resultadoEscolhido = cdsMain->field(resultado - 1).value();
    cdsMain->close();
    return resultadoEscolhido;
}

void TF_PesquisaGlobal7::localiza()
{
    const QString coluna = ComboBox1->currentText();
    platform::Field* campo = cdsMain->findField(coluna);
    // An unknown column leaves the current list and SQL as they are.
    if (!campo) return;
    BuscaPesquisa busca = AplicaBusca(query->sql(), campo->name(), campo->type(), ComboBox2->currentText(),
                                      Word_Search->text(), caixa());
    query->setSql(busca.sql);
    // Kept in parametros_ rather than bound once, so a later title click reopens with the same
    // search word.
    parametros_.bind(QLatin1String(kParametroPesquisa), *busca.params.find(QLatin1String(kParametroPesquisa)));
    reabre();
    if (!cdsMain->isEmpty()) {
        cdsMain->first();
        // A single match presses OK for the user; with none or several the dialog stays open.
        if (cdsMain->recordCount() == 1) OK1->trigger();
    }
}

void TF_PesquisaGlobal7::DBGrid1TitleClick(const QString& campo)
{
    if (!cdsMain->findField(campo)) return;
    // Qt stacks override cursors, so this one needs exactly one restore; the return for an unknown
    // column comes before it for that reason.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    query->setSql(AplicaOrdem(query->sql(), {campo}));
    platform::Guarded([this] { reabre(); });
    QApplication::restoreOverrideCursor();
}

} // namespace tulva::cob
