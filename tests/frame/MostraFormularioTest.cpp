// Tests of how a window export shows its window.
#include "frame/MostraFormulario.h"
#include "platform/DatabaseError.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QPointer>

using namespace tulva;

namespace {

const QString kRelogio = "Data/hora do servidor é muito diferente do computador local.";

TEST(MostraFormulario, ClockToleranceIsThreeHoursBothBoundsIncluded)
{
    const QDateTime server(QDate(2026, 3, 1), QTime(12, 0));
    const struct { qint64 offsetSecs; bool ok; } cases[] = {
        {0, true}, {3 * 3600, true}, {-3 * 3600, true}, {3 * 3600 + 1, false}, {-3 * 3600 - 1, false},
        {-24 * 3600, false},
    };
    for (const auto& c : cases) EXPECT_EQ(frame::RelogioConfere(server, server.addSecs(c.offsetSecs)), c.ok) << c.offsetSecs;
}

TEST(MostraFormulario, ModalRunShowsTheWindowThenFreesIt)
{
    test::ScriptedUi ui;
    bool shown = false;
    ui.onModal([&](QDialog& d) { shown = d.isVisible(); return int(QDialog::Accepted); });
    QPointer<QDialog> janela = new QDialog;
    frame::MostraFormulario(janela, true, [] { return QDateTime::currentDateTime().addSecs(-3 * 3600 + 5); });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(janela.isNull());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST(MostraFormulario, ModalRunRefusesAClockFarOffAndFreesTheWindow)
{
    test::ScriptedUi ui;
    QPointer<QDialog> janela = new QDialog;
    frame::MostraFormulario(janela, true, [] { return QDateTime::currentDateTime().addSecs(3 * 3600 + 60); });
    EXPECT_EQ(ui.modalRuns(), 0);
    EXPECT_TRUE(janela.isNull());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, kRelogio);
    EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(ui.messages()[0].buttons, QMessageBox::Ok);
}

TEST(MostraFormulario, ModelessWindowIgnoresTheClockAndLivesUntilUnload)
{
    test::ScriptedUi ui;
    QPointer<QDialog> primeira = new QDialog;
    QPointer<QDialog> segunda = new QDialog;
    const auto longe = [] { return QDateTime::currentDateTime().addDays(-2); };
    frame::MostraFormulario(primeira, false, longe);
    frame::MostraFormulario(segunda, false, longe);
    EXPECT_TRUE(ui.messages().isEmpty());
    ASSERT_FALSE(primeira.isNull());
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_TRUE(segunda->isVisible());
    frame::LiberaJanelasNaoModais();
    EXPECT_TRUE(primeira.isNull());
    EXPECT_TRUE(segunda.isNull());
}

TEST(MostraFormulario, UnreadableServerClockFailsTheExportInBothModes)
{
    for (bool modal : {true, false}) {
        test::ScriptedUi ui;
        QPointer<QDialog> janela = new QDialog;
        EXPECT_THROW(frame::MostraFormulario(janela, modal, []() -> QDateTime {
                         throw platform::DatabaseError("08006", "server closed the connection");
                     }),
                     platform::DatabaseError);
        EXPECT_TRUE(janela.isNull()) << modal;
        EXPECT_EQ(ui.modalRuns(), 0);
    }
}

} // namespace
