#pragma once

// The trip tab's button states, from data to data: which action buttons the last selected CT-e
// leaves enabled, by its species and whether its category is issued outside the system.

#include <QString>

namespace tulva::fiscal_docs::console {

enum class BotoesCTe {
    Todos,       // an electronic CT-e: every action button
    SoImpressao, // a paper CT of a manual category: "Imprime" and "Preview" only
    Nenhum,      // any other species, or nothing selected
};

struct EstadoBotoesCTe {
    BotoesCTe botoes = BotoesCTe::Nenhum;
    // "Cancela" enabled whatever the species says: the category is issued outside the system,
    // so the cancellation only touches the database.
    bool cancela = false;
    friend bool operator==(const EstadoBotoesCTe&, const EstadoBotoesCTe&) = default;
};

// `especie` empty when no CT-e is selected; the species compared without regard to case.
EstadoBotoesCTe BotoesPorEspecie(const QString& especie, bool emitidoForaSistema);

} // namespace tulva::fiscal_docs::console
