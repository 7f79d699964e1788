#include "entry_notes/subforms/TF_Consulta_Divergencia_Baixar.h"

#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

namespace {
constexpr int kTamanhoJustificativa = 250;
}

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(QWidget* parent) : TFilter(parent)
{
    setObjectName(u"F_Consulta_Divergencia_Baixar"_s);
    setWindowTitle(u"Informe uma Justificativa..."_s);
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    Memo1 = corpo.make<QPlainTextEdit>(u"Memo1"_s, {}, platform::grow());
    // The memo holds at most 250 characters: what is typed or pasted beyond them is cut.
    ui.on(Memo1, &QPlainTextEdit::textChanged, [this] {
        const QString texto = Memo1->toPlainText();
        if (texto.size() <= kTamanhoJustificativa) return;
        const QSignalBlocker bloqueio(Memo1);
        Memo1->setPlainText(texto.left(kTamanhoJustificativa));
        Memo1->moveCursor(QTextCursor::End);
    });
    Cancela1 = new QAction(u"&Cancela"_s, this);
    Cancela1->setObjectName(u"Cancela1"_s);
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(Cancela1);
    ui.on(Cancela1, [this] { B_CancelaClick(); });
    resize(397, 160);
}

QString TF_Consulta_Divergencia_Baixar::Justificativa() const { return Memo1->toPlainText(); }

void TF_Consulta_Divergencia_Baixar::B_OKClick()
{
    if (Memo1->toPlainText().isEmpty()) {
        platform::Messages::erro(u"Justificativa inválida !"_s);
        Memo1->setFocus();
        return;
    }
    accept();
}

void TF_Consulta_Divergencia_Baixar::B_CancelaClick() { reject(); }

} // namespace tulva::entry_notes::subforms
