#pragma once

#include "platform/Currency.h"

#include <QString>
#include <QVariant>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::items {

using platform::Currency;

// The exact quotient numerador / denominador of amounts in Currency's units (ten-thousandths)
// rounded once to casas places by frame::ArredondaDecimais, halves to the even neighbour. The
// quotient is first cut to four places with the last place made odd when something was cut, so
// that a cut value never lands on the half: 0.12505 rounds up, 0.125 to the even 0.12.
Currency ArredondaQuociente(unsigned casas, __int128 numerador, __int128 denominador);

// What CalculaImpostoItemEntrada takes of the item and its note. Every amount is exact; the
// rates are percentages.
struct EntradaImpostoItem {
    Currency aliquota, reducao, base; // ICMS, REDUCAO_ICMS, BASE_CALCULO_ICMS (Null as 0)
    Currency valorIcms;               // VALOR_ICMS_NFE, kept when the value is not computed
    Currency descontoNota;            // the note's discount taken into the shares (Null as 0)
    Currency valorMercadoria;         // VALOR_MERCADORIA
    Currency totalNota;               // the note's TOTAL_PRODUTOS + VALOR_SERVICO
    Currency despesasNota;            // the note's DESPESAS_ACESSORIAS
    Currency frete;                   // VALOR_FRETE
    Currency ipiNaBase;               // VALOR_IPI when it enters the ICMS base, else 0
    int tipoTributacao = 0;           // the ICMS situation's tax type (1 = taxed)
    bool rateiaResiduo = false;       // the rounding residue goes to the note's largest item
    bool atualizaBase = false;        // rebuild the base even when it holds a value
    bool calculaValor = false;        // compute VALOR_ICMS_NFE
    bool naoConsideraDesconto = false; // NAO_CONSIDERA_DESCONTO: the discount share stays out of the base
    bool especial090 = false;         // "090" of a transfer or special-regime category: the rate is kept
    Currency icmsDiferido;            // ICMS_DIFERIDO, percent
    // Country 5860: the tax is included in the price, and the national currency (the note's
    // CODIGO_INDICE equal to the setting moeda_nacional) counts whole units.
    bool pais5860 = false;
    bool moedaNacional = false;
};

// What the one query of the note's other items gives.
struct OutrosItensNota {
    int quantidade = 0;          // the note's items other than this one
    Currency descontos;          // their DESCONTO_NOTA summed
    Currency despesas;           // their DESPESAS_ACESSORIAS summed
    Currency maiorValorTotal;    // the largest of their VALOR_TOTAL
};

// What the item takes back.
struct ImpostoItem {
    Currency aliquota, reducao, base, valorIcms;
    Currency descontoRateado;    // DESCONTO_NOTA
    Currency despesaRateada;     // DESPESAS_ACESSORIAS
};

// The item's ICMS and its shares of the note's discount and expenses. The shares are the note's
// amounts times the item's part of the products total, to the cent (halves to the even cent); with
// rateiaResiduo, what the note's other items and this share leave of the note's amount goes to
// this item when its VALOR_TOTAL (valorTotalItem) is the note's largest, so that the shares add up
// to the note. A note whose products total is 0 shares nothing (the division used to give no number).
//
// The base is goods + IPI in the base + expense share + freight - discount share (the discount
// share left out with naoConsideraDesconto). An untaxed situation (tax type other than 1) loses
// its rate and reduction, its base is rebuilt when empty or asked for, and its value is 0; "090"
// of a transfer or special regime keeps the typed rate and base and computes the value, less the
// deferred part. A taxed one rebuilds its base less the reduction when empty or asked for and the
// goods have a value; its value is the rate on the base, less the deferred part; in the country
// 5860 the value is taken out of the base (tax included), in whole units for the national currency.
ImpostoItem CalculaImpostoItemEntrada(const EntradaImpostoItem& e, const OutrosItensNota& outros,
                                      Currency valorTotalItem);

// The one query of the note's other items, on the caller's connection and inside its unit (the
// rows it reads are the ones the caller's transaction sees).
OutrosItensNota LeOutrosItensNota(platform::Connection& banco, const QVariant& sequencialNota,
                                  const QVariant& sequencialItem);

// The deferral edit's state: enabled on a white background for a deferral situation; otherwise
// disabled in the menu colour with ICMS_DIFERIDO set to 0.
struct EstadoDiferimento {
    bool habilitado = false;
    bool zeraDiferido = true;
};
EstadoDiferimento HabilitaDiferimento(int diferimento);
// DIFERIMENTO of the ICMS situation (the flag -1 of the callers that do not hold it); 0 when the
// situation is not found.
int LeDiferimento(platform::Connection& banco, const QString& codigoSituacao);

} // namespace tulva::entry_notes::items
