// The prepared lookup dialog: a word search bound to its query, the chosen row's value returned.
#include "frame/TF_PesquisaGlobal.h"

#include "frame/Biblioteca.h"
#include "frame/PesquisaComum.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Query.h"
#include "platform/Sql.h"
#include "platform/Uncaught.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tulva::frame {

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    resize(600, 400);

    Panel1 = new QWidget(Corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RB_Conteudo = new QRadioButton(QStringLiteral("Conteúdo"), Panel1);
    RB_Conteudo->setObjectName(QStringLiteral("RB_Conteudo"));
    RB_Iniciado = new QRadioButton(QStringLiteral("Iniciado por"), Panel1);
    RB_Iniciado->setObjectName(QStringLiteral("RB_Iniciado"));
    RB_Finalizado = new QRadioButton(QStringLiteral("Finalizado por"), Panel1);
    RB_Finalizado->setObjectName(QStringLiteral("RB_Finalizado"));
    // The three radio buttons share Panel1 as parent, which makes them exclusive; checking one
    // here means there is a choice from the first search on.
    RB_Conteudo->setChecked(true);
    B_Pesquisa = new QPushButton(QStringLiteral("&Pesquisar"), Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press this
    // one while the focus is in another control.
    B_Pesquisa->setAutoDefault(false);
    auto* painel = new QHBoxLayout(Panel1);
    painel->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(QStringLiteral("Procurar por"), Panel1);
    rotulo->setBuddy(Word_Search);
    painel->addWidget(rotulo);
    painel->addWidget(Word_Search, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{RB_Conteudo, RB_Iniciado, RB_Finalizado, B_Pesquisa})
        painel->addWidget(w);

    const GradePesquisa grade = MontaGradePesquisa(this, Corpo, Panel1, B_OK);
    Query = grade.Query;
    DataSource1 = grade.DataSource1;
    DBGrid1 = grade.DBGrid1;
    platform::Connect(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(); });
}

// With " abc " typed, the result is "%ABC%", "ABC%" or "%ABC" according to the option. "Conteúdo"
// is the fall-through case, so its button isn't tested. Empty text leaves only the percent signs.
QString TF_PesquisaGlobal::PadraoWordSearch() const
{
    const QString texto = Word_Search->text().trimmed().toUpper();
    if (RB_Iniciado->isChecked()) return texto + u'%';
    if (RB_Finalizado->isChecked()) return u'%' + texto;
    return u'%' + texto + u'%';
}

void TF_PesquisaGlobal::abreConsulta()
{
    Query->close();
    // The parameter is bound only when the SQL names it, in any case of letters, so a caller may
    // turn WordSearch on with a query that has no :wordsearch.
    if (WordSearch && Query->paramNames().contains(QStringLiteral("wordsearch"), Qt::CaseInsensitive))
        Query->bind(QStringLiteral("wordsearch"), PadraoWordSearch());
    Query->open();
    MostraColunasPesquisa(*DBGrid1);
}

// The answer and Results are emptied first, so a cancel or an exception leaves nothing from an
// earlier lookup. The search box is cleared before the query opens, since the first pattern is
// taken from it.
void TF_PesquisaGlobal::Open(QVariant& result)
{
    result = QVariant();
    Results.clear();
    PreparaConsultaPesquisa(*Query);
    Panel1->setVisible(WordSearch);
    Word_Search->clear();
    // This guard closes the query on every way out: OK, cancel or an exception. It runs after the
    // chosen row has been read, which needs the query open.
    struct Fecha {
        platform::Query* q;
        ~Fecha() { q->close(); }
    } fecha{Query};
    abreConsulta(); // an error of the caller's SQL reaches the caller before anything shows
    if (platform::Dialogs::exec(*this) != QDialog::Accepted) return;
    result = ValorEscolhido(*Query, ResultField);
    Results = LinhaEscolhida(*Query);
}

void TF_PesquisaGlobal::FormShow()
{
    // isVisible is true only when the dialog is on screen as well, so this test works here, during
    // the show, and would fail before it.
    if (Panel1->isVisible()) Word_Search->setFocus();
    else DBGrid1->setFocus();
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor when the method ends, also when abreConsulta throws.
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    abreConsulta();
    // With no rows found the focus stays where it was, so that another word can be tried.
    if (!Query->isEmpty()) DBGrid1->setFocus();
}

bool TF_PesquisaGlobal::eventFilter(QObject* watched, QEvent* event)
{
    // An Enter handled here must not go on to the base filter, which would also move the focus.
    if (EnterDaPesquisa(watched, event, Word_Search, B_Pesquisa, DBGrid1, B_OK)) return true;
    return TFilter::eventFilter(watched, event);
}

QVariant PesquisaPalavra(const QString& sql, const platform::Params& parametros, int coluna)
{
    // The dialog is shared, so the previous caller's parameters, SQL, column and search mode are
    // all replaced before Open. The parameters are bound after the new SQL is set.
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->clearParams();
    p.Query->setSql(sql);
    for (const auto& par : parametros.items()) p.Query->bind(par.name, par.value);
    p.ResultField = coluna;
    p.WordSearch = true;
    QVariant escolha;
    p.Open(escolha);
    return escolha;
}

QVariant PesquisaPalavra(const QString& sql) { return PesquisaPalavra(sql, {}); }

} // namespace tulva::frame
