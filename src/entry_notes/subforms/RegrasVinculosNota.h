#pragma once

#include <QString>

#include <optional>

namespace tulva::entry_notes::subforms {

// The freight window's number as typed: digits only once trimmed; anything else names no note.
std::optional<qlonglong> NumeroNotaDigitado(const QString& texto);

// What the freight window does with the notes its number found for the supplier and company:
// none, refused; one, taken; several, the user chooses (a cancelled choice is refused too).
enum class ResolucaoNotaFrete { NaoLocalizada, Unica, Escolha };
ResolucaoNotaFrete ResolveNotaFrete(int encontradas);

// The refusal of a number that names no note of the supplier, and the warning before the choice.
QString TextoNotaNaoLocalizada();
QString TextoVariasNotas(const QString& numero);

} // namespace tulva::entry_notes::subforms
