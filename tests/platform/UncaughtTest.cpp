// The one guard: any exception a handler lets out reaches the installed handler.
#include "platform/Abort.h"
#include "platform/DatabaseError.h"
#include "platform/Uncaught.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <stdexcept>

using namespace tulva::platform;

namespace {

// Whatever a handler lets out stops at the guard: any exception, std::exception or not.
TEST(Uncaught, TheGuardStopsEveryKindOfExceptionAndShowsItsText)
{
    const struct {
        const char* caso;
        std::function<void()> falha;
        const char* mostrado; // nullptr: nothing shown
    } casos[] = {
        {"own error", [] { throw Error("Informe a data de vencimento."); }, "Informe a data de vencimento."},
        {"database error", [] { throw DatabaseError("23505", "duplicate key"); }, "duplicate key"},
        {"standard exception", [] { throw std::runtime_error("falhou"); }, "falhou"},
        {"not a standard exception", [] { throw 42; }, "Erro desconhecido"},
        {"silent abort", [] { abortSilently(); }, nullptr},
    };
    for (const auto& c : casos) {
        tulva::test::ScriptedUi ui;
        EXPECT_FALSE(Guarded(c.falha)) << c.caso;
        if (!c.mostrado) {
            EXPECT_TRUE(ui.messages().isEmpty()) << c.caso;
            continue;
        }
        ASSERT_EQ(ui.messages().size(), 1) << c.caso;
        EXPECT_EQ(ui.messages()[0].title(), QString(".:: Erro ::.")) << c.caso;
        EXPECT_EQ(ui.messages()[0].text, QString::fromUtf8(c.mostrado)) << c.caso;
    }
    EXPECT_TRUE(Guarded([] {}));
}

// A library installs its handler: every guarded handler, and every signal wired through Connect,
// ends there, whatever it threw; the signal's arguments reach the handler.
TEST(Uncaught, ConnectedHandlersEndInTheInstalledHandler)
{
    QList<std::exception_ptr> recebidos;
    setUncaughtHandler([&](std::exception_ptr e) { recebidos << e; });
    QPushButton botao;
    botao.setCheckable(true);
    bool marcado = false;
    Connect(&botao, &QPushButton::toggled, &botao, [&](bool on) {
        marcado = on;
        throw 7;
    });
    botao.click(); // the exception never reaches Qt
    setUncaughtHandler({});
    EXPECT_TRUE(marcado);
    ASSERT_EQ(recebidos.size(), 1);
    try {
        std::rethrow_exception(recebidos[0]);
    } catch (int n) {
        EXPECT_EQ(n, 7);
    }
}

} // namespace
