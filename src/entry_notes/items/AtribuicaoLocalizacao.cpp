// The assets of an entry item dealt to its locations' cost objects.
#include "entry_notes/items/AtribuicaoLocalizacao.h"

namespace tulva::entry_notes::items {

std::vector<ObjetoCustoBem> AtribuiObjetoCustoBens(const std::vector<LocalizacaoBem>& localizacoes,
                                                  const std::vector<qlonglong>& bens)
{
    std::vector<ObjetoCustoBem> r;
    std::size_t proximo = 0;
    for (const LocalizacaoBem& l : localizacoes) {
        // A location of 0 used to take one asset all the same, moving every later asset one place.
        for (int n = 0; n < l.quantidade && proximo < bens.size(); ++n)
            r.push_back({bens[proximo++], l.codigoObjetoCusto});
        if (proximo == bens.size()) break;
    }
    return r;
}

bool LocalizacoesDivergem(double somaLocalizacoes, std::optional<double> quantidadeCompra)
{
    return quantidadeCompra.has_value() && somaLocalizacoes != *quantidadeCompra;
}

} // namespace tulva::entry_notes::items
