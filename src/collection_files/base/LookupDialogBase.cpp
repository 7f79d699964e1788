// What tulvacob's two lookup dialogs share: the search panel, the grid and the row chosen.
#include "collection_files/base/LookupDialogBase.h"

#include "frame/TCF_Global_Form7.h"
#include "platform/Uncaught.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace tulva::cob {

// Builds the shared part only: the derived dialog puts its grid in Corpo and calls preparaPainel
// once its columns are known. The widgets and actions have parents within the dialog, so they are
// freed with it.
LookupDialogBase::LookupDialogBase(QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar1"));
    auto botao = [&](const char* nome, const QString& texto, const QString& dica = {}) {
        auto* b = new QPushButton(texto, barra);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(dica);
        // A focused auto-default button would take Enter for itself. With this off the key goes up
        // to keyPressEvent, which triggers OK1 whichever button has the focus.
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    B_OK = botao("B_OK", QStringLiteral("&OK"));
    B_Cancela = botao("B_Cancela", QStringLiteral("&Cancela"));
    B_Localiza = botao("B_Localiza", QStringLiteral("&Localizar"), QStringLiteral("Localiza um registro"));
    // The search box starts empty and textChanged has not fired yet, so the initial state is set
    // by hand.
    B_Localiza->setEnabled(false);
    B_Tabela = botao("B_Tabela", QStringLiteral("&Tabela"));
    // A widget in a QToolBar is shown or hidden through its action, not through its own
    // visibility. last() is B_Tabela only while it is the last button added.
    barra->actions().last()->setVisible(false);
    layout->addWidget(barra);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* painel = new QGridLayout(Panel1);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(OperadoresPesquisa());
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RB_Maiusculas = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RB_Maiusculas->setObjectName(QStringLiteral("RB_Maiusculas"));
    // Radio buttons with the same parent exclude each other, so checking one here keeps exactly
    // one option chosen, as caixa() expects.
    RB_Maiusculas->setChecked(true);
    RB_Minusculas = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RB_Minusculas->setObjectName(QStringLiteral("RB_Minusculas"));
    RB_Identico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RB_Identico->setObjectName(QStringLiteral("RB_Identico"));
    painel->addWidget(new QLabel(QStringLiteral("Campo"), Panel1), 0, 0);
    painel->addWidget(new QLabel(QStringLiteral("Operador"), Panel1), 0, 1);
    painel->addWidget(new QLabel(QStringLiteral("Procurar por"), Panel1), 0, 2);
    painel->addWidget(ComboBox1, 1, 0);
    painel->addWidget(ComboBox2, 1, 1);
    painel->addWidget(Word_Search, 1, 2);
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(RB_Maiusculas);
    caixas->addWidget(RB_Minusculas);
    caixas->addWidget(RB_Identico);
    painel->addLayout(caixas, 2, 0, 1, 3);
    layout->addWidget(Panel1);
    Corpo = new QWidget(this);
    Corpo->setObjectName(QStringLiteral("Corpo"));
    // A layout constructed with a widget installs itself on it, so it is reached afterwards
    // through Corpo->layout().
    new QVBoxLayout(Corpo);
    Corpo->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Corpo, 1);

    auto item = [&](const char* nome, const QString& texto, const QKeySequence& atalho, QWidget* dono) {
        auto* a = new QAction(texto, dono);
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(atalho);
        // F3 works with the focus anywhere inside the dialog. The shortcut needs the action added
        // to the widget, which the next line does.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        dono->addAction(a);
        return a;
    };
    Pesquisar1 = item("Pesquisar1", QStringLiteral("&Localizar"), Qt::Key_F3, this);
    // Enter and Esc are read by keyPressEvent (Enter in the search box searches instead).
    OK1 = new QAction(QStringLiteral("OK"), this);
    OK1->setObjectName(QStringLiteral("OK1"));
    Cancela1 = new QAction(QStringLiteral("Cancela"), this);
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Localizar1 = new QAction(QStringLiteral("Localizar"), Word_Search);
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    // The filter sees a key before the line edit does, and so before it could travel up to the
    // dialog and close it.
    Word_Search->installEventFilter(this);

    connect(B_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(B_Cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(OK1, &QAction::triggered, this, &QDialog::accept);
    connect(Cancela1, &QAction::triggered, this, &QDialog::reject);
    // The virtual methods are called from lambdas, when the signal comes, so the derived dialog's
    // overrides run; called directly in this constructor they would not.
    connect(B_Localiza, &QPushButton::clicked, this, [this] { B_LocalizaClick(); });
    connect(Pesquisar1, &QAction::triggered, this, [this] { B_LocalizaClick(); });
    connect(Localizar1, &QAction::triggered, this, [this] {
        B_LocalizaClick();
        focaGrade();
    });
    connect(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(); });
}

CaixaPesquisa LookupDialogBase::caixa() const
{
    // Upper case is the fallback, so it needs no test of its own.
    if (RB_Minusculas->isChecked()) return CaixaPesquisa::Minusculas;
    if (RB_Identico->isChecked()) return CaixaPesquisa::Identico;
    return CaixaPesquisa::Maiusculas;
}

void LookupDialogBase::B_LocalizaClick()
{
    // Qt stacks override cursors, so each one set must be restored once. This relies on Guarded
    // holding back what localiza() throws; an exception that got past it would skip the restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    platform::Guarded([this] { localiza(); });
    QApplication::restoreOverrideCursor();
}

// Only the button follows the text. F3 and Enter in the search box call B_LocalizaClick directly,
// so localiza() can also run with an empty box.
void LookupDialogBase::Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

void LookupDialogBase::preparaPainel(pgStyle estilo, const QStringList& colunas, int operadorPadrao, int colunaPadrao)
{
    const bool palavra = estilo == pgStyle::pgWordSearch;
    Panel1->setVisible(palavra);
    B_Localiza->setVisible(palavra);
    Pesquisar1->setEnabled(palavra);
    // showEvent reads this to choose the first focus, so preparaPainel has to run before the
    // dialog is shown. If it never ran, the property reads as 0 and the grid is focused.
    setProperty("Tag", palavra ? 1 : 0);
    ComboBox1->clear();
    if (!palavra) return;
    ComboBox1->addItems(colunas);
    // Turns the 1-based default into an index and clamps it: with 3 columns, 5 selects index 2 and
    // 0 selects index 0. Once ROWID is removed below, positions in the box may no longer match
    // those in colunas, so the chosen column is identified by its text.
    ComboBox1->setCurrentIndex(qBound(0, colunaPadrao - 1, qMax(0, int(colunas.size()) - 1)));
    // ROWID is never offered; when it came before the default column the selection stays on the
    // same column.
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (ComboBox1->itemText(i).compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0) ComboBox1->removeItem(i);
    // Clamped in the same way. It counts on the order of OperadoresPesquisa(), since the default
    // operator is given by position.
    ComboBox2->setCurrentIndex(qBound(0, operadorPadrao - 1, int(ComboBox2->count()) - 1));
}

void LookupDialogBase::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        OK1->trigger();
        return;
    }
    // Esc goes through Cancela1 so that the key, the button and the action all end in reject().
    if (event->key() == Qt::Key_Escape) {
        Cancela1->trigger();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool LookupDialogBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Word_Search && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            Localizar1->trigger();
            // Consumes the key: passed on, it would reach keyPressEvent and accept the dialog
            // instead of only searching.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LookupDialogBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (property("Tag").toInt() == 1) {
        Word_Search->setFocus();
        // On a later show the text of the last search is still there; selecting it lets typing
        // replace it.
        Word_Search->selectAll();
    } else {
        focaGrade();
    }
}

} // namespace tulva::cob
