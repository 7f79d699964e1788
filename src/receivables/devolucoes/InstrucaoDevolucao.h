#pragma once

#include "receivables/devolucoes/ContextoDevolucao.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::receivables::devolucoes {

// What the instructions window proposes for a goods return, apart from the window: the
// instruction by the return's type, extent and the species' collection, and the amount of a
// complement. Functions from data to data.

// Rounds half up on the third decimal: 10.345 gives 10.35, 10.344 gives 10.34 (the cents are
// taken with a ten-thousandth more, so that a value stored just under its cents keeps them).
double Truncar(double v);

// The return instructions of the company (TULVA_FIN.PARAMETROS).
struct ParametrosInstrucao {
    QVariant CODIGO_INSTRUCAO_PARCIAL;
    QVariant CODIGO_INSTRUCAO_INTEGRAL;
    QVariant INSTRUCAO_PARCIAL_DEPOSITO;
    QVariant INSTRUCAO_INTEGRAL_DEPOSITO;
    QVariant CLASSIFICACAO_SEM_ENVIO;
    QVariant CLASSIFICACAO_COM_ENVIO;
    QVariant DEVOLUCAO_OUTRA_VENDA_C_ENVIO;
    QVariant DEVOLUCAO_OUTRA_VENDA_S_ENVIO;
};

// The instruction a return presets once its species is known (eletronica: the species'
// COBRANCA_ELETRONICA is 1): a classification (type 0 with weight shrink, or type 6), else the
// partial or integral instruction of types 0 and 1, then, for type 8, the other-sale return.
// Nothing when no row of that table applies (the field keeps what it holds); a Null code when
// the company left the row's parameter empty.
std::optional<QVariant> InstrucaoDaDevolucao(const ContextoDevolucao& c, bool eletronica, const ParametrosInstrucao& p);

// The current title's values the amount proposal reads.
struct TituloProposto {
    double valor = 0;       // "Valor"
    double abatimento = 0;  // ABATIMENTO
    double valorAberto = 0; // VALOR_ABERTO
};

// The complement proposed for an amount: with the decimal comma and no thousands separator, in
// the general form (no trailing zeros) unless two decimals are said. Composition "O": the
// over-price discount rounded by Truncar; else, without a grouped order, the integral, bonus and
// classification returns propose the discount 2 with the ICMS ST (with two decimals) when the
// title's open value covers it, the open value otherwise, and the others the items' total; a
// grouped order proposes the discount, or what is left of the title when it covers less.
QString PropostaComplemento(const ContextoDevolucao& c, const TituloProposto& t);

} // namespace tulva::receivables::devolucoes
