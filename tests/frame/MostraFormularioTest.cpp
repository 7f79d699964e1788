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

// The export body's own part: the window global it keeps and where a failure goes when the
// policy raises it to the host (the error form's side is TF_Erro's test).
TEST(ExportaJanela, KeepsTheGlobalWhileTheWindowLivesAndRaisesToTheHost)
{
    test::ScriptedUi ui;
    const auto perto = [] { return QDateTime::currentDateTime(); };
    QPointer<QDialog> global;
    QDialog* vista = nullptr;
    ui.onModal([&](QDialog& d) { vista = global.data(); EXPECT_EQ(&d, vista); return int(QDialog::Accepted); });
    frame::ExportaJanela([] { return new QDialog; }, true, perto, frame::FalhaJanela::PassaAoHost, &global);
    EXPECT_NE(vista, nullptr); // the global pointed at the window while it ran
    EXPECT_TRUE(global.isNull());

    frame::ExportaJanela([] { return new QDialog; }, false, perto, frame::FalhaJanela::PassaAoHost, &global);
    ASSERT_FALSE(global.isNull());
    EXPECT_TRUE(global->isVisible());
    frame::LiberaJanelasNaoModais();
    EXPECT_TRUE(global.isNull());

    // A failure of the creation or of the clock reaches the host; nothing is left behind.
    EXPECT_THROW(frame::ExportaJanela([]() -> QDialog* { throw platform::Error("sem parâmetros"); }, true, perto,
                                      frame::FalhaJanela::PassaAoHost, &global),
                 platform::Error);
    EXPECT_THROW(frame::ExportaJanela([] { return new QDialog; }, false,
                                      []() -> QDateTime { throw platform::DatabaseError("08006", "sem servidor"); },
                                      frame::FalhaJanela::PassaAoHost, &global),
                 platform::DatabaseError);
    EXPECT_TRUE(global.isNull());
    EXPECT_EQ(ui.modalRuns(), 1);
}

} // namespace
