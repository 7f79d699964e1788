#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

namespace tulva::entry_notes::items {

// A location of the item's assets: its cost object and how many assets it takes.
struct LocalizacaoBem {
    qlonglong codigoObjetoCusto = 0;
    int quantidade = 0;
};

// An asset and the cost object it is given.
struct ObjetoCustoBem {
    qlonglong idBem = 0;
    qlonglong codigoObjetoCusto = 0;
    bool operator==(const ObjetoCustoBem&) const = default;
};

// The assets (in order) dealt to the locations (in order): each location takes the next assets up
// to its quantity, until the assets run out. A location of quantity 0 (or less) takes none; assets
// left over keep their cost object. The window writes the result with the item's save, in its unit.
std::vector<ObjetoCustoBem> AtribuiObjetoCustoBens(const std::vector<LocalizacaoBem>& localizacoes,
                                                  const std::vector<qlonglong>& bens);

// The close asks about the locations when their sum differs from the purchase quantity (a null
// quantity asks nothing).
bool LocalizacoesDivergem(double somaLocalizacoes, std::optional<double> quantidadeCompra);

} // namespace tulva::entry_notes::items
