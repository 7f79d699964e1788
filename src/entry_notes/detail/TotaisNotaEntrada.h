#pragma once
// The note's totals against its items, as functions from data to data: the cost distribution
// of one item compared to the cent, the payables' refusal that lists the divergent items, and
// the reopening's refusal by the closed ICMS/IPI and PIS/COFINS assessments.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace tulva::entry_notes::detail {

// A value in whole cents, rounded half away from zero.
std::int64_t Centavos(double valor);

// One item against the header, and what its cost-object rows distribute.
struct RateioItemNota {
    double valorTotal = 0;
    double descontoNota = 0;       // the item's share of the note discount
    double valorFrete = 0;
    double despesasAcessorias = 0;
    double descontosCabecalho = 0; // the header's DESCONTOS
    double totalProdutosMaisServicos = 0;
    double totalRateado = 0;       // NVL(SUM(VALOR), 0) of the item's cost-object rows
};

// The item's value the distribution must hold: its total, less its discount share while the
// header has a discount and a products total, plus its freight and expenses.
double ValorEsperadoRateioNota(const RateioItemNota& r);
// Divergent when the expected value and the distribution differ in whole cents; an item of
// total 0 expects 0 like any other value.
bool ItemComDivergenciaRateio(const RateioItemNota& r);
// The payables' refusal naming the divergent items' materials; empty when there are none.
QString MensagemDivergenciaRateio(const QStringList& materiais);

// The reopening's refusal from the counts of the note's items in the books of closed ICMS/IPI
// and PIS/COFINS assessments; empty when neither is closed.
QString MensagemApuracaoFechada(long long itensIcmsIpi, long long itensPisCofins);

} // namespace tulva::entry_notes::detail
