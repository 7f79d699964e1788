#pragma once

#include "platform/printing/Report.h"

#include <optional>

namespace tulva::entry_notes::detail {

// "Protocolo de Pagamento": one band a payable of the note (the rows of Q_Protocolo), three to an
// A4 page, each in its frame with the title, its supplier, its note, the observations, the
// favoured supplier's seller and bank, and the three signatures.
class ProtocoloPagamento : public platform::Report {
public:
    // The layout's sizes, in millimetres.
    static constexpr double kMargem = 6.35;
    static constexpr double kAlturaBanda = 94.742;
    static constexpr double kLarguraQuadro = 194.469;
    static constexpr double kAlturaQuadro = 88.371;

    // linhas: the titles (not owned, walked at each rendering); codigoPais: the company's country
    // of the configuration row, nothing without that row (the numbers then print as they are).
    ProtocoloPagamento(platform::RowSource& linhas, const std::optional<int>& codigoPais);

    // The bands a page holds.
    static int BandasPorPagina();

private:
    int impressas_ = 0; // bands printed in this rendering
};

} // namespace tulva::entry_notes::detail
