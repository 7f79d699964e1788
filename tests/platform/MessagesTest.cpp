// Tests of the messages service and the scripted dialogs.
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace tulva::platform;

namespace {

TEST(Messages, EachKindHasItsFramedTitleIconAndButtons)
{
    tulva::test::ScriptedUi ui;
    Messages::advertencia("a");
    Messages::atencao("b");
    Messages::erro("c");
    Messages::aviso("d");
    Messages::informacao("e");
    ui.answer(QMessageBox::No);
    EXPECT_FALSE(Messages::confirmacao("f"));
    EXPECT_TRUE(Messages::confirmacao("g"));
    const struct { const char* title; QMessageBox::Icon icon; QMessageBox::StandardButtons buttons; } expected[] = {
        {".:: Advertência ::.", QMessageBox::Warning, QMessageBox::Ok},
        {".:: Atenção ::.", QMessageBox::Warning, QMessageBox::Ok},
        {".:: Erro ::.", QMessageBox::Critical, QMessageBox::Ok},
        {".:: Aviso ::.", QMessageBox::Information, QMessageBox::Ok},
        {".:: Informação ::.", QMessageBox::Information, QMessageBox::Ok},
        {".:: Confirmação ::.", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
        {".:: Confirmação ::.", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
    };
    ASSERT_EQ(ui.messages().size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ui.messages()[i].title(), QString::fromUtf8(expected[i].title)) << i;
        EXPECT_EQ(ui.messages()[i].icon, expected[i].icon) << i;
        EXPECT_EQ(ui.messages()[i].buttons, expected[i].buttons) << i;
    }
    EXPECT_EQ(ui.texts(), QStringList({"a", "b", "c", "d", "e", "f", "g"}));
}

TEST(Messages, RealBoxShowsTheFramedTitleAndReturnsTheButtonPressed)
{
    // No script: a real box, answered by a click as a user would.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                EXPECT_EQ(box->windowTitle(), QString(".:: Confirmação ::."));
                EXPECT_EQ(box->text(), QString("Continuar?"));
                box->button(QMessageBox::Yes)->click();
            }
        }
    });
    EXPECT_TRUE(Messages::confirmacao("Continuar?"));
}

// A box given an escape button answers it to Esc and to its close button, even when it also
// offers Cancel; without one, Esc is Qt's Cancel.
TEST(Messages, EscAndTheCloseButtonAnswerTheEscapeButtonGiven)
{
    const auto deixa = [](bool esc) {
        QTimer::singleShot(0, [esc] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                if (esc) QTest::keyClick(box, Qt::Key_Escape);
                else box->close();
            }
        });
    };
    MessageRequest r{MessageKind::Padrao, "Continuar?", QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Cancel};
    r.escapeButton = QMessageBox::Ok;
    deixa(true);
    EXPECT_EQ(Messages::show(r), QMessageBox::Ok);
    deixa(false);
    EXPECT_EQ(Messages::show(r), QMessageBox::Ok);
    r.escapeButton = QMessageBox::NoButton;
    deixa(true);
    EXPECT_EQ(Messages::show(r), QMessageBox::Cancel);
}

TEST(Dialogs, ModalRunsAndFileChoicesFollowTheScript)
{
    tulva::test::ScriptedUi ui;
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName("E_Nome");
    ui.onModal([](QDialog& d) {
        EXPECT_TRUE(d.isVisible());
        d.findChild<QLineEdit*>("E_Nome")->setText("preenchido");
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(Dialogs::exec(dialog), QDialog::Accepted);
    EXPECT_EQ(edit->text(), QString("preenchido"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Dialogs::exec(dialog), QDialog::Rejected); // nothing scripted: the user cancels
    EXPECT_EQ(ui.modalRuns(), 2);

    ui.saveAs("/tmp/x.rem");
    EXPECT_EQ(Dialogs::saveFileName(nullptr, "Salvar", "a.rem", "*.rem"), QString("/tmp/x.rem"));
    EXPECT_EQ(Dialogs::openFileName(nullptr, "Abrir", "/tmp", "*"), QString());
}

} // namespace
