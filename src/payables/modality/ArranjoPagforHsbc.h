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

// The radio groups left: the DOC/TED type gives an empty FINALIDADE_DOC "1"; the first
// "Finalidade" turns an empty or one-digit TIPO_CONTA ("1", "2" of the account page) into "01"; the
// HSBC account type gives an empty FINALIDADE_DOC "20". nullopt: the column stays.
std::optional<QString> FinalidadeAoSairDoTipoDocTed(const QVariant& finalidadeDoc);
std::optional<QString> TipoContaAoSairDaFinalidade(const QVariant& tipoConta);
std::optional<QString> FinalidadeAoSairDoTipoContaHsbc(const QVariant& finalidadeDoc);
// The groups those exits belong to, and where the first two move the focus.
extern const QString kFinalidadeDocTed;   // the first "Finalidade" of the DOC/TED page
extern const QString kTipoContaDocTed;    // its "Tipo Conta"
extern const QString kTipoContaHsbc;      // HSBC's "Tipo da Conta"
// The DOC/TED page's second "Finalidade", the payable's own FINALIDADE_DOC ("1", "12"), shown only
// for "D (Mesma Titularidade)" where the first is hidden.
extern const QString kFinalidadeTituloDocTed;
// The DDA page's "Tipo da Conta" left: an empty TIPO_DOCUMENTO becomes "01" while the page's
// "Tipo de Documento" is shown (the focus then moves to it); nullopt: the column stays.
extern const QString kTipoContaDda;
extern const QString kTipoDocumentoDda;
std::optional<QString> TipoDocumentoAoSairDoTipoContaDda(const QVariant& tipoDocumento);

} // namespace tulva::payables::modality
