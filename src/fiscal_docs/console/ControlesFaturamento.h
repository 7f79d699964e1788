#pragma once

// The billing-date control the console runs before send, resolve and cancel, and the retained
// ICMS-ST control that undoing a note's invoicing gives back.

#include "platform/Connection.h"

#include <QDate>
#include <QString>

#include <optional>

namespace tulva::fiscal_docs::console {

// The error for a note leaving on `saida` under the billing date `faturamento` whose control row
// has `situacao` (none: no row), or none when the note belongs to that open date.
std::optional<QString> DecisaoDataFaturamento(const std::optional<QString>& situacao, const QDate& saida,
                                              const QDate& faturamento);

// Reads the billing date's situation for the company and raises platform::Error with the
// decision's text when there is one.
void validarDataFaturamento(platform::Connection& banco, const QDate& faturamento, const QDate& saida, double empresa);

// Gives back to the control the units the outgoing note had consumed: for each entry item the
// note used (when its first control row has an entry note), the first control row of the other
// outgoing notes on that item gets the item's quantity less their units used, when that is above
// 0. In one statement, inside the caller's transaction (a savepoint of its own).
void recalcularIcmsStRetido(platform::Connection& banco, double notaSaida);
// Deletes the outgoing note's control rows.
void excluirControleIcmsSt(platform::Connection& banco, double notaSaida);

} // namespace tulva::fiscal_docs::console
