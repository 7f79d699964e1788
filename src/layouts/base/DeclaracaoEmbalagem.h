#pragma once

#include <QString>

namespace tulva::platform {
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts {

// Zelmatra's packaging declaration, printed in place of the additional observations of a note
// whose goods are kept by lot and validity, and at the foot of its return notes: three fixed sentences and the return site for empty
// packaging (address and telephone), the setting nota_saida_zelmatra/local_devolucao.
QString TextoDeclaracaoEmbalagem();

// The declaration on seven lines from `linha`, column 2, in comp17: six pieces of 60 characters
// and the rest (40 at most). `semAcentos`: accents removed, for a form whose printer has none.
void ImprimeDeclaracaoEmbalagem(platform::MatrixPrinter& impressora, int linha, bool semAcentos);

} // namespace tulva::layouts
