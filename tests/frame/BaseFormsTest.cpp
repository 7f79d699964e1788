// The frame's base windows: their buttons, menus, shortcuts and rights, on real widgets.
#include "frame/Biblioteca.h"
#include "frame/TF_Print_Form.h"
#include "frame/TF_Single_Form.h"
#include "frame/TFilter.h"
#include "platform/PrintingTestSupport.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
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
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

QStringList VisibleButtons(TF_Global_Form& form)
{
    QStringList names;
    for (QAction* a : form.ToolBar1->actions())
        if (a->isVisible()) names << form.ToolBar1->widgetForAction(a)->objectName();
    return names;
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

    memo->setFocus();
    QTest::keyClicks(memo, "a");
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(memo->toPlainText(), QString("a\n"));

    grade->setFocus();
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
        void B_OKClick() override { if (valid) accept(); }
    };
    tulva::test::ScriptedUi ui;
    TFilter dialog;
    ui.onModal([](QDialog& d) { d.findChild<QPushButton*>("B_OK")->click(); return d.result(); });
    EXPECT_EQ(tulva::platform::Dialogs::exec(dialog), QDialog::Accepted);
    ui.onModal([](QDialog& d) { d.findChild<QPushButton*>("B_Cancela")->click(); return d.result(); });
    EXPECT_EQ(tulva::platform::Dialogs::exec(dialog), QDialog::Rejected);

    Checked checked;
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
            B_Imprime->click(); // a second press while the first runs
            B_Visualiza->click();
            if (fail) throw std::runtime_error("printer gone");
        }
        void B_ImprimeClick(QObject* sender) override { calls << sender->objectName(); }
    };
    Report form;
    auto* edit = new QLineEdit(form.Corpo);
    bool left = false;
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
    EXPECT_EQ(form.calls.last(), QString("B_Imprime"));
}

TEST(BaseForms, ToolBarsHoldTheirButtonsInOrder)
{
    TF_Consult_Form5 consult;
    EXPECT_EQ(VisibleButtons(consult), QStringList({"B_Localiza", "b_detalhe", "b_imprime", "B_Sair"}));
    TF_Print_Form5 print5;
    EXPECT_EQ(VisibleButtons(print5), QStringList({"B_Visualiza", "B_Imprime", "B_Sair"}));
    TF_Print_Form print;
    EXPECT_EQ(VisibleButtons(print), QStringList({"B_Visualiza", "B_Imprime", "B_Configura", "B_Sair"}));
    EXPECT_EQ(print.B_Visualiza->toolTip(), QString("Exibe o relatório no vídeo"));
}

TEST(BaseForms, ConfiguraShowsThePrintDialogWithThePagesAndKeepsItsAnswers)
{
    tulva::test::AnsweringPrintServices dialogo;
    TF_Print_Form print;
    dialogo.dialogAnswer.printer = QStringLiteral("laser-financeiro");
    dialogo.dialogAnswer.fromPage = 2;
    print.B_Configura->click();
    EXPECT_EQ(dialogo.dialogOfferedPages, std::vector<bool>{true});
    EXPECT_EQ(print.PrintDialog1.printer, QStringLiteral("laser-financeiro"));
    EXPECT_EQ(print.PrintDialog1.fromPage, 2);
    // Cancelled: the answers given before stand.
    dialogo.acceptDialog = false;
    EXPECT_FALSE(print.ExecutaPrintDialog1());
    EXPECT_EQ(print.PrintDialog1.fromPage, 2);
}

} // namespace
