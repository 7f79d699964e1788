// The lookup dialog: a word search over a query's columns, the chosen row's value returned.
#include "frame/TF_PesquisaGlobal2.h"

#include "frame/PesquisaComum.h"
#include "frame/TrechoSQL.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tulva::frame {

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    resize(640, 420);

    Panel1 = new QWidget(Corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(150);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // During construction a virtual call reaches this class's own list, not a descendant's;
    // Executa fills the box again for that reason.
    ComboBox2->addItems(Operadores());
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setMinimumWidth(200);
    B_Pesquisa = new QPushButton(QStringLiteral("&Pesquisar"), Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setAutoDefault(false);
    auto* painel = new QGridLayout(Panel1);
    painel->setContentsMargins(0, 0, 0, 0);
    const QStringList rotulos{QStringLiteral("Campo"), QStringLiteral("Operador"), QStringLiteral("Procurar por")};
    const QList<QWidget*> controles{ComboBox1, ComboBox2, Word_Search};
    // The two lists run in parallel, and the index is also the grid column: label in row 0,
    // control in row 1. A fourth field would need the button's column 3 moved.
    for (int i = 0; i < controles.size(); ++i) {
        auto* rotulo = new QLabel(rotulos[i], Panel1);
        rotulo->setBuddy(controles[i]);
        painel->addWidget(rotulo, 0, i);
        painel->addWidget(controles[i], 1, i);
    }
    painel->addWidget(B_Pesquisa, 1, 3);
    painel->setColumnStretch(2, 1);

    const GradePesquisa grade = MontaGradePesquisa(this, Corpo, Panel1, B_OK);
    Query = grade.Query;
    DataSource1 = grade.DataSource1;
    DBGrid1 = grade.DBGrid1;
    platform::Connect(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(); });
}

// The order matters because defaultOperator is a position counted from 1: 1 is "Contendo", 4 is
// "=", 9 is "<>". The text matters too, as B_PesquisaClick hands the chosen one to
// MontaCondicaoPesquisa.
QStringList TF_PesquisaGlobal2::Operadores() const
{
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("="),
            QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
}

void TF_PesquisaGlobal2::Open(const QString& sql, int resultField, QVariant& result, pgStyle style,
                              int defaultOperator, int defaultField)
{
    result = QVariant();
    // The value is read before the query is closed, while the chosen row is still current; after a
    // cancel the result stays Null.
    if (Executa(MolduraPesquisa(sql), style, defaultOperator, defaultField)) result = ValorEscolhido(*Query, resultField);
    Query->close();
}

void TF_PesquisaGlobal2::Open(const QString& sql, const platform::Params& parametros, int resultField, QVariant& result,
                              pgStyle style, int defaultOperator, int defaultField)
{
    result = QVariant();
    if (Executa(MolduraPesquisa(sql), style, defaultOperator, defaultField, parametros))
        result = ValorEscolhido(*Query, resultField);
    Query->close();
}

// Has to follow every clearParams, which drops the caller's values along with the search value.
void TF_PesquisaGlobal2::BindParametros()
{
    for (const auto& p : parametros_.items()) Query->bind(p.name, p.value);
}

// Opens the framed query, sets up the search panel and runs the dialog; true means OK. The query
// is left open so that Open can read the chosen row and then close it.
bool TF_PesquisaGlobal2::Executa(const QString& moldura, pgStyle style, int defaultOperator, int defaultField,
                                 const platform::Params& parametros)
{
    // Kept as a member because each later search clears the query's parameters and must bind the
    // caller's again.
    parametros_ = parametros;
    // Operators are virtual: the box is filled again for the dialog actually shown.
    ComboBox2->clear();
    ComboBox2->addItems(Operadores());
    PreparaConsultaPesquisa(*Query);
    Query->close();
    Query->clearParams();
    Query->setSql(moldura);
    BindParametros();
    Query->open();
    MostraColunasPesquisa(*DBGrid1);

    const bool busca = style == pgWordSearch;
    Panel1->setVisible(busca);
    Word_Search->clear();
    if (busca) {
        // The preset column counts over every column of the list, ROWID included.
        const QStringList todos = Query->fieldNames();
        const QStringList campos = CamposPesquisa(*Query);
        ComboBox1->clear();
        ComboBox1->addItems(campos);
        // defaultField counts from 1. If the query returns ROWID, CODIGO, NOME and the search list
        // holds only the last two, 3 picks NOME, which is index 1 in the box. A number out of
        // range gives an empty name, which isn't found (-1), and qMax turns that into the first
        // column.
        const QString padrao = todos.value(defaultField - 1);
        ComboBox1->setCurrentIndex(qMax(0, campos.indexOf(padrao)));
        // Also counted from 1 and kept within the list: with nine operators, 0 selects the first
        // and 12 the last.
        ComboBox2->setCurrentIndex(qBound(0, defaultOperator - 1, ComboBox2->count() - 1));
    }
    const int escolha = platform::Dialogs::exec(*this);
    return escolha == QDialog::Accepted;
}

void TF_PesquisaGlobal2::FormShow()
{
    if (Panel1->isVisible()) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal2::B_PesquisaClick()
{
    if (!Query->active()) return;
    const QString coluna = ComboBox1->currentText();
    platform::Field* campo = Query->findField(coluna);
    // The condition depends on the column's data type as well as the operator and the text; a
    // column the query doesn't find is passed as Unknown.
    const CondicaoPesquisa condicao =
        MontaCondicaoPesquisa(coluna, CamposPesquisa(*Query), campo ? campo->type() : platform::FieldType::Unknown,
                              ComboBox2->currentText(), Word_Search->text());
    // The SQL in use is saved before anything changes. It serves both as the text whose condition
    // is swapped and as the one to go back to if the new query fails.
    const QString anterior = Query->sql();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    try {
        Query->close();
        Query->clearParams();
        Query->setSql(TrocaCondicaoPesquisa(anterior, condicao.sql));
        BindParametros();
        // An empty condition puts no search parameter in the SQL, so there is nothing to bind.
        if (!condicao.sql.isEmpty()) Query->bind(ParametroPesquisa(), condicao.valor);
        Query->open();
    } catch (...) {
        // The list the user had stays on screen.
        Query->close();
        Query->clearParams();
        Query->setSql(anterior);
        BindParametros();
        // A failure while reopening the earlier list is swallowed so that the throw below still
        // passes on the first error, the one caused by the search.
        try {
            Query->open();
        } catch (...) {
        }
        throw;
    }
    MostraColunasPesquisa(*DBGrid1);
    // The focus goes to the list only when there is a row to choose; otherwise it stays put for
    // another try.
    if (!Query->isEmpty()) {
        Query->first();
        DBGrid1->setFocus();
    }
}

bool TF_PesquisaGlobal2::eventFilter(QObject* watched, QEvent* event)
{
    // Runs before the base filter, whose own Enter step would move the focus; a key handled here
    // ends here.
    if (EnterDaPesquisa(watched, event, Word_Search, B_Pesquisa, DBGrid1, B_OK)) return true;
    return TFilter::eventFilter(watched, event);
}

} // namespace tulva::frame
