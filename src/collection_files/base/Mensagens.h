#pragma once

#include <QString>

namespace tulva::cob {

// The kinds of message the writers and importers show through ExibeMensagem.
enum class TtipoMensagem { alerta, erro, confirmacao, informacao };

// The box of the kind (framed title, icon, OK or Yes/No); returns the button pressed.
int ExibeMensagem(const QString& Msg, TtipoMensagem tipoMensagem);

} // namespace tulva::cob
