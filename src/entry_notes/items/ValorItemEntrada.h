#pragma once

#include "platform/Currency.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace tulva::entry_notes::items {

using platform::Currency;

// The item's money figures as functions over plain values: the goods value after the item
// discount (VALOR_MERCADORIA), the item total (VALOR_TOTAL) and the unit cost (VALOR_UNITARIO)
// over the chain of notes that complement each other. Amounts are exact; three roundings are
// used, each by its name:
// - r2: to cents, halves away from zero (the "0.00" display format), frame::ArredondaMeioAfastado;
// - Redonda: the database's ROUND on numeric, also halves away from zero (the same function);
// - RedondaValores: to the given places, halves to the even neighbour, frame::ArredondaDecimais.
// A quotient the item stores unrounded (the unit price, the unit cost, the goods value after a
// percentage) is handed back as a double: the column's scale rounds it when it is stored.
Currency r2(Currency valor);
Currency Redonda(Currency valor, unsigned casasDecimais);
Currency RedondaValores(Currency valor, unsigned casas);

// a × b / c cut to four places toward zero, computed exactly (0 when c is 0). Cut rather than
// rounded, so that r2 of it is the exact product's r2: the lost digits never reach a half.
Currency MultiplicaDivide(Currency a, Currency b, Currency c);

// One item row as the cost reads it: the item's values, its cost flags and the note's totals.
struct LinhaCustoItem {
    Currency valorMercadoria;      // VALOR_MERCADORIA
    Currency valorDescontoItem;    // VALOR_DESCONTO_ITEM (the import variant's gross value)
    Currency quantidadeUnd;        // QUANTIDADE_UND, the stock quantity
    Currency totalProdutosNota;    // TOTAL_PRODUTOS_NOTA
    Currency descontosNota;        // DESCONTOS_NOTA
    Currency despesasNota;         // DESPESAS_ACESSORIAS_NOTA
    Currency valorFrete;           // VALOR_FRETE, the item's own
    Currency ipi, valorIpi;        // IPI (rate), VALOR_IPI
    Currency icms, reducaoIcms;    // ICMS (rate), REDUCAO_ICMS (percent)
    Currency valorPisNfe, valorCofinsNfe;
    Currency valorIcmsSt, valorIcmsStRetido;
    Currency valorDiferencialAliquota;
    bool creditaIpi = false, creditaIcms = false, creditaPis = false, creditaCofins = false, creditaIcmsSt = false;

    // The row read through its columns' names (upper case); Null is 0.
    static LinhaCustoItem de(const std::function<QVariant(const QString&)>& coluna);
};

struct CustoItem {
    Currency custo;      // the row's cost, r2
    Currency quantidade; // its QUANTIDADE_UND
};

// The row's cost: the goods and IPI less the credited taxes (IPI, ICMS on the reduced base, PIS,
// COFINS) and the note discount's share, plus the expenses' share, the item's freight, the ICMS
// ST (or the retained ST when there is no ST) and the DIFAL. A base reduction of 100 % takes the
// ICMS credit on the unreduced value.
CustoItem ValorCustoItem(const LinhaCustoItem& linha);
// The same cost on the gross value (goods plus the item discount) with the note's share cut to
// two places, as the NF-e 2.00 import costs its rows.
CustoItem ValorCustoItemImportacao(const LinhaCustoItem& linha);
// The share cut to two places: its whole part plus trunc(fraction × 100 + 0.0001) / 100.
Currency TruncaDuasCasas(Currency valor);
// The note's share of a row in percent, G × 100 / total of the note's products, cut by
// TruncaDuasCasas from its exact value (0 when the note has no products).
Currency ParticipacaoTruncada(Currency valor, Currency totalProdutos);

// A note of the complement chain: its key, company, participant (the supplier, or the client of a
// return category) and the category's return flag.
struct NotaCadeia {
    QVariant sequencial;
    QVariant empresa;
    QVariant cliFor;
    int devolucao = 0;
};

// What the walk reads: the note that complements a note, the note a note complements, and the
// stored row of the item's material on another note (nullopt: none).
struct LeituraCadeia {
    std::function<std::optional<NotaCadeia>(const NotaCadeia&)> complementar;
    std::function<std::optional<NotaCadeia>(const NotaCadeia&)> origem;
    std::function<std::optional<LinhaCustoItem>(const QVariant& sequencialNota)> itemDaNota;
};

struct ValorUnitarioCadeia {
    Currency total;         // the chain's cost, r2 after each note
    Currency quantidade;    // the stock quantity of the chain's first note with the material, 1 for 0
    double valorUnitario;   // total / quantidade, unrounded
    int notasCusteadas = 0; // rows costed
};

// The unit cost over the complement chain: forward from the note to the last note complementing
// it, then back along the origins to the first, costing the material's row on each note (the row
// being edited on the note itself). A note met a second time ends either walk, so notes that
// complement each other in a circle are each costed once.
ValorUnitarioCadeia Valor_Unitario(const NotaCadeia& nota, const LinhaCustoItem& itemEditado, const LeituraCadeia& leitura,
                                   CustoItem (*custo)(const LinhaCustoItem&) = &ValorCustoItem);
// The import variant: the same walk costing each row by ValorCustoItemImportacao.
ValorUnitarioCadeia Valor_UnitarioImportacao(const NotaCadeia& nota, const LinhaCustoItem& itemEditado,
                                             const LeituraCadeia& leitura);

// The supplier's unit price from the goods value, when the goods value is above 0 and the price is
// still 0 or less: the gross value (goods plus the discount value, or goods / (1 − percentage))
// over the purchase quantity. A purchase quantity of 0 gives 0; a discount of 100 % or more gives
// nothing (Valor_Total_Item refuses it).
std::optional<double> Valor_Unitario_Item(Currency valorMercadoria, Currency valorUnitarioItem, Currency quantidadeConversao,
                                          Currency percentualDesconto, Currency valorDescontoItem);

extern const char* const kMsgDescontoMaiorTotal; // "O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços."

struct TotalItem {
    Currency total;                    // Redonda(quantity × unit price, 2)
    bool descontoRecusado = false;     // the typed discount value was above the total: warned, cleared
    bool percentualRecusado = false;   // a percentage of 100 or more: warned, cleared
    std::optional<double> valorMercadoria; // nothing when the total is 0
};
// The goods value after the item discount: total less the percentage of it, or less the discount
// value when there is no percentage. A discount value above the total is refused with the warning
// and taken as 0; a percentage of 100 % or more, which would leave a unit price undefined, is
// refused with the same warning and taken as 0.
TotalItem Valor_Total_Item(Currency quantidadeConversao, Currency valorUnitarioItem, Currency percentualDesconto,
                           Currency valorDescontoItem);

// VALOR_TOTAL: goods plus IPI plus ICMS ST.
Currency Valor_Total(Currency valorMercadoria, Currency valorIpi, Currency valorIcmsSt);

} // namespace tulva::entry_notes::items
