// The item's batch rows: the before-post's checks in order and when leaving a column stores a row.
#include "entry_notes/items/LoteValidadeItem.h"

namespace tulva::entry_notes::items {

const char* const MsgLoteZero = "Quantidade do Lote não pode ser zero! ";
const char* const MsgLoteValidadeNula = "Data de Validade não pode ser nula! ";
const char* const MsgLoteNumeroNulo = "Número do Lote não pode ser nulo! ";
const char* const MsgLoteValidadeVencida = "Data de Validade tem que ser maior que a Data Atual !";
const char* const MsgLoteSemItem = "Sequencial Item Entrada não pode ser nulo !";
const char* const MsgLoteAcimaNota = "Quantidade do Lote não pode ser maior que a Quantidade da Nota !";

std::optional<RecusaLote> ConfereLinhaLote(const LinhaLote& l)
{
    if (!l.adicionadaPeloBotao) {
        // A negative quantity would lower the batches' total: it is refused as a zero one is.
        if (l.quantidade.value_or(0) <= 0) return RecusaLote{QString::fromUtf8(MsgLoteZero), ColunaLoteQuantidade};
        if (!l.validade || !l.validade->isValid())
            return RecusaLote{QString::fromUtf8(MsgLoteValidadeNula), ColunaLoteValidade};
        if (l.numeroLoteFabrica.isEmpty()) return RecusaLote{QString::fromUtf8(MsgLoteNumeroNulo), ColunaLoteFabrica};
        if (*l.validade <= l.agoraServidor)
            return RecusaLote{QString::fromUtf8(MsgLoteValidadeVencida), ColunaLoteValidade};
    }
    if (!l.temSequencialItem) return RecusaLote{QString::fromUtf8(MsgLoteSemItem), -1};
    return std::nullopt;
}

bool GravaAoSairColuna(int coluna, bool emEdicao, const LinhaLote& l)
{
    if (coluna == ColunaLoteFabrica || coluna == 9) return emEdicao;
    if (coluna == ColunaLoteQuantidade || coluna == ColunaLoteValidade)
        return emEdicao && l.quantidade && l.validade && l.validade->isValid() && !l.numeroLoteFabrica.isEmpty();
    return false;
}

} // namespace tulva::entry_notes::items
