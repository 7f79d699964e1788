// A refused step shown once: its message, its page brought to the front, its control focused.
#include "frame/Recusa.h"

#include "platform/Abort.h"
#include "platform/Messages.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace tulva::frame {

namespace {

// Every tab control above the widget shows the page that holds it.
void MostraPaginas(QWidget* w)
{
    for (QWidget* filho = w; filho && filho->parentWidget(); filho = filho->parentWidget()) {
        auto* pilha = qobject_cast<QStackedWidget*>(filho->parentWidget());
        if (!pilha) continue;
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()); abas && abas->indexOf(filho) >= 0)
            abas->setCurrentWidget(filho);
    }
}

} // namespace

void AvisaRecusa(QWidget* janela, const Recusa& r)
{
    platform::Messages::padrao(r.texto, r.tipo, QMessageBox::Ok, r.titulo);
    if (!janela) return;
    if (!r.aba.isEmpty())
        if (auto* pagina = janela->findChild<QWidget*>(r.aba)) MostraPaginas(pagina);
    FocaControle(janela, r.campo);
}

void FocaControle(QWidget* janela, const QString& campo)
{
    if (!janela || campo.isEmpty()) return;
    QWidget* controle = janela->findChild<QWidget*>(campo);
    if (!controle) return;
    MostraPaginas(controle);
    if (controle->isVisibleTo(janela) && controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus)
        controle->setFocus(Qt::OtherFocusReason);
}

void MostraRecusa(QWidget* janela, const Recusa& r)
{
    AvisaRecusa(janela, r);
    platform::abortSilently();
}

} // namespace tulva::frame
