#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QString>

#include <optional>

namespace tulva::entry_notes::items {

// Operation "A" credits in 48 instalments; "T" in the count the user chooses (1 to 48).
inline constexpr int ParcelasCiapAtivo = 48;

// One instalment of the credit: the credit over the count at three places, halves away from zero
// (the instalment edit holds 3 decimals); 0 without a count.
platform::Currency ValorParcelaCiap(platform::Currency credito, int numeroParcelas);

// The instalment's year and month: the note's entry date plus NUMERO_PARCELA - 1 months.
QDate MesParcelaCiap(const QDate& dataEntrada, int numeroParcela);

// What `validaSomaParcelaCIAPBem` looks at; the sum and the credit come rounded to 4 places by the
// database's ROUND on numeric.
struct ConferenciaCiap {
    bool controlePatrimonial = false;        // `controle_patrimonial` is 1
    QString operacao;                        // "A", "T" or "R"
    bool validaBase = true;                  // `validaBaseCiap`
    bool gerarCiap = false;                  // GERAR_CIAP_BEM is 1
    int linhas = 0;                          // the instalment rows of the item
    std::optional<int> numeroParcelas;       // NUMERO_PARCELA_CIAP_BEM
    platform::Currency somaRedonda;          // ROUND(sum of VALOR, 4)
    platform::Currency creditoRedondo;       // ROUND(VALOR_BASE_CIAP_BEM, 4)
    platform::Currency soma, credito;        // for the message, shown "#,##0.00"
};

// Whether the instalments need the check at all (asset control and operation "A" or "T").
bool CiapConferivel(bool controlePatrimonial, const QString& operacao);

// nullopt: the instalments agree; else the information message.
std::optional<QString> ConfereParcelasCiap(const ConferenciaCiap& c);

// The credit's exit: the count a credit gets (48 when none, kept otherwise; none for a credit of 0).
std::optional<int> ParcelasAposCredito(platform::Currency credito, std::optional<int> numeroParcelas);

} // namespace tulva::entry_notes::items
