// The reason dialog of a load's cancellation on the platform.
#include "integrations/tms_console/TF_MultiCTeMotivoCancelamento.h"

#include "integrations/tms_console/CancelamentoMultiCTe.h"

#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tulva::integrations::tms_console {

// Asks for the cancellation reason and closes as accepted only once the text passes the length
// rule. The rules for reading and measuring the text live in CancelamentoMultiCTe; the dialog only
// connects them to the editor and the button. The opener reads motivo() after an accepted close,
// while the dialog still exists.
TF_MultiCTeMotivoCancelamento::TF_MultiCTeMotivoCancelamento(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_MultiCTeMotivoCancelamento"));
    setWindowTitle(QStringLiteral("Motivo Cancelamento Carga MultiCTe"));
    B_Confirmar = AdicionaBotao(QStringLiteral("B_Confirmar"), QStringLiteral("&Confirmar"), QStringLiteral("Fechar a tela"), B_Sair);
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    lblMotivo = corpo.make<QLabel>(QStringLiteral("lblMotivo"));
    lblMotivo->setText(QStringLiteral("Motivo Cancelamento"));
    edtMotivo = corpo.make<QPlainTextEdit>(QStringLiteral("edtMotivo"), {}, platform::grow());
    lblMotivo->setBuddy(edtMotivo);
    ui.on(B_Confirmar, [this] { B_ConfirmarClick(); });
    resize(460, 220);
}

void TF_MultiCTeMotivoCancelamento::FormShow()
{
    TF_Single_Form5::FormShow();
    // Cleared at each showing, so a dialog shown again does not offer the previous reason.
    edtMotivo->clear();
}

QString TF_MultiCTeMotivoCancelamento::motivo() const { return MotivoCancelamentoDigitado(edtMotivo->toPlainText()); }

void TF_MultiCTeMotivoCancelamento::B_ConfirmarClick()
{
    // Measures the same text the opener will read through motivo(), so the accepted reason and the
    // measured one cannot differ.
    if (!MotivoCancelamentoSuficiente(motivo())) {
        platform::Messages::erro(QString::fromUtf8(kMotivoCancelamentoCurto));
        // Returning without done() keeps the dialog open with the typed text intact.
        return;
    }
    done(QDialog::Accepted);
}

void TF_MultiCTeMotivoCancelamento::B_SairClick() { TF_Single_Form5::B_SairClick(); }

} // namespace tulva::integrations::tms_console
