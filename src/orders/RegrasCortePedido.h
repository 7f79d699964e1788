#pragma once

#include "frame/Recusa.h"

#include <QString>

#include <optional>

namespace tulva::orders {

// The cuts of order items as data to data: the cut window's checks, the item after a cut, the
// figures the cut lists show and what a rescue takes.

// The cut window's refusals, in their order: x, the quantity to cut, not above 0; an empty
// justification (focus on the memo); x above what was first ordered less what was cut already.
// None when the cut may go on.
std::optional<frame::Recusa> RecusaCorte(double x, const QString& justificativa, double quantidadeOriginal, double quantidadeCorte);

// The item's quantity after cutting x from q: q - x, 0 when that falls below 0.
double QuantidadeAposCorte(double quantidade, double x);

// A cut's figures in boxes and kilos, from a quantity in the item's unit ('P': kilos, else
// units) and the item's average box weight: an item sold by weight shows its kilos and its
// boxes rounded up (the kilos over the average, + 0.499, to the nearest; without an average a
// quantity above 0 counts 1 box); one sold by units shows its units and their weight (units
// times the average, to 3 places).
struct FigurasCorte {
    double qtde = 0;
    double peso = 0;
};
FigurasCorte Figuras(const QString& tipoUnidade, double quantidade, double pesoMedio);

// The value of a cut: kilos times the unit value for a product sold in "KG", else boxes times
// it, to cents.
double ValorCorte(const FigurasCorte& f, const QString& unidadeProduto, double valorUnitario);

// What a rescue takes from a pending cut, in the item's unit: the remainder (cut less what was
// rescued before) limited by the available stock in that unit (kilos for an item sold by
// weight, boxes otherwise); 0 without stock (either figure not above 0).
double QuantidadeResgate(const QString& tipoUnidade, double quantidadeCorte, double quantidadeResgatada,
                         double disponivelCaixa, double disponivelPeso);

} // namespace tulva::orders
