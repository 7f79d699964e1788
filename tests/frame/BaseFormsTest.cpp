// The frame's base windows: their buttons, menus, shortcuts and rights, on real widgets.
#include "frame/Biblioteca.h"
#include "frame/Controles.h"
#include "frame/TF_Print_Form.h"
#include "frame/TF_Single_Form.h"
#include "frame/TFilter.h"
#include "platform/FormBuilder.h"
#include "platform/PrintingTestSupport.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

using namespace tulva::frame;

namespace {

// Shows a window and gives it the focus, as a user's click would.
void Activate(QWidget& w)
{
    // A shortcut or a focus change only works in the active window, so the helper waits until the
    // window system reports it active. A failed ASSERT leaves only this helper; the calling test
    // carries on.
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Walks the toolbar's actions, which keep the order of the bar, and maps each back to its button.
// Visibility is read from the action, not from the widget, so it also answers for a window that
// was never shown, where QWidget::isVisible() would be false.
QStringList VisibleButtons(TF_Global_Form& form)
{
    QStringList names;
    for (QAction* a : form.ToolBar1->actions())
        if (a->isVisible()) names << form.ToolBar1->widgetForAction(a)->objectName();
    return names;
}

// A list's pop-up menu over its buttons: while the list has the focus its keys press its entries,
// before the window's own Insert and instead of Enter's move to the next column; elsewhere the
// window keeps them. A disabled (or hidden) button's entry does nothing, and the entries take the
// buttons' states when the menu pops up.
TEST(BaseForms, ListMenuKeysBelongToTheListAndItsEntriesMirrorTheButtons)
{
    TF_Single_Form form;
    form.setObjectName("F_Teste");
    auto* layout = new QVBoxLayout(form.Corpo);
    // Qt chains the focus in creation order, so nome has to be made right before cidade: the Enter
    // check further down expects to land there.
    auto* nome = new QLineEdit(form.Corpo);
    auto* cidade = new QLineEdit(form.Corpo);
    auto* grade = new QTableWidget(2, 3, form.Corpo);
    QStringList cliques;
    const auto botao = [&](const char* n) {
        auto* b = new QPushButton(QString::fromLatin1(n), form.Corpo);
        b->setObjectName(QString::fromLatin1(n));
        layout->addWidget(b);
        // The log is shared by reference, while n is copied as a bare pointer. It must therefore
        // point to text that outlives the button, as the string literals passed below do.
        QObject::connect(b, &QPushButton::clicked, [&cliques, n] { cliques << QString::fromLatin1(n); });
        return b;
    };
    for (QWidget* w : std::initializer_list<QWidget*>{nome, cidade, grade}) layout->addWidget(w);
    QPushButton* novo = botao("B_Novo");
    QPushButton* adiciona = botao("B_Adiciona");
    QPushButton* modifica = botao("B_Modifica");
    QPushButton* exclui = botao("B_Exclui");
    QPushButton* reprocessa = botao("B_Reprocessa");
    // The window's own Insert, as the record bases give it.
    tulva::platform::FormBuilder ui(&form);
    // Insert is now claimed twice in one window, here for novo and in the list's menu for
    // adiciona. Only the focus decides which button a press reaches.
    ui.item(nullptr, "Novo1", "&Novo", Qt::Key_Insert, novo);
    QMenu* menu = MenuDaLista(grade, "PopupLista",
                              {{"Adiciona1", "A&diciona", QKeySequence(Qt::Key_Insert), adiciona},
                               {"Modifica1", "M&odifica", QKeySequence(Qt::Key_Return), modifica},
                               {"Exclui1", "E&xclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), exclui},
                               {"Reprocessa1", "&Reprocessar", QKeySequence(Qt::ALT | Qt::Key_R), reprocessa}});
    Activate(form);

    struct Caso {
        QWidget* onde;
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        QString clicado; // empty: no button
    };
    // The menu declares Modifica with Return only. The keypad's Enter is a different key code in
    // Qt and arrives with the keypad modifier, so it has its own row and must press the same
    // button.
    const std::vector<Caso> casos = {
        {grade, Qt::Key_Insert, Qt::NoModifier, "B_Adiciona"},
        {grade, Qt::Key_Return, Qt::NoModifier, "B_Modifica"},
        {grade, Qt::Key_Enter, Qt::KeypadModifier, "B_Modifica"},
        {grade, Qt::Key_Delete, Qt::ControlModifier, "B_Exclui"},
        {grade, Qt::Key_R, Qt::AltModifier, "B_Reprocessa"},
        {nome, Qt::Key_Insert, Qt::NoModifier, "B_Novo"}, // outside the list the window's key
        {nome, Qt::Key_Delete, Qt::ControlModifier, {}},
    };
    for (const Caso& c : casos) {
        // Each case starts from an empty log and sees only its own clicks. Since the names are
        // joined, a key that reached both Insert entries would give two names with a comma between
        // them and fail, not pass on the first.
        cliques.clear();
        c.onde->setFocus();
        grade->setCurrentCell(1, 1);
        QTest::keyClick(c.onde, c.tecla, c.mod);
        EXPECT_EQ(cliques.join(','), c.clicado) << c.onde->metaObject()->className() << " " << c.tecla;
    }
    // Enter in the list stays in its cell; in an edit it moves on as everywhere.
    EXPECT_EQ(grade->currentColumn(), 1);
    nome->setFocus();
    QTest::keyClick(nome, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), cidade);

    // A disabled or hidden button: its key and its entry do nothing; the entries mirror the buttons.
    modifica->setEnabled(false);
    reprocessa->hide();
    cliques.clear();
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Return);
    QTest::keyClick(grade, Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(cliques.isEmpty()) << cliques.join(',').toStdString();
    EXPECT_EQ(QApplication::focusWidget(), grade);
    // Emitting the signal stands for the right click. The next line runs with the menu open, so
    // the menu has to pop up without blocking; one run with exec() would hold the test here.
    emit grade->customContextMenuRequested(QPoint(5, 5));
    ASSERT_TRUE(menu->isVisible());
    QStringList estados;
    for (QAction* a : menu->actions())
        estados << QString("%1 %2 %3%4").arg(a->text(), a->shortcut().toString(), a->isEnabled() ? "on" : "off",
                                              a->isVisible() ? "" : " hidden");
    // Reprocessa was hidden and never disabled, yet its entry must be off as well as hidden.
    // Adiciona and Exclui were left alone and stay on.
    EXPECT_EQ(estados, QStringList({"A&diciona Ins on", "M&odifica Return off", "E&xclui Ctrl+Del on",
                                    "&Reprocessar Alt+R off hidden"}));
    // Triggering a disabled action emits nothing. The enabled entry is triggered after it to show
    // that the menu still works, so the log holds B_Adiciona alone.
    menu->actions().at(1)->trigger();
    menu->actions().at(0)->trigger();
    EXPECT_EQ(cliques, QStringList({"B_Adiciona"}));
    menu->hide();
}

TEST(BaseForms, EnterMovesToTheNextControlButNotInMemosAndWrapsInGrids)
{
    TF_Single_Form form;
    form.setObjectName("F_Teste");
    auto* layout = new QVBoxLayout(form.Corpo);
    auto* nome = new QLineEdit(form.Corpo);
    auto* cidade = new QLineEdit(form.Corpo);
    auto* memo = new QPlainTextEdit(form.Corpo);
    auto* grade = new QTableWidget(2, 3, form.Corpo);
    for (QWidget* w : std::initializer_list<QWidget*>{nome, cidade, memo, grade}) layout->addWidget(w);
    Activate(form);

    nome->setFocus();
    QTest::keyClick(nome, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), cidade);

    // In a memo Return belongs to the text: the focus stays and the line break is kept, giving
    // "a\n".
    memo->setFocus();
    QTest::keyClicks(memo, "a");
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(memo->toPlainText(), QString("a\n"));

    grade->setFocus();
    // Starts in the middle of three columns: Enter goes from column 1 to 2, the last, and Return
    // wraps to column 0 of the same row 1. One press uses the keypad key and the other the main
    // one, so both codes are covered.
    grade->setCurrentCell(1, 1);
    QTest::keyClick(grade, Qt::Key_Enter);
    EXPECT_EQ(grade->currentColumn(), 2);
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(grade->currentColumn(), 0);
    EXPECT_EQ(grade->currentRow(), 1);
    EXPECT_EQ(QApplication::focusWidget(), grade);
}

TEST(BaseForms, ShowingRecordsTheCurrentFormNameAndFreeingClearsIt)
{
    // Made on the heap so that the test chooses the moment it is freed. The object name is set
    // before show(), since showing is what records it.
    auto* form = new TF_Single_Form5;
    form->setObjectName("F_Pedido");
    form->show();
    EXPECT_EQ(NomeFormularioAtual(), QString("F_Pedido"));
    EXPECT_TRUE(FormBaseCriado());
    delete form;
    EXPECT_EQ(NomeFormularioAtual(), QString());
}

TEST(BaseForms, EscPressesTheExitButtonWhoseHandlerADescendantMayReplace)
{
    struct Guarded : TF_Single_Form {
        int asked = 0;
        // Counts the request and does not close, so a window still visible after Esc shows that
        // the key went through this virtual handler.
        void B_SairClick() override { ++asked; }
    };
    TF_Single_Form plain;
    Activate(plain);
    QTest::keyClick(&plain, Qt::Key_Escape);
    EXPECT_FALSE(plain.isVisible());

    Guarded guarded;
    Activate(guarded);
    QTest::keyClick(&guarded, Qt::Key_Escape);
    EXPECT_EQ(guarded.asked, 1);
    EXPECT_TRUE(guarded.isVisible());
}

TEST(BaseForms, FilterButtonsCloseWithTheMatchingResult)
{
    struct Checked : TFilter {
        bool valid = false;
        // Leaves the dialog open until valid is set, as a filter with a missing field would.
        void B_OKClick() override { if (valid) accept(); }
    };
    tulva::test::ScriptedUi ui;
    TFilter dialog;
    // The script presses the button while the dialog runs modally and returns the result that
    // press left, which exec must pass on.
    ui.onModal([](QDialog& d) { d.findChild<QPushButton*>("B_OK")->click(); return d.result(); });
    EXPECT_EQ(tulva::platform::Dialogs::exec(dialog), QDialog::Accepted);
    ui.onModal([](QDialog& d) { d.findChild<QPushButton*>("B_Cancela")->click(); return d.result(); });
    EXPECT_EQ(tulva::platform::Dialogs::exec(dialog), QDialog::Rejected);

    Checked checked;
    // Shown without a modal loop, so each click returns to the test and the visibility can be
    // checked between the refused press and the accepted one.
    checked.show();
    checked.B_OK->click();
    EXPECT_TRUE(checked.isVisible());
    checked.valid = true;
    checked.B_OK->click();
    EXPECT_FALSE(checked.isVisible());
    EXPECT_EQ(checked.result(), QDialog::Accepted);

    TFilter5 five;
    five.show();
    five.SpeedButton1->click();
    EXPECT_EQ(five.result(), QDialog::Rejected);
}

TEST(BaseForms, PrintButtonsIgnoreAPressWhileOneIsRunning)
{
    struct Report : TF_Print_Form {
        QStringList calls;
        bool editLeft = false;
        bool fail = false;
        void B_VisualizaClick(QObject* sender) override
        {
            calls << sender->objectName();
            // Without the guard this press would add B_Imprime to calls, and the next would enter
            // this same handler again without end.
            B_Imprime->click(); // a second press while the first runs
            B_Visualiza->click();
            // Thrown after the nested presses, while the outer press still counts as running; this
            // is the path on which the guard could stay set.
            if (fail) throw std::runtime_error("printer gone");
        }
        void B_ImprimeClick(QObject* sender) override { calls << sender->objectName(); }
    };
    Report form;
    auto* edit = new QLineEdit(form.Corpo);
    bool left = false;
    // click() called from code does not move the focus as a mouse press can, so left turns true
    // only if handling the press takes the focus out of the edit.
    QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget* old, QWidget*) { if (old == edit) left = true; });
    Activate(form);
    edit->setFocus();
    form.B_Visualiza->click();
    EXPECT_TRUE(left);
    EXPECT_EQ(form.calls, QStringList({"B_Visualiza"}));
    form.B_Imprime->click();
    EXPECT_EQ(form.calls, QStringList({"B_Visualiza", "B_Imprime"}));

    // A failing press reaches the library's error form and does not leave the window refusing
    // every later press.
    IniciaBiblioteca();
    tulva::test::ScriptedUi ui;
    form.fail = true;
    form.B_Visualiza->click();
    EXPECT_EQ(ui.modalRuns(), 1);
    form.B_Imprime->click();
    // The failing press logged B_Visualiza before it threw. Had the guard stayed set, that name
    // would still be the last one.
    EXPECT_EQ(form.calls.last(), QString("B_Imprime"));
}

