#pragma once
// The note's totals against its items, as functions from data to data: the cost distribution
// of one item compared to the cent, the payables' refusal that lists the divergent items, and
// the reopening's refusal by the closed ICMS/IPI and PIS/COFINS assessments.
#include "platform/Currency.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <vector>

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

// ---- The items' recalculation after a header value changed.

using platform::Currency;

// What a header edit left and what it held on entering (Null as 0).
struct ValoresCabecalho {
    double totalProdutos = 0, descontos = 0, despesas = 0;
};
// What leaving one of the three header edits decides, before the items are read.
enum class DecisaoRecalculo {
    Nada,
    // Expenses typed on a note without products or services: the products total keeps the focus.
    RecusaDespesasSemProdutos,
    Recalcula,
};
DecisaoRecalculo DecideRecalculo(const ValoresCabecalho& antes, const ValoresCabecalho& agora, double valorServico);
inline const QString kRecusaDespesasSemProdutos =
    QStringLiteral("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!");
inline const QString kPerguntaTributacaoManual = QStringLiteral(
    "Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão reprocessadas e "
    "as alterações manuais serão perdidas, deseja continuar?");

// One item as the recalculation reads it.
struct ItemRecalculo {
    QVariant chave;                              // SEQUENCIAL_ITEM_ENTRADA
    Currency icms, reducao, base, valorIcms;     // ICMS, REDUCAO_ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE
    Currency descontoNota, despesas;             // its shares as they are
    Currency valorMercadoria, valorTotal, valorFrete;
    Currency ipiNaBase;                          // VALOR_IPI when DESTACA_IPI_BASE_CALCULO_ICMS = 1, else 0
    int tipoTributacao = 1;                      // its ICMS situation's tax type (1 taxed)
    bool naoConsideraDesconto = false;
};
// The note as the recalculation reads it: products plus services, expenses, and the discount the
// shares take (the header's, or 0 when the items carry discounts of their own).
struct NotaRecalculo {
    Currency totalNota, despesas, desconto;
    bool pais5860 = false, moedaNacional = false;
};
// What the recalculation writes back of one item, and its shares before it.
struct ItemRecalculado {
    QVariant chave;
    Currency icms, reducao, base, valorIcms;
    Currency descontoNota, despesas;             // the new shares (the residue included)
    Currency descontoAntes, despesasAntes;       // the shares it had
    Currency descontoCalculado, despesasCalculadas; // the shares before the residue
};
// Every item's shares, base and value (CalculaImpostoItemEntrada, base and value rebuilt), then the
// rounding residue of the note's discount and expenses on the item of the largest total (the
// first of equal ones) when the header's total is the items' and the note has a discount or
// expenses; that item's base stays the one of its computed shares.
std::vector<ItemRecalculado> RecalculaItensNota(const std::vector<ItemRecalculo>& itens, const NotaRecalculo& nota,
                                                Currency totalCabecalho);

// The rounding residue: the index of the item that takes it (-1: none) and the two differences.
struct ResiduoRateio {
    int indice = -1;
    Currency desconto, acrescimo;
};
ResiduoRateio ResiduoRateioNota(const std::vector<Currency>& totais, const std::vector<Currency>& descontos,
                                const std::vector<Currency>& acrescimos, Currency totalCabecalho, Currency desconto,
                                Currency acrescimo);

} // namespace tulva::entry_notes::detail
