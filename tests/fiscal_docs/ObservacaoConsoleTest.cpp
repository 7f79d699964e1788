// The console's "Observações" on the romaneio tab: two notes in typing get the same text after the
// question; a note authorised beside one in typing is refused before the dialog opens.
#include "CancelamentoSupport.h"

#include "fiscal_docs/dialogs/TF_eDocObservacao.h"
#include "platform/Abort.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace tulva;
using fiscal_docs::console::TF_eDoc;

namespace {

class ObservacaoConsole : public test::ConsoleCancelamento {};

TEST_F(ObservacaoConsole, TwoTypedNotesGetTheSameText)
{
    bool dialogo = false;
    noConsole([&](TF_eDoc& j) {
        marca(j, {7101, 7102});
        ui.answer(QMessageBox::Yes);
        ui.onModal([&](QDialog& d) {
            auto& o = dynamic_cast<fiscal_docs::dialogs::TF_eDocObservacao&>(d);
            dialogo = true;
            EXPECT_EQ(o.tipo(), QStringLiteral("ns"));
            o.DBMemo1->setPlainText(QStringLiteral("Entregar pela manhã"));
            o.B_GravaClick();
            return int(QDialog::Accepted);
        });
        j.btnObservacaoRomaneio->click();
    });
    EXPECT_TRUE(dialogo);
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT string_agg(coalesce(observacoes_corpo, '-'), '|' ORDER BY id_nota_fiscal) "
                                            "FROM tulva_mat.nota_saida WHERE id_nota_fiscal IN (7101, 7102, 7103)"))
                  .toString(),
              QStringLiteral("Entregar pela manhã|Entregar pela manhã|-"));
}

TEST_F(ObservacaoConsole, AnAuthorisedNoteBesideATypedOneIsRefused)
{
    noConsole([&](TF_eDoc& j) {
        marca(j, {7101, 7105});
        try {
            j.observacoesFacade();
            ADD_FAILURE() << "no refusal";
        } catch (const platform::Abort&) {
        }
    });
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!")));
    EXPECT_EQ(ui.modalRuns(), 1); // the console's own run only
}

} // namespace
