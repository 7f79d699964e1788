#pragma once

// The rows a note layout reads, by their pipelines' names: "RBpp_NotaFiscal" (the note, one row,
// with the columns the layouts print worked out: values as text, amounts in words, IVA sums, the
// export order), "RBpp_ItemNota" (its items in order, with their pieces, weights and IVA bases
// and the note's totals on every row) and "RBpp_Imprime_Comprovante_Retencao" (an IVA
// withholding receipt, which a template may read but the note print does not fill). The print and the template check read the same queries, so a template
// is checked against exactly the fields a print supplies.

#include "platform/Connection.h"

#include <QString>
#include <QStringList>

namespace tulva::fiscal_docs::layouts {

inline const QString kPipelineNota = QStringLiteral("RBpp_NotaFiscal");
inline const QString kPipelineItens = QStringLiteral("RBpp_ItemNota");
inline const QString kPipelineComprovante = QStringLiteral("RBpp_Imprime_Comprovante_Retencao");

// The note's row (none for an unknown id). A column worked out by a rule comes before the note's
// own of the same name, so a layout reading VALOR_ICMS gets the formatted text.
platform::Result NotaDoLayout(platform::Connection& banco, const QVariant& idNotaFiscal);
// The note's items in their order.
platform::Result ItensDoLayout(platform::Connection& banco, const QVariant& idNotaFiscal);
// The IVA withholding receipt of that relation id (none for an unknown id): the supplier, the
// amounts, the total withheld in words, the receipt's titles, the company's layout and rates,
// the currency's symbol.
platform::Result ComprovanteRetencaoDoLayout(platform::Connection& banco, const QVariant& idRelacionamento);

// The three pipelines' names and, for each, its fields (read from the queries themselves).
struct CamposPipeline {
    QString pipeline;
    QStringList campos;
};
QList<CamposPipeline> CamposDosPipelines(platform::Connection& banco);

} // namespace tulva::fiscal_docs::layouts
