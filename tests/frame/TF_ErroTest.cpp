// The error form: what it shows and copies, and errors raised while it is open.
#include "frame/TF_Erro.h"
#include "frame/TFilter.h"
#include "frame/TF_Single_Form.h"
#include "platform/Abort.h"
#include "platform/DatabaseError.h"
#include "platform/Uncaught.h"
#include "support/ScriptedUi.h"
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace tulva;
using namespace tulva::frame;

namespace {

// A dialog whose OK handler raises what the test gives it.
class FiltroQueFalha : public TFilter {
public:
    // Must be set before the click: calling an empty std::function throws std::bad_function_call,
    // and the form would then report that instead of the failure under test.
    std::function<void()> ok;

protected:
    void B_OKClick() override { ok(); }
};

// Holds copies of the texts rather than pointers to the widgets, so the assertions can run after
// the modal run has ended, whatever became of the form by then.
struct Mostrado {
    QString mensagem;
    QString detalhes;
    QString caption;
};

// Answers the error form's modal run, keeping what it showed.
void RegistraErro(test::ScriptedUi& ui, QList<Mostrado>& mostrados, std::function<void(TF_Erro&)> depois = {})
{
    // `depois` is captured by value because the callback runs after this function has returned,
    // when its parameter is gone. `mostrados` is captured by reference, so the caller's list has
    // to live until the last modal run.
    ui.onModal([&mostrados, depois](QDialog& d) {
        auto* erro = qobject_cast<TF_Erro*>(&d);
        EXPECT_NE(erro, nullptr);
        // EXPECT_NE reports and carries on, and an ASSERT does not compile in a lambda that
        // returns a value, so this explicit exit is what keeps a null `erro` from being
        // dereferenced below.
        if (!erro) return int(QDialog::Rejected);
        // Read before `depois` runs, so the record holds what the form showed when it opened, not
        // what a click on one of its buttons may have changed.
        mostrados.append({erro->L_Mensagem->text(), erro->M_Detalhes->toPlainText(), erro->windowTitle()});
        if (depois) depois(*erro);
        return int(QDialog::Accepted);
    });
}

TEST(TF_Erro, DatabaseErrorOfAHandlerIsShownTranslatedWithItsTechnicalText)
{
    test::BibliotecaConectada biblioteca;
    // The translation is looked up by the server's own message text, so `texto_original` has to
    // hold the words PostgreSQL uses for SELECT 1/0. The row is removed at the end of the test by
    // the same text.
    biblioteca.banco().execute("INSERT INTO tulva.traducao_erro (texto_original, mensagem) "
                               "VALUES ('division by zero', 'Divisão por zero no cálculo do rateio.')");
    test::ScriptedUi ui;
    QList<Mostrado> mostrados;
    // Runs inside the modal run, while the form is still open. Each clipboard check follows its
    // own click directly, since the second copy replaces the first.
    RegistraErro(ui, mostrados, [](TF_Erro& erro) {
        test::SalvaRetrato(erro, "erro.png");
        erro.B_CopiaDetalhes->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), erro.M_Detalhes->toPlainText());
        erro.B_CopiaMensagem->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), erro.L_Mensagem->text());
    });

    FiltroQueFalha form;
    form.ok = [&] { biblioteca.banco().exec("SELECT 1/0"); };
    form.show();
    form.B_OK->click(); // the exception leaves the handler: Qt never sees it

    ASSERT_EQ(mostrados.size(), 1);
    EXPECT_EQ(mostrados[0].caption, QString("Mensagem"));
    EXPECT_EQ(mostrados[0].mensagem, QString("Divisão por zero no cálculo do rateio."));
    // 22012 is PostgreSQL's SQLSTATE for a division by zero. The details keep the untranslated
    // text although the message above them is translated, so both stay available to whoever copies
    // them.
    EXPECT_TRUE(mostrados[0].detalhes.startsWith("SQLSTATE 22012: ")) << mostrados[0].detalhes.toStdString();
    EXPECT_TRUE(mostrados[0].detalhes.contains("division by zero"));
    EXPECT_TRUE(form.isVisible()); // the window the handler failed in stays as it was
    biblioteca.banco().execute("DELETE FROM tulva.traducao_erro WHERE texto_original = 'division by zero'");
}

