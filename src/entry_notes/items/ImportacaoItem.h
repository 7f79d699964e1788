#pragma once

// The entry item's import data as data: the ten fields an import item must carry, in the order
// they are checked, with the warning, the page and the control of each; and the NF-e codes of the
// "Intermediador" page's two choices (the radio item shown, its caption, the code stored).

#include "frame/Recusa.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>

namespace tulva::entry_notes::items {

// One field of the import check: the item column (upper case), the warning, the page of
// PageControl2 (inside the item's "Importação" tab) and the control that takes the focus.
// zeroVazio: a 0 counts as missing (the import tax base).
struct CampoImportacao {
    const char* coluna;
    const char* mensagem;
    const char* pagina;
    const char* controle;
    bool zeroVazio = false;
};
const std::array<CampoImportacao, 10>& CamposImportacao();

// validaDadosImportacao over the item row (columns by their upper-case names): the first field of
// the table that is missing refuses the item with its warning, page and control; none, nullopt.
std::optional<frame::Recusa> validaDadosImportacao(const QVariantMap& item);

// A choice of a radio group of the import tab: its item index, caption and the NF-e code stored.
struct CodigoNfe {
    int indice;
    const char* rotulo;
    int codigo;
};
// rgViaTransporteIntermediador: the transport way (tpViaTransp), 1 to 13; index 0 "Marítima".
const std::array<CodigoNfe, 13>& ViasTransporte();
// rgTipoIntermediador: the intermediation (tpIntermedio), 1 to 3; index 0 on own account.
const std::array<CodigoNfe, 3>& TiposIntermediador();
// The code of a radio index (0 when out of range) and the index of a stored code (-1 when none).
template <std::size_t N> int CodigoDoIndice(const std::array<CodigoNfe, N>& t, int indice)
{
    for (const CodigoNfe& c : t)
        if (c.indice == indice) return c.codigo;
    return 0;
}
template <std::size_t N> int IndiceDoCodigo(const std::array<CodigoNfe, N>& t, int codigo)
{
    for (const CodigoNfe& c : t)
        if (c.codigo == codigo) return c.indice;
    return -1;
}

// What a choice of the intermediation asks of the tab: the intermediary shown (by order or on
// behalf of a third party) or hidden with its entity and name cleared (own account, or nothing).
inline bool MostraIntermediador(int indice) { return indice == 1 || indice == 2; }
// The additional renewal value is the sea way's only: any other way (or none) stores 0.
inline bool MostraRenovacaoMarinhaMercante(int indice) { return indice == 0; }

} // namespace tulva::entry_notes::items
