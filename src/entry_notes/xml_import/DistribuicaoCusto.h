#pragma once

#include <QList>
#include <QString>

namespace tulva::entry_notes::xml_import {

// The cost distribution's rules apart from the datasets.

// The values of an item row (or of a material's rows summed) a charge is taken from.
struct ValoresRateio {
    double produtoValor = 0, descontoItem = 0, despesasAcessorias = 0, valorFrete = 0, valorIPI = 0, valorIcmsStRetido = 0;
};

// The charge value of share s: each term rounded to two decimals, halves to the even neighbour
// (0.125 gives 0.12), the product's value less its discount plus expenses and freight and, in
// the newest form, IPI and withheld ICMS ST.
double valorRateio(double s, const ValoresRateio& v, bool comIpiESt);

// The two statements of Q_RateioCusto, per material, commitment and cost object over the
// attached orders' items of the material (:ordens, the lines as one text array; :material):
// the items' purchase requests with the sums of the items' VALOR_TOTAL, or, for direct
// purchases, the items' own cost split with the sums of its VALOR. Columns CODIGO_MATERIAL,
// CODIGO_EMPENHO, desc_empenho, CODIGO_OBJETO_CUSTO, desc_objeto_custo, RATEIO (the
// combination's sum over the material's; Null when that is 0), VALOR_TOTAL.
extern const char* const kRateioSolicitacoes;
extern const char* const kRateioCustoItens;
// The statement the save-time distribution reads: the items' own cost split when the attached
// orders are direct purchases (ordemCompraDireta 1), else their purchase requests.
const char* rateioAplicacaoDireta(int ordemCompraDireta);

// The save's check of the distribution against the items of direct application: per material
// (in first-seen order) the sum S of the items' net value and ICMS ST against the sum D of the
// material's distribution rows (a row counted for the material its code reads as, as an integer).
// Both sums are amounts: compared to the cent, so a sum such as 33.33 + 66.67 equals 100.
// Empty when every material agrees, else the refusal, prefixed.
struct ItemConferido {
    QString produto;
    double liquido = 0, icmsSt = 0;
    bool aplicacaoDireta = false;
};
struct RateioConferido {
    QString produto;
    double valor = 0;
};
QString conferenciaDistribuicao(const QList<ItemConferido>& itens, const QList<RateioConferido>& rateios, const QString& prefixo);
// The middle form's check: the items sorted by material; at an item of direct application, the
// net values (no ICMS ST) of it and the following items of its material against that material's
// distribution rows, both rounded to whole units (halves to even). Empty when all agree, else
// the first material that does not.
QString conferenciaDistribuicaoInteiros(const QList<ItemConferido>& itens, const QList<RateioConferido>& rateios);

} // namespace tulva::entry_notes::xml_import
