/*
 * Asks for a note number and ends as accepted only when ConfereNumeroNota finds that it agrees
 * with v_numero_nota, which the caller must have set before OK is pressed.
 */
#include "fiscal_docs/dialogs/TF_eDocValidaNumeroNota.h"

#include "fiscal_docs/dialogs/RegrasObservacao.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QLineEdit>
#include <QPushButton>

namespace tulva::fiscal_docs::dialogs {

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(QWidget* parent) : TF_Single_Form5(parent)
{
    using platform::Arrange;
    setObjectName(QStringLiteral("F_eDocValidaNumeroNota"));
    setWindowTitle(QStringLiteral("Formulário de Confirmação"));
    platform::FormBuilder ui(this);
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Confirma o número"), B_Sair);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area grupo = corpo.group(QStringLiteral("GroupBox1"), QStringLiteral("Informe o Número da Nota"), Arrange::Row);
    Edit1 = grupo.lineEdit(QStringLiteral("Edit1"), QStringLiteral("Número"));
    corpo.stretch();
    ui.on(B_OK, [this] { B_OKClick(); });
    resize(320, 140);
}

void TF_eDocValidaNumeroNota::B_OKClick()
{
    // The comparison and the refusal text both come from ConfereNumeroNota; this handler only acts
    // on the result.
    const ConferenciaNumero c = ConfereNumeroNota(Edit1->text(), v_numero_nota);
    if (c.resultado == ResultadoNumero::Confere) {
        accept();
        return;
    }
    platform::Messages::erro(c.mensagem);
    // Focus goes back to the box only when it was empty; after a wrong number the typed text is
    // left as it is.
    if (c.resultado == ResultadoNumero::Vazio) Edit1->setFocus();
}

} // namespace tulva::fiscal_docs::dialogs
