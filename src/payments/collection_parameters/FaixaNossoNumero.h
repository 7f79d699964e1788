#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace tulva::platform {
class Dataset;
}

namespace tulva::payments {

// What the start-of-range rule does through its window: save the row (the detail window's
// save: post in a transaction with the list window's checks and the propagation; throws when
// refused), show a number in the "Número Boleto" label, and refresh that label from the account.
struct AcoesFaixa {
    std::function<void()> grava;
    std::function<void(const QString&)> mostraNumero;
    std::function<void()> atualizaNumeroBoleto;
};

// Leaving "Início Faixa" of a collection account (linha: the account row, NOSSO_NUMERO_INI and
// NUMERO_BOLETO; texto: the edit's text; faixaInicial: the text when the edit was entered or last
// accepted; numeroConta: the account's current NUMERO_BOLETO as last read). Moves the row's
// boleto counter to one below the new start (0 for a start of 1 or less):
// - without a counter, at once and saved, also for a new row;
// - with one, after the question "O Início da Faixa dos Boletos foi alterado. Deseja atualizar o
//   Número Boleto?": Yes moves it and saves (a new row is saved later, with the window); a save
//   refused here gives the row back its range start and counter as read and passes the error on.
//   No keeps the counter: a start above the account's number is refused with an error and the
//   start as read, else the row is saved and the exit stops silently (which stops a save or
//   close that ran it).
// A text equal to faixaInicial changes nothing. faixaInicial takes texto once a change is taken.
void SaiInicioFaixa(platform::Dataset& linha, const QString& texto, QString& faixaInicial, const QVariant& numeroConta,
                    const AcoesFaixa& acoes);

} // namespace tulva::payments
