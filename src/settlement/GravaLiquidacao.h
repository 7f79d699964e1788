#pragma once

// The settlement rule applied to a set of titles, set-based: after a road has written or removed
// receipts, their titles are read once, the rule (DecideLiquidacao) decides each, and the
// titles' VALOR_RECEBIDO, DATA_BAIXA, CODIGO_TIPO_BAIXA and USUARIO_BAIXA are written in one
// statement. It runs in the caller's transaction, the unit of the receipts it follows, and never
// starts or ends it.

#include "settlement/Liquidacao.h"

#include <QHash>
#include <QList>

namespace tulva::platform {
class Connection;
} // namespace tulva::platform

namespace tulva::settlement {

// The titles with their receipts as the database holds them (one statement, whatever the
// number of titles): the receipts of tulva_fin.v_recebido_titulo_receber in the order they were
// made (their day, their key, an abatement after its receipt), and the origin items of
// conversions on the conversion's date. A key of no title is absent from the answer.
QHash<double, TituloLiquidacao> LeTitulosLiquidacao(platform::Connection& banco, const QList<double>& titulos);

// Reads, decides and writes the titles given (keys repeated or of no title are passed over; a
// title whose settlement stays as stored is not rewritten); returns what each title became.
QHash<double, Liquidacao> GravaLiquidacao(platform::Connection& banco, const QList<double>& titulos);

} // namespace tulva::settlement