TEST(BaseForms, ToolBarsHoldTheirButtonsInOrder)
{
    TF_Consult_Form5 consult;
    // The names are compared with their case, so b_detalhe and b_imprime must stay in lower case.
    EXPECT_EQ(VisibleButtons(consult), QStringList({"B_Localiza", "b_detalhe", "b_imprime", "B_Sair"}));
    TF_Print_Form5 print5;
    EXPECT_EQ(VisibleButtons(print5), QStringList({"B_Visualiza", "B_Imprime", "B_Sair"}));
    TF_Print_Form print;
    // Unlike TF_Print_Form5 above, this window shows B_Configura, between printing and leaving.
    EXPECT_EQ(VisibleButtons(print), QStringList({"B_Visualiza", "B_Imprime", "B_Configura", "B_Sair"}));
    EXPECT_EQ(print.B_Visualiza->toolTip(), QString("Exibe o relatório no vídeo"));
}

TEST(BaseForms, ConfiguraShowsThePrintDialogWithThePagesAndKeepsItsAnswers)
{
    tulva::test::AnsweringPrintServices dialogo;
    TF_Print_Form print;
    // The answers are set before the click because the dialog is answered during it.
    dialogo.dialogAnswer.printer = QStringLiteral("laser-financeiro");
    dialogo.dialogAnswer.fromPage = 2;
    print.B_Configura->click();
    // One element means the dialog ran once; its value true means the page range was offered.
    EXPECT_EQ(dialogo.dialogOfferedPages, std::vector<bool>{true});
    EXPECT_EQ(print.PrintDialog1.printer, QStringLiteral("laser-financeiro"));
    EXPECT_EQ(print.PrintDialog1.fromPage, 2);
    // Cancelled: the answers given before stand.
    dialogo.acceptDialog = false;
    EXPECT_FALSE(print.ExecutaPrintDialog1());
    EXPECT_EQ(print.PrintDialog1.fromPage, 2);
}

} // namespace
