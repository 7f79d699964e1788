// A refused step shown: its message, every page holding its control brought forward, the control
// focused, the silent abort.
#include "frame/Recusa.h"

#include "platform/Abort.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace tulva;

namespace {

// A window of two page controls, one inside the other's second page: the control refused sits on
// the inner control's second page, so both must come forward before it can take the focus.
TEST(Recusa, TheControlsPagesComeForwardAndItTakesTheFocusBeforeTheAbort)
{
    test::ScriptedUi ui;
    QWidget janela;
    auto* externo = new QTabWidget(&janela);
    externo->setObjectName("PGC_Main");
    (new QVBoxLayout(&janela))->addWidget(externo);
    auto* primeira = new QLineEdit;
    primeira->setObjectName("edtPrimeira");
    externo->addTab(primeira, "Geral");
    auto* interno = new QTabWidget;
    interno->setObjectName("PGC_Boleto");
    externo->addTab(interno, "Boleto");
    interno->addTab(new QWidget, "Faixa");
    auto* pagina = new QWidget;
    pagina->setObjectName("TBS_Observacoes");
    auto* campo = new QLineEdit(pagina);
    campo->setObjectName("DBMObsBoleto");
    interno->addTab(pagina, "Observações");
    janela.show();
    QApplication::setActiveWindow(&janela);
    primeira->setFocus();

    EXPECT_THROW(frame::MostraRecusa(&janela, {"Informe a observação!", {}, "DBMObsBoleto", QMessageBox::Critical, "Atenção"}),
                 platform::Abort);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, "Informe a observação!");
    EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(ui.messages()[0].caption, "Atenção");
    EXPECT_EQ(externo->currentWidget(), interno);
    EXPECT_EQ(interno->currentWidget(), pagina);
    EXPECT_EQ(janela.focusWidget(), campo);

    // A disabled control is not focused; its page still comes forward. Without a window only the
    // message is shown.
    externo->setCurrentIndex(0);
    interno->setCurrentIndex(0);
    primeira->setFocus();
    campo->setEnabled(false);
    frame::AvisaRecusa(&janela, {"De novo", "TBS_Observacoes", "DBMObsBoleto"});
    EXPECT_EQ(interno->currentWidget(), pagina);
    EXPECT_EQ(externo->currentWidget(), interno);
    EXPECT_NE(janela.focusWidget(), campo);
    EXPECT_EQ(ui.messages().last().icon, QMessageBox::Warning);
    EXPECT_THROW(frame::MostraRecusa(nullptr, {"Sem janela"}), platform::Abort);
    EXPECT_EQ(ui.messages().last().text, "Sem janela");
}

} // namespace
