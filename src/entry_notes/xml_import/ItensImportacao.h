#pragma once

#include <QVariant>
#include <QVariantMap>

namespace tulva::entry_notes::xml_import {

// What the entry item's row takes from a merged item of the save and its three situations,
// without window or database: the credits, the completed bases and the recomputed taxes.

// One situation as its table gives it; `encontrada` false when the code is not in the table.
struct SituacaoItem {
    bool encontrada = false;
    int tipoTributacao = 0;  // CODIGO_TIPO_TRIBUTACAO: 1 taxed
    int substituicao = 0;    // SUBSTITUICAO_TRIBUTARIA (ICMS): 1 with substitution
    int aliquotaZero = 0;    // TRIBUTADO_ALIQUOTA_ZERO (PIS/COFINS): 1 taxed at rate zero
};

// The values the item's row binds, by column.
struct ValoresItemEntrada {
    bool creditaIpi = false, creditaIcms = false, creditaIcmsSt = false, creditaPisCofins = false;
    double valorMercadoria = 0, valorTotal = 0;
    double quantidade = 0, quantidadeConversao = 0, quantidadeUnd = 0, valorUnitario = 0;
    double ipi = 0, aliquotaIpiNfe = 0, baseIpi = 0, valorIpi = 0, valorIpiNfe = 0;
    double icms = 0, aliquotaIcmsNfe = 0, valorIcmsNfe = 0, baseIcms = 0;
    double aliquotaPis = 0, aliquotaCofins = 0, basePis = 0, baseCofins = 0, valorPisNfe = 0, valorCofinsNfe = 0;
    bool algumCredito() const { return creditaIpi || creditaIcms || creditaIcmsSt || creditaPisCofins; }
};

// The standard base of a merged item: its value less its discount plus its expenses and freight,
// each rounded to two decimals with halves to even, the sum not rounded again.
double baseItemPadrao(const QVariantMap& linha);

// The row's values. An NF-e's empty IPI (credited), ICMS, PIS and COFINS bases become the standard
// base; a CT-e's credited IPI base and its ICMS base are the note's total. The bases completed and
// the IPI, PIS and COFINS values recomputed (unrounded) are written back into `linha`; the ICMS
// value is never recomputed. A situation not in its table gives credit (but for ST).
ValoresItemEntrada valoresItemEntrada(QVariantMap& linha, const SituacaoItem& ipi, const SituacaoItem& icms,
                                      const SituacaoItem& pisCofins, bool cte, double totalNota);

} // namespace tulva::entry_notes::xml_import
