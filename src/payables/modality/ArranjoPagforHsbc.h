#pragma once

// The Bradesco PAGFOR and HSBC pages arranged by their own modality lists: one table per page from
// the code to its sub-page (shown alone, with its caption), the value edit's state, the optional
// controls shown or hidden, the fields' look and the defaults. The same table arranges the page when
// the window shows a row, without the writes a show leaves out. Nothing here touches a widget: the
// window applies the arrangement by component name.

#include "payables/modality/DespachoModalidade.h"

#include <QString>
#include <QVariantMap>

#include <optional>
#include <utility>
#include <vector>

namespace tulva::payables::modality {

struct ArranjoProprio {
    bool listado = false;                           // the code is in the page's table
    bool subPaginasVisiveis = false;                // the inner page control made visible
    std::vector<std::pair<QString, bool>> abas;     // sub-page tabs shown or hidden
    QString subPaginaAtiva;
    std::optional<QString> legenda;                 // the active sub-page's caption
    std::vector<std::pair<QString, bool>> editaveis; // editable look (true) or read-only look
    std::vector<std::pair<QString, bool>> visiveis;  // controls shown or hidden (with their captions)
    std::vector<std::pair<QString, bool>> habilitados;
    std::vector<Escrita> escritas;
    std::vector<QString> saidas;                    // supplier-bank edits whose exit runs after the writes
    bool tipoDocTed = false;                        // the DOC/TED type's click handling runs
};

// The header's value edits and the controls the tables name.
extern const QString kValorPagfor;   // "DBEdit1"
extern const QString kValorHsbc;     // "DBEdit3"
extern const QString kTipoDocTed;    // "AdrockRadioGroup2", CAMPO_LIVRE "C" / "D"
extern const QString kHoraDocTed;    // "AdrockDBDateTimeEdit4"
QString NomePagfor(const char* coluna, const char* secao, const char* prefixo = "dbe");

// codigo: the chosen (or, naMostra, the stored) MODALIDADE_PAGAMENTO; linha: the row; the writes
// leave MODALIDADE_PAGAMENTO to the caller (the list writes it with its text).
ArranjoProprio ArranjaPagfor(const QString& codigo, const QVariantMap& linha, bool novaLinha, bool naMostra);
ArranjoProprio ArranjaHsbc(const QString& codigo, const QVariantMap& linha, bool novaLinha, bool naMostra);

// The DOC/TED type's click: the first "Finalidade" shown unless "D (Mesma Titularidade)".
bool FinalidadeDocVisivel(const QVariant& campoLivre);

} // namespace tulva::payables::modality