TEST(TF_Erro, EachKindOfExceptionReachesTheFormOrNot)
{
    IniciaBiblioteca();
    const struct {
        const char* caso;
        std::function<void()> falha;
        const char* mostrado; // nullptr: nothing shown
    } casos[] = {
        {"own error", [] { throw platform::Error("Informe a data de vencimento."); }, "Informe a data de vencimento."},
        {"untranslated database error without connection", [] { throw platform::DatabaseError("23505", "duplicate key"); }, "duplicate key"},
        {"standard exception", [] { throw std::runtime_error("falhou"); }, "falhou"},
        {"not a standard exception", [] { throw 42; }, "Erro desconhecido"},
        {"silent abort", [] { platform::abortSilently(); }, nullptr},
    };
    for (const auto& c : casos) {
        // A new ScriptedUi for each case makes modalRuns() count this case alone; with a shared
        // one the last case could not expect 0.
        test::ScriptedUi ui;
        QList<Mostrado> mostrados;
        RegistraErro(ui, mostrados);
        TF_Single_Form form;
        // Drops whatever the form itself hooked to the button, so that only the case's failure
        // runs on the click. It has to come before the Connect below: that connection has the same
        // sender and receiver and would be dropped as well.
        QObject::disconnect(form.B_Sair, nullptr, &form, nullptr);
        platform::Connect(form.B_Sair, &QPushButton::clicked, &form, c.falha);
        form.B_Sair->click();
        // For the silent abort it is enough that no modal run took place; there is no record to
        // compare, hence the jump to the next case.
        if (!c.mostrado) {
            EXPECT_EQ(ui.modalRuns(), 0) << c.caso;
            continue;
        }
        ASSERT_EQ(mostrados.size(), 1) << c.caso;
        EXPECT_EQ(mostrados[0].mensagem, QString::fromUtf8(c.mostrado)) << c.caso;
    }
}

TEST(TF_Erro, TheDataControlsGuardedHandlersReachTheLibrarysForm)
{
    IniciaBiblioteca();
    test::ScriptedUi ui;
    QList<Mostrado> mostrados;
    RegistraErro(ui, mostrados);
    // Guarded swallows the exception and reports it through its result, false here. The empty
    // messages() below shows that the text went to the error form and not to a plain message box
    // as well.
    EXPECT_FALSE(platform::Guarded([] { throw platform::Error("Valor inválido para o campo"); }));
    ASSERT_EQ(mostrados.size(), 1);
    EXPECT_EQ(mostrados[0].mensagem, QString("Valor inválido para o campo"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST(TF_Erro, AnErrorRaisedWhileTheFormShowsAnotherGetsAFormOfItsOwn)
{
    IniciaBiblioteca();
    test::ScriptedUi ui;
    QList<Mostrado> mostrados;
    // Callbacks are used up in the order they were registered: this one answers the form for
    // "primeiro", the one from RegistraErro answers the form for "segundo". This one records
    // nothing, which is why the list ends with a single entry although two modal runs are counted.
    ui.onModal([&](QDialog& d) {
        // The first error uses the shared form F_Erro. It is still inside its modal run when the
        // second error arrives, so that one cannot be shown in the same object.
        EXPECT_EQ(&d, static_cast<QDialog*>(F_Erro));
        // The copy button's handler fails while the first error is on screen.
        platform::Guarded([] { throw platform::Error("segundo"); });
        return int(QDialog::Accepted);
    });
    RegistraErro(ui, mostrados);
    platform::Guarded([] { throw platform::Error("primeiro"); });
    ASSERT_EQ(mostrados.size(), 1);
    EXPECT_EQ(mostrados[0].mensagem, QString("segundo"));
    EXPECT_EQ(ui.modalRuns(), 2);
}

} // namespace

#include "frame/MostraFormulario.h"

namespace {

TEST(TF_Erro, AWindowExportsFailureReachesTheFormAndNeverTheHost)
{
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    QList<Mostrado> mostrados;
    bool janelaMostrada = false;
    // Registered first because the window runs before any error form does. Swapping the two
    // registrations would hand the window to the error callback, whose cast to TF_Erro would fail.
    ui.onModal([&](QDialog& d) { janelaMostrada = d.objectName() == "F_Teste"; return int(QDialog::Accepted); });
    RegistraErro(ui, mostrados);

    ExecutaJanela(nullptr, true, [](QWidget* owner) {
        auto* janela = new TF_Single_Form(owner);
        janela->setObjectName("F_Teste");
        return janela;
    });
    EXPECT_TRUE(janelaMostrada);
    // Checked between the two calls, so that the single record expected below can only come from
    // the second one.
    EXPECT_TRUE(mostrados.isEmpty());

    // The window's own start-up fails: the host's call returns normally.
    ExecutaJanela(nullptr, true, [](QWidget*) -> QDialog* { throw platform::Error("Parâmetros de cobrança não cadastrados."); });
    ASSERT_EQ(mostrados.size(), 1);
    EXPECT_EQ(mostrados[0].mensagem, QString("Parâmetros de cobrança não cadastrados."));
}

} // namespace
