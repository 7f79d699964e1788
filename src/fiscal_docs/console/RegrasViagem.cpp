/*
 * Picks the button state by comparing the trimmed, upper-cased species with two literals.
 */
#include "fiscal_docs/console/RegrasViagem.h"

namespace tulva::fiscal_docs::console {

EstadoBotoesCTe BotoesPorEspecie(const QString& especie, bool emitidoForaSistema)
{
    EstadoBotoesCTe e;
    const QString esp = especie.trimmed().toUpper();
    if (esp == u"CTE")
        e.botoes = BotoesCTe::Todos;
    else if (esp == u"CT")
        e.botoes = BotoesCTe::SoImpressao;
    // With the flag set, "NFE" gives Nenhum yet cancela true; blank gives false.
    e.cancela = e.botoes == BotoesCTe::Todos || (!esp.isEmpty() && emitidoForaSistema);
    return e;
}

} // namespace tulva::fiscal_docs::console
