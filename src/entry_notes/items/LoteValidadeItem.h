#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tulva::entry_notes::items {

// A batch row of the item as its before-post sees it.
struct LinhaLote {
    bool adicionadaPeloBotao = false;        // `ClickAdiciona`: the add button's row of quantity 0
    std::optional<double> quantidade;        // QUANTIDADE
    std::optional<QDateTime> validade;       // DATA_VALIDADE
    QString numeroLoteFabrica;               // NUMERO_LOTE_FABRICA (empty when null)
    bool temSequencialItem = false;          // SEQUENCIAL_ITEM_ENTRADA filled
    QDateTime agoraServidor;                 // the database server's current date and time
};

// A refused batch row: the message and the grid column the user is sent back to (-1 none).
struct RecusaLote {
    QString mensagem;
    int coluna = -1;
};

// The batch grid's columns the checks select.
inline constexpr int ColunaLoteQuantidade = 4;
inline constexpr int ColunaLoteValidade = 5;
inline constexpr int ColunaLoteFabrica = 6;

// The row checks in their order; a typed or modified row needs a quantity above 0, a validity, a
// maker's batch number and a validity later than the server's clock (so a batch valid until today
// is refused). Every row needs its item. nullopt: the row is stored.
std::optional<RecusaLote> ConfereLinhaLote(const LinhaLote& l);

// Leaving a grid column: whether the row is posted (columns 6 and 9 always, 4 and 5 once complete).
bool GravaAoSairColuna(int coluna, bool emEdicao, const LinhaLote& l);

extern const char* const MsgLoteZero;
extern const char* const MsgLoteValidadeNula;
extern const char* const MsgLoteNumeroNulo;
extern const char* const MsgLoteValidadeVencida;
extern const char* const MsgLoteSemItem;
extern const char* const MsgLoteAcimaNota;

} // namespace tulva::entry_notes::items
