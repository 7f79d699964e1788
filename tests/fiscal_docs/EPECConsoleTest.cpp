// The console's EPEC strip headless on real PostgreSQL against the stand-in: the count of the
// company's pending EPEC notes (3 and 0), the timer's interval and its recount, FS-DA leaving
// the strip alone and refusing the dialog, and the missing interval's warning.
#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::console;

namespace {

// The 3 is the number of notes SetUp leaves pending for company 1, ids 9911 to 9913; adding
// another matching row to the seed breaks every test that compares with this text.
const QString kCaption3 = QStringLiteral("Documentos em Contingência não Autorizados: 3 (Transmitir)");
const QString kAvisoIntervalo =
    QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!");

// Each test runs inside one open transaction on the connection the console also reads, so a test
// can change rows while the window is up and the next count sees them, and nothing stays in the
// database.
class EPECConsole : public ::testing::Test {
protected:
    // The order matters: BEGIN comes before the seeds so that the rollback covers them, and the
    // parameters and notes are in place before any test opens the console. Tests then adjust rows
    // before calling noConsole.
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "edoc_console"});
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta, ativa_controle_epec = 1, "
                                       "controle_epec_intervalo = 15 WHERE codigo_empresa IN (1, 3)"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        // Pending EPEC notes of company 1 (ids 9911-9913), and rows the count must leave out: an
        // NFC-e key (model 65), an authorised one, one in form 5, one of company 3, one without key.
        banco().execute(QStringLiteral(R"(
            INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento,
                                               especie, serie, numero_documento, chave_acesso, visualizar)
            SELECT id, empresa, situacao, forma, 1, 'NFE', '1', id,
                   CASE WHEN sem_chave THEN NULL
                        ELSE '50260312345678000190' || modelo || '001' || lpad(id::text, 9, '0') || '4000000001' END, 1
              FROM (VALUES (9911, 1, 'P', 4, '55', false), (9912, 1, 'P', 4, '55', false), (9913, 1, 'P', 4, '55', false),
                           (9914, 1, 'P', 4, '65', false), (9915, 1, 'A', 4, '55', false), (9916, 1, 'P', 5, '55', false),
                           (9917, 3, 'P', 4, '55', false), (9918, 1, 'P', 4, '55', true))
                   AS n(id, empresa, situacao, forma, modelo, sem_chave))"));
        frame::GravaClausulaIn(banco(), 14, 71);
        // The window has no Qt parent, which leaves the unique_ptr as its sole owner.
        janela = std::make_unique<TF_eDoc>(nullptr, [] { ConfiguracaoEdoc k; k.tempoLimiteMs = 20000; return k; }());
    }
    // The window goes first, while the connection and its transaction are still there, and only
    // then are the rows rolled back.
    void TearDown() override
    {
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    // Runs the step inside the console's modal loop. The handler has to be registered before
    // gerenciarRomaneio opens the dialog. The cast is unchecked, so the first modal dialog must be
    // the TF_eDoc itself. A failed ASSERT inside a step leaves only that lambda; the test body
    // goes on after noConsole.
    void noConsole(const std::function<void(TF_eDoc&)>& passo)
    {
        ui.onModal([passo](QDialog& d) {
            passo(static_cast<TF_eDoc&>(d));
            return int(QDialog::Accepted);
        });
        janela->gerenciarRomaneio();
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                        QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
    std::unique_ptr<TF_eDoc> janela;
};

} // namespace

TEST_F(EPECConsole, StripCountsThePendingNotesAndTheTimerRecounts)
{
    noConsole([&](TF_eDoc& j) {
        // isVisibleTo asks whether the strip would show if the window did, so the result doesn't
        // depend on the window's own visibility.
        EXPECT_TRUE(j.pnlAlerta->isVisibleTo(&j));
        EXPECT_TRUE(j.pnlAlerta->isEnabled());
        EXPECT_EQ(j.lblTextoDocumentosPendentes->text(), kCaption3);
        EXPECT_TRUE(j.TimerStandBy->isActive());
        // The setting is in minutes and the timer in milliseconds: 15 * 60 * 1000 = 900000.
        EXPECT_EQ(j.TimerStandBy->interval(), 900000);
        // A tick counts again: two notes leave P, the strip follows.
        banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (9911, 9912)"));
        // QTimer's timeout is a private signal, so it is raised by name through the meta-object.
        // On the same thread the call is direct, and the label can be read on the next line
        // without waiting 15 minutes.
        QMetaObject::invokeMethod(j.TimerStandBy, "timeout");
        EXPECT_EQ(j.lblTextoDocumentosPendentes->text().toStdString(),
                  "Documentos em Contingência não Autorizados: 1 (Transmitir)");
        // The last pending note goes, 1 - 1 = 0, and a zero count must both hide and disable the
        // strip.
        banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 9913"));
        QMetaObject::invokeMethod(j.TimerStandBy, "timeout");
        EXPECT_FALSE(j.pnlAlerta->isVisibleTo(&j));
        EXPECT_FALSE(j.pnlAlerta->isEnabled());
    });
}

