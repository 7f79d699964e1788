#pragma once
// A typed tax line's rules as functions: whether the line may be edited, and its value.
#include <QString>

namespace tulva::entry_notes::subforms {

// A new line, or a typed one ("M") being changed, of a note that is not a freight note.
bool LinhaTributacaoEditavel(bool inserindo, bool notaFrete, const QString& origem);
// The line's tax value: rate times base over 100.
double ValorLinhaTributacao(double aliquota, double base);

} // namespace tulva::entry_notes::subforms
