// The cheque's magnetic line read by its positions.
#include "receivables/liquidacao/LeitorCheque.h"

#include "frame/Texto.h"

namespace tulva::receivables::liquidacao {

LeituraCheque LeLinhaCheque(const QString& linha)
{
    const QString limpa = frame::RemoveCaracteresEspeciais(linha);
    // 1-based positions of the cheque's magnetic line.
    const auto campo = [&limpa](int de, int ate) { return limpa.mid(de - 1, ate - de + 1); };
    return {campo(1, 3), campo(4, 7), campo(12, 17), campo(24, 29), limpa};
}

} // namespace tulva::receivables::liquidacao
