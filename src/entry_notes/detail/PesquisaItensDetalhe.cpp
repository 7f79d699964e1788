// The items tab's search: the first item whose code holds the typed number or whose name starts
// with the typed text.
#include "entry_notes/detail/PesquisaItensDetalhe.h"

#include "platform/Numbers.h"

namespace tulva::entry_notes::detail {

ResultadoPesquisa PesquisaItens(const QString& campo, const QString& texto, const std::vector<ItemPesquisado>& itens)
{
    ResultadoPesquisa r;
    if (texto.isEmpty()) return r;
    if (campo == QStringLiteral("Código")) {
        const std::optional<double> numero = platform::parseNumber(texto.trimmed());
        if (!numero) {
            r.limpaTexto = true;
            return r;
        }
        const QString codigo = QString::number(*numero, 'f', 0);
        for (size_t i = 0; i < itens.size(); ++i)
            if (itens[i].codigo.contains(codigo, Qt::CaseInsensitive)) return {static_cast<int>(i), false};
    } else if (campo == QStringLiteral("Descrição")) {
        for (size_t i = 0; i < itens.size(); ++i)
            if (itens[i].nome.startsWith(texto, Qt::CaseInsensitive)) return {static_cast<int>(i), false};
    }
    return r;
}

} // namespace tulva::entry_notes::detail
