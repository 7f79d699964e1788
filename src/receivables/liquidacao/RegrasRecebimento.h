#pragma once

// The amounts a title is staged with for a settlement, from data to data: the financial
// parameters say which of its fine, interest, early discount and abatement go into which of the
// two additions and two discounts. Amounts are exact decimals (platform::Currency) kept at cents,
// halves to the even cent, so a percentage never lands on the wrong side of a half as a binary
// double does.

#include "platform/Currency.h"

#include <QDate>
#include <QVariant>

namespace tulva::receivables::liquidacao {

// TULVA_FIN.PARAMETROS' Rec_* flags of the local company (1: the part goes into that field).
struct ParametrosRecebimento {
    bool acrescimo1Multa = false, acrescimo1Mora = false;
    bool acrescimo2Multa = false, acrescimo2Mora = false;
    bool desconto1DescontoAte = false, desconto2DescontoAte = false;
    bool desconto1Abatimento = false, desconto2Abatimento = false;
};

// The open-title list's row as the staging reads it.
struct TituloRecebimento {
    platform::Currency valorAberto, valorAtualizado, valorMulta, valorMora;
    double diasAtraso = 0;
    QDate dataDesconto;          // null: no early discount
    platform::Currency desconto; // percent of the gross
    platform::Currency abatimento;
};

struct ValoresRecebimento {
    platform::Currency bruto, liquido, acrescimo1, acrescimo2, desconto1, desconto2;
    bool operator==(const ValoresRecebimento&) const = default;
};

// Gross the open value, net the updated value (not recomputed from the parts: the per-title
// dialog balances them). An overdue title's fine and interest go into the additions their flags
// name (both flags of a part: counted in both); the early discount, while the base date is not
// past the discount date, and the abatement, whatever the dates, into the discounts their flags
// name. The early discount is the gross times its percentage rounded once to cents (10 % of 5,75
// is 0,58). A full return stages every amount at 0.
ValoresRecebimento ValoresStaging(const TituloRecebimento& titulo, const ParametrosRecebimento& parametros,
                                  const QDate& dataBase, bool devolucaoIntegral);

// The per-title balance (Atualiza_Valor): typing the gross, the net becomes gross + additions -
// discounts; typing the net, the gross becomes net - additions + discounts. At cents.
void AtualizaValor(ValoresRecebimento& valores, bool pelaBruto);

} // namespace tulva::receivables::liquidacao
