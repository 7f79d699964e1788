// The lookup dialog of tulvacob's lookup boxes: the rows of a list, searched in memory.
#include "collection_files/base/TF_PesquisaGlobal_tl.h"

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

// Lets the user pick a row from a list that is either held whole in memory or searched on the
// server, as the rows per fetch given to Open decide. Open builds the SQL, loads the rows, lays
// out the grid and returns the chosen value. In memory, localiza stores the criteria in the filter
// fields and onFilterRecord tests each row against them. In paged mode, localiza and
// OrdenacaoAlterada rewrite the query's SQL and call reabre() instead.
TF_PesquisaGlobal_tl::TF_PesquisaGlobal_tl(QWidget* parent) : LookupDialogBase(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal_tl"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    // Comes before the query is made, so that a library started here can lend it DBXConnection.
    IniciaBiblioteca7();
    qryPesquisa = new platform::Query(this);
    qryPesquisa->setObjectName(QStringLiteral("qryPesquisa"));
    if (Global_Library) qryPesquisa->setDatabase(&Global_Library->DBXConnection);
    dsp = new platform::DatasetProvider(this);
    dsp->setObjectName(QStringLiteral("dsp"));
    dsp->setDataset(qryPesquisa);
    cdsPesquisa = new platform::ClientDataset(this);
    cdsPesquisa->setObjectName(QStringLiteral("cdsPesquisa"));
    cdsPesquisa->setProvider(dsp);
    dsPesquisa = new platform::DataSource(cdsPesquisa, this);
    dsPesquisa->setObjectName(QStringLiteral("dsPesquisa"));
    // The in-memory search is matched in code: the typed text never becomes a filter expression.
    cdsPesquisa->onFilterRecord = [this](platform::Dataset& d, bool& aceita) {
        // With no valid column, as after Open sets -1, the row keeps the acceptance it came with.
        if (campoFiltro_ < 0 || campoFiltro_ >= d.fieldCount()) return;
        const platform::Field& campo = d.field(campoFiltro_);
        aceita = AceitaLinhaPesquisa(campo.value(), campo.type(), operadorFiltro_, valorFiltro_, caixaFiltro_);
    };
    cxGrid1DBTableView1 = new platform::DBGrid(Corpo);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setRowSelect(true);
    cxGrid1DBTableView1->setAlternatingRowColors(true);
    cxGrid1DBTableView1->setDataSource(dsPesquisa);
    Corpo->layout()->addWidget(cxGrid1DBTableView1);
    // Paged lists are ordered on the server by the column whose title was clicked (always
    // ascending); in memory the rows are all there and stay in the order read.
    cxGrid1DBTableView1->onTitleClick = [this](platform::DBGrid&, int coluna) {
        // The grid index is used directly on Campos, which works because Open lays out the columns
        // in the order of the titles. A column beyond the last title does nothing.
        if (coluna >= 0 && coluna < Campos.size()) OrdenacaoAlterada({Campos[coluna]});
    };
    connect(cxGrid1DBTableView1, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
}

void TF_PesquisaGlobal_tl::focaGrade() { cxGrid1DBTableView1->setFocus(); }

void TF_PesquisaGlobal_tl::setConnection(platform::Database* banco) { qryPesquisa->setDatabase(banco); }

void TF_PesquisaGlobal_tl::reabre()
{
    cdsPesquisa->close();
    for (const platform::Param& p : parametros_.items()) cdsPesquisa->bind(p.name, p.value);
    cdsPesquisa->open();
}

QVariant TF_PesquisaGlobal_tl::Open(const QString& sql, int resultado, const QString& colunaOrdem, int linhasPorBusca,
                                    pgStyle estilo, int operadorPadrao, int colunaPadrao,
                                    const platform::Params& parametros)
{
    linhasPorBusca_ = linhasPorBusca;
    std::tie(Campos, Select) = TitulosPesquisa(sql);
    parametros_ = parametros;
    cdsPesquisa->close();
    // A filter left on by an earlier call would hide rows of the new list, and its column number
    // belonged to the earlier SQL.
    cdsPesquisa->setFiltered(false);
    campoFiltro_ = -1;
    qryPesquisa->clearParams();
    if (emMemoria()) {
        // The list becomes a derived table so that an ORDER BY can follow it whatever the inner
        // SELECT contains. The order column must be a name that SELECT yields; a blank one adds no
        // ORDER BY.
        QString texto = QStringLiteral("SELECT * FROM (%1) pesquisa").arg(Select);
        if (!colunaOrdem.trimmed().isEmpty())
            texto += QStringLiteral(" ORDER BY ") + platform::quotedName(colunaOrdem.trimmed());
        qryPesquisa->setSql(texto);
    } else {
        // Takes the SQL with its aliases, not Select, because the paged search and ordering name
        // columns by their titles.
        qryPesquisa->setSql(MolduraPesquisa(sql, colunaOrdem));
    }
    reabre();
    // One column per field, titled by the SQL's aliases in their order.
    QList<platform::GridColumn> colunas;
    for (int i = 0; i < cdsPesquisa->fieldCount(); ++i) {
        platform::GridColumn c;
        c.fieldName = cdsPesquisa->field(i).name();
        // With five fields and three titles, the last two columns get an empty title.
        c.title = i < Campos.size() ? Campos[i] : QString();
        colunas << c;
    }
    cxGrid1DBTableView1->setColumns(colunas);
    // The panel lists Campos in field order, which lets localiza use the combo's index as a field
    // number.
    preparaPainel(estilo, Campos, operadorPadrao, colunaPadrao);
    QVariant escolhido;
    if (platform::Dialogs::exec(*this) == QDialog::Accepted) {
        // Read while the filter is still on, since the current row is the one picked in the
        // filtered list. A resultado outside 1 to the field count gives a null value.
        if (cdsPesquisa->active() && !cdsPesquisa->isEmpty() && resultado >= 1 && resultado <= cdsPesquisa->fieldCount())
            escolhido = cdsPesquisa->field(resultado - 1).value();
        cdsPesquisa->setFiltered(false);
    }
    cdsPesquisa->close();
    return escolhido;
}

// Paged mode runs only the base's handling here, as each search there is a new query. The check
// for an open list skips text changes made while it is closed.
void TF_PesquisaGlobal_tl::Word_SearchChange()
{
    LookupDialogBase::Word_SearchChange();
    // In memory the list follows every keystroke.
    if (emMemoria() && cdsPesquisa->active()) B_LocalizaClick();
}

void TF_PesquisaGlobal_tl::localiza()
{
    if (emMemoria()) {
        // Switched off first, so that an empty word shows all rows again and no row is tested
        // against half-changed criteria.
        cdsPesquisa->setFiltered(false);
        const QString valor = Word_Search->text();
        if (valor.isEmpty()) return;
        campoFiltro_ = ComboBox1->currentIndex();
        operadorFiltro_ = ComboBox2->currentText();
        valorFiltro_ = valor;
        caixaFiltro_ = caixa();
        // Comes last, once column, operator, word and case are all set, because onFilterRecord
        // reads them.
        cdsPesquisa->setFiltered(true);
        return;
    }
    // Paged: the column is the title, which the query keeps as its alias.
    const QString coluna = ComboBox1->currentText();
    platform::Field* campo = cdsPesquisa->findField(coluna);
    // A title that matches no field is still searched, as text.
    const platform::FieldType tipo = campo ? campo->type() : platform::FieldType::String;
    BuscaPesquisa busca = AplicaBusca(qryPesquisa->sql(), coluna, tipo, ComboBox2->currentText(), Word_Search->text(), caixa());
    qryPesquisa->setSql(busca.sql);
    // Stays in parametros_, so reopening for a new order binds the word again.
    parametros_.bind(QLatin1String(kParametroPesquisa), *busca.params.find(QLatin1String(kParametroPesquisa)));
    reabre();
    if (!cdsPesquisa->isEmpty()) cdsPesquisa->first();
}

void TF_PesquisaGlobal_tl::OrdenacaoAlterada(const QStringList& colunas)
{
    if (emMemoria()) return;
    // Paired with enableControls below; between them the list closes and reopens without the grid
    // following.
    cdsPesquisa->disableControls();
    qryPesquisa->setSql(AplicaOrdem(qryPesquisa->sql(), colunas));
    platform::Guarded([this] { reabre(); });
    cdsPesquisa->enableControls();
}

} // namespace tulva::cob
