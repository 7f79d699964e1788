// The message boxes the writers and importers show through ExibeMensagem.
#include "collection_files/base/Mensagens.h"

#include "platform/Messages.h"

namespace tulva::cob {

int ExibeMensagem(const QString& Msg, TtipoMensagem tipoMensagem)
{
    // The switch changes only what depends on the kind; the remaining fields keep the request's
    // own defaults.
    platform::MessageRequest pedido;
    pedido.text = Msg;
    switch (tipoMensagem) {
    case TtipoMensagem::alerta:
        pedido.kind = platform::MessageKind::Advertencia;
        pedido.icon = QMessageBox::Warning;
        break;
    case TtipoMensagem::erro:
        pedido.kind = platform::MessageKind::Erro;
        pedido.icon = QMessageBox::Critical;
        break;
    case TtipoMensagem::confirmacao:
        pedido.kind = platform::MessageKind::Confirmacao;
        pedido.icon = QMessageBox::Question;
        // Only a confirmation chooses its buttons, so only there does the caller have an answer to
        // test.
        pedido.buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    case TtipoMensagem::informacao:
        pedido.kind = platform::MessageKind::Informacao;
        pedido.icon = QMessageBox::Information;
        break;
    }
    // The result is comparable with the QMessageBox button values, for example QMessageBox::Yes
    // after a confirmation.
    return platform::Messages::show(pedido);
}

} // namespace tulva::cob
