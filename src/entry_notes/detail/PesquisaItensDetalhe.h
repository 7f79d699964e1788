#pragma once

#include <QString>

#include <vector>

namespace tulva::entry_notes::detail {

// The items tab's search (`edtPesqChange`) over the items as shown: by "Código" the typed number's
// text anywhere in the material code, by "Descrição" the start of the material's name, any case.
struct ItemPesquisado {
    QString codigo; // CODIGO_MATERIAL as text
    QString nome;   // NOME_MATERIAL
};
struct ResultadoPesquisa {
    int linha = -1;         // the row found (0-based); -1: none, the cursor stays
    bool limpaTexto = false; // a code search on a text that is no number empties the box
};
ResultadoPesquisa PesquisaItens(const QString& campo, const QString& texto, const std::vector<ItemPesquisado>& itens);

} // namespace tulva::entry_notes::detail
