#pragma once

#include <QString>

#include <functional>

namespace tulva::frame {

// How the shared routines tell the user something (a warning of a check, an error of a queue).
// By default a message box with the system's framed title; a program without windows, or a
// test, puts its own receiver in place.
enum class TipoMensagem { Advertencia, Erro, Informacao };

using ReceptorMensagem = std::function<void(TipoMensagem tipo, const QString& titulo, const QString& texto)>;

void MostraMensagem(TipoMensagem tipo, const QString& titulo, const QString& texto);
// Installs a receiver; an empty one restores the message boxes. Returns the one it replaces.
ReceptorMensagem DefineReceptorMensagem(ReceptorMensagem receptor);

// The framed titles of the system's message boxes.
inline QString TituloAdvertencia() { return QStringLiteral(".:: Advertência ::."); }
inline QString TituloErro() { return QStringLiteral(".:: Erro ::."); }
inline QString TituloInformacao() { return QStringLiteral(".:: Informação ::."); }

} // namespace tulva::frame
