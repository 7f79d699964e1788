#pragma once

// The configured barcode layout of the modality window: the pieces of a bank's barcode type
// (TULVA_FIN.V_CONFIG_BOLETO) that say which characters of a typed barcode or digitable line go
// into which column of the modality row, the boleto-field grid built from them (Q_Grid: one row
// per caption and column, the row's value beside it) and the split of a typed code into the row.
// The grid is an in-memory table, so no value of the row ever reaches a statement; the split reads
// every piece before it writes, so a refused code leaves the row as it was.

#include "payables/modality/DespachoModalidade.h"

#include <QSet>
#include <QStringList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::platform {
class Connection;
class Dataset;
class MemDataset;
} // namespace tulva::platform

namespace tulva::payables::modality {

// TIPO of a layout, the position of the "Tipo Lay-Out" group's item.
enum class TipoLeiaute { CodigoBarra = 0, LinhaDigitavel = 1 };

// One piece of a layout: the characters POSICAO (from 1) to POSICAO + TAMANHO - 1 of the code go
// to NOME_CAMPO; a column of several pieces joins them in ORDEM order.
struct PecaLeiaute {
    int ordem = 0;
    QString descricao;
    QString nomeCampo;
    int posicao = 0;
    int tamanho = 0;
};

// The pieces of a barcode type and kind in ORDEM order (ID_TIPO_CODBAR Null read as 0), bound.
std::vector<PecaLeiaute> LeLeiauteBoleto(platform::Connection& banco, const QVariant& idTipoCodBar, TipoLeiaute tipo);

// How a row column takes a value: text, a whole number, or a floating column (written "0.##").
enum class TipoCampo { Texto, Inteiro, Flutuante };
// The kind of a field of the row; nullopt when the row has no such column.
std::optional<TipoCampo> TipoCampoDe(const platform::Dataset& linha, const QString& coluna);

// One row of the boleto-field grid.
struct CampoGrid {
    QString descricao; // DESCRICAO_CAMPO, the caption
    QString valor;     // VALOR_CAMPO
    QString nomeCampo; // NOME_CAMPO, the row column the value belongs to
};
// A column's value as the grid shows it: a floating column "0.##" (Null as 0), any other its text,
// one blank when that is empty (a column the row lacks, too).
QString ValorCampoGrid(const platform::Dataset& linha, const QString& coluna);
// One grid row per distinct (DESCRICAO, NOME_CAMPO) pair, in the layout's order.
std::vector<CampoGrid> CamposGridBoleto(const std::vector<PecaLeiaute>& leiaute, const platform::Dataset& linha);

// Q_Grid's three text columns, defined on an empty in-memory table.
void DefineGridBoleto(platform::MemDataset& grid);
// Q_Grid rebuilt: closed, then, when there are rows, refilled and opened on its first row; left
// closed without rows.
void PreencheGridBoleto(platform::MemDataset& grid, const std::vector<CampoGrid>& campos);

// Grid values into the row (SetaValorCampoBoleto): with todosCampos every grid row, otherwise the
// current one; a row with an empty NOME_CAMPO is skipped, a blank value (the grid's face of an
// empty column) empties its column. Only while the row is in insert or edit
// and the grid is open with a current row.
void SetaValorCampoBoleto(const platform::Dataset& grid, platform::Dataset& linha, bool todosCampos);

// The split of a typed code by its layout: either the refusal's message or the writes, one per
// column of the layout in the order the columns first appear, each column's pieces joined.
struct DivisaoCodigo {
    QString recusa;               // non-empty: shown, the row left as it was
    std::vector<Escrita> escritas;
};
// A code shorter than the layout's last position is refused with the message naming both; a piece
// that a numeric column cannot take (VALOR_DOCUMENTO is cents: "0000000150" gives 1.50), or a
// column the row lacks, refuses the whole code. tipos gives each layout column's kind.
DivisaoCodigo DivideCodigoBarra(const QString& codigo, const std::vector<PecaLeiaute>& leiaute,
                                const std::function<std::optional<TipoCampo>(const QString&)>& tipos);
// The writes applied to the row (the row must be in insert or edit).
void AplicaEscritasLinha(platform::Dataset& linha, const std::vector<Escrita>& escritas);

} // namespace tulva::payables::modality