TEST_F(EPECConsole, NoPendingNotesNoStrip)
{
    // Only the three counted notes are removed; 9914 to 9918 stay, so a hidden strip also proves
    // that each of them is filtered out.
    banco().execute(QStringLiteral("DELETE FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal IN (9911, 9912, 9913)"));
    noConsole([&](TF_eDoc& j) {
        EXPECT_FALSE(j.pnlAlerta->isVisibleTo(&j));
        EXPECT_TRUE(j.TimerStandBy->isActive()) << "the control is on: the timer counts on";
    });
}

TEST_F(EPECConsole, ControlOffArmsNothing)
{
    // NULL counts as off. The three pending notes remain, so the strip is hidden because of the
    // setting and not for want of notes.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET ativa_controle_epec = NULL WHERE codigo_empresa = 1"));
    noConsole([&](TF_eDoc& j) {
        EXPECT_FALSE(j.pnlAlerta->isVisibleTo(&j));
        EXPECT_FALSE(j.TimerStandBy->isActive());
    });
}

TEST_F(EPECConsole, FsdaLeavesTheStripAndRefusesTheDialog)
{
    bool aberto = false;
    // Replaces the opening of the EPEC dialog with a flag, so the test can tell a refusal from an
    // opening without a second modal window.
    janela->abreContingenciaEPEC = [&] { aberto = true; };
    noConsole([&](TF_eDoc& j) {
        ASSERT_EQ(j.lblTextoDocumentosPendentes->text(), kCaption3);
        ui.answer(QMessageBox::Yes);
        // setCurrentIndex doesn't emit activated, which Qt keeps for the user's choice, so the
        // signal is emitted by hand. The Yes is scripted beforehand because the mode change asks
        // for confirmation.
        j.comboModo->setCurrentIndex(1);
        emit j.comboModo->activated(1);
        ASSERT_EQ(j.formaEmissaoNFe().codigo, 5);
        // In FS-DA nothing is recounted: the strip keeps its "3".
        banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 9911"));
        // The table now holds two pending notes, so a recount here would show 2 and fail the next
        // check.
        QMetaObject::invokeMethod(j.TimerStandBy, "timeout");
        EXPECT_EQ(j.lblTextoDocumentosPendentes->text(), kCaption3);
        j.btnContingencia->click();
        EXPECT_FALSE(aberto);
        // Back in Normal the mode change recounts at once, and the dialog opens.
        ui.answer(QMessageBox::Yes);
        j.comboModo->setCurrentIndex(0);
        emit j.comboModo->activated(0);
        // 9911 left P while the mode was FS-DA, so the count is 3 - 1 = 2, reached without another
        // tick.
        EXPECT_EQ(j.lblTextoDocumentosPendentes->text().toStdString(),
                  "Documentos em Contingência não Autorizados: 2 (Transmitir)");
        j.btnContingencia->click();
        EXPECT_TRUE(aberto);
    });
    EXPECT_TRUE(ui.texts().contains(QStringLiteral(
        "A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique")));
}

TEST_F(EPECConsole, MissingIntervalStopsTheTimerAndSkipsTheCount)
{
    // The control stays on and the three notes stay pending; only the interval is missing, which
    // separates this case from ControlOffArmsNothing.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET controle_epec_intervalo = NULL WHERE codigo_empresa = 1"));
    noConsole([&](TF_eDoc& j) {
        EXPECT_FALSE(j.TimerStandBy->isActive());
        EXPECT_FALSE(j.pnlAlerta->isVisibleTo(&j)) << "the show's count is skipped";
    });
    // Exactly one warning is expected for one opening of the console, so a repeated message fails
    // as well as a missing one.
    EXPECT_EQ(ui.texts().count(kAvisoIntervalo), 1);
}
