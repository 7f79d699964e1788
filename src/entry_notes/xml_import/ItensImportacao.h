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
    double baseIcmsSt = 0;
    bool algumCredito() const { return creditaIpi || creditaIcms || creditaIcmsSt || creditaPisCofins; }
};

// What a form decides otherwise in the row's values.
struct RegrasValoresItem {
    enum class Quantidades { PelaConvertida, RetornaQtd, Convertida };
    // The three quantities and the unit value by a converted quantity above 0 (else 0 and the
    // value); QUANTIDADE and QUANTIDADE_CONVERSAO whatever it is, QUANTIDADE_UND `quantidadeUnd`;
    // all three whatever it is.
    Quantidades quantidades = Quantidades::PelaConvertida;
    double quantidadeUnd = 0;
    bool ipiNoTotal = true; // VALOR_TOTAL takes VALOR_IPI above 0
    // The oldest form: a credited IPI stores VALOR_IPI 0; the IPI and ICMS bases by the NF-e rule
    // for a CT-e too; VALOR_IPI_NFE, PIS and COFINS never recomputed; the PIS and COFINS bases the
    // standard base, both, only when the completed ICMS base is 0; each of the five bases still 0
    // then the value less the discount.
    bool antigas = false;
};

// QUANTIDADE_UND of the middle form (retornaQtd): without the category's auxiliary quantity
// (calcula_qtd 0) the document's quantity times the material's purchase factor for the unit (Null
// reads as 0), else the converted quantity.
double retornaQtd(double calcula_qtd, const QVariant& fatorConversaoCompra, double produtoQtde, double qtdeConvertida);

// The standard base of a merged item: its value less its discount plus its expenses and freight,
// each rounded to two decimals with halves to even, the sum not rounded again.
double baseItemPadrao(const QVariantMap& linha);

// The row's values. An NF-e's empty IPI (credited), ICMS, PIS and COFINS bases become the standard
// base; a CT-e's credited IPI base and its ICMS base are the note's total. The bases completed and
// the IPI, PIS and COFINS values recomputed (unrounded) are written back into `linha`; the ICMS
// value is never recomputed. A situation not in its table gives credit (but for ST).
ValoresItemEntrada valoresItemEntrada(QVariantMap& linha, const SituacaoItem& ipi, const SituacaoItem& icms,
                                      const SituacaoItem& pisCofins, bool cte, double totalNota, const RegrasValoresItem& regras = {});

} // namespace tulva::entry_notes::xml_import
