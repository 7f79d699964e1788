#pragma once

#include "platform/Sql.h"

#include <QString>
#include <QVariant>

#include <array>
#include <exception>

namespace tulva::platform {
class Connection;
} // namespace tulva::platform

namespace tulva::payables::banks {

// A bank's barcode types (TULVA_FIN.TIPO_CODBAR) and their field layouts
// (TULVA_FIN.CONFIG_BOLETO) as functions over the database, apart from their windows.

// The refusal of a second default type of a bank.
extern const QString kPadraoDuplicado;

// Whether another type of the bank (not idTipoCodBar) is its default.
bool ExisteCodBarPadrao(platform::Connection& banco, const QVariant& codigoBanco, const QVariant& idTipoCodBar);
// The bank's default barcode type (BuscaTipoCodBarPadrao): its ID_TIPO_CODBAR, 0 when the bank
// has none (or no bank is given). The bank is bound, never written into the statement.
double BuscaTipoCodBarPadrao(platform::Connection& banco, const QVariant& codigoBanco);
// Whether the error is the database's refusal of a second default of a bank (the partial unique
// index under the window's check, for two sessions saving at once).
bool RecusaPadraoDuplicado(const std::exception& erro);

// The number of field rows of a type.
int CamposDoTipo(platform::Connection& banco, const QVariant& idTipoCodBar);
// Deletes a type with its field rows, together in one unit: a refusal leaves both.
void ExcluiTipoCodBar(platform::Connection& banco, const QVariant& idTipoCodBar);

// Copies a type to a bank, in one unit: a new type (new key, the destination bank, the origin's
// description, never the default) and each of its field rows (new keys, the new type, the
// destination bank); the origin is untouched. The new type's key; Null when the origin does not
// exist. A refusal rolls the whole copy back and passes on.
QVariant CopiaTipoCodBar(platform::Connection& banco, const QVariant& idTipoOrigem, const QVariant& bancoDestino);

// The ORDEM of a new field row of a type: 1 + the largest of its barcode (kind 0) rows, 1 when
// there are none.
int ProximaOrdemConfig(platform::Connection& banco, const QVariant& idTipoCodBar);

// Whether the name, as typed, is a column of TULVA_FIN.TITULO_PAGAR_MODALIDADE; the columns are
// compared by their names in upper case, as the product writes them, so "valor" is not one.
bool CampoDaModalidade(platform::Connection& banco, const QString& nome);
// The lookup of those names ("Nome do Campo"), upper case, in order.
extern const QString kSqlCamposModalidade;

// The lookup of the supplier bank's types ("Descrição", "Código"), the bank bound as :banco and
// the search word as :wordsearch.
extern const QString kSqlTiposDoBanco;
// The description of the row's type when it belongs to the supplier bank; empty otherwise (a
// type of another bank, or none).
QString DescricaoTipoDoBanco(platform::Connection& banco, const QVariant& idTipoCodBar, const QVariant& bancoFornecedor);

// One bill sub-tab's barcode-type edit of the payment modality window: its controls' names, the
// F3 rule and whether a failed description lookup is ignored (the grid is rebuilt either way).
enum class F3TipoCodBar { Nenhum, TipoHabilitado, BotaoHabilitado, BotaoVisivel };
struct MembroTipoCodBar {
    const char* aba;
    const char* tipo;
    const char* botao;
    const char* rotulo;
    const char* bancoFornecedor;
    F3TipoCodBar f3;
    bool ignoraErros;
};
extern const std::array<MembroTipoCodBar, 13> kMembrosTipoCodBar;

// What leaving a type edit does, over the modality row's supplier bank and type: without a
// supplier bank the warning and the focus to its edit; otherwise the label's text.
struct SaidaTipoCodBar {
    QString advertencia; // non-empty: shown, the focus goes to the supplier-bank edit, exit aborted
    QString rotulo;
    bool remontaGrid = false;
    // The description lookup's failure of a member that does not ignore it: the caller rebuilds
    // the grid first, then rethrows it (std::rethrow_exception) so it reaches the user.
    std::exception_ptr erro;
};
SaidaTipoCodBar SaiTipoCodBar(platform::Connection& banco, const MembroTipoCodBar& membro, const QVariant& bancoFornecedor,
                              const QVariant& idTipoCodBar);

// The lookup button of a bill sub-tab: the focus to the type edit, then without a supplier bank
// the focus to the supplier-bank edit and no lookup, no message; otherwise the lookup of that
// bank's types (kSqlTiposDoBanco, the bank bound), whose chosen code goes to ID_TIPO_CODBAR and
// runs SaiTipoCodBar.
struct PesquisaTipoCodBar {
    QString foco;        // the control that ends with the focus
    bool pesquisa = false;
    QString sql;         // with :banco and :wordsearch
    platform::Params parametros;
};
PesquisaTipoCodBar BotaoTipoCodBar(const MembroTipoCodBar& membro, const QVariant& bancoFornecedor);

} // namespace tulva::payables::banks
