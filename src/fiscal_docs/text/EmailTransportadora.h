#pragma once

#include "platform/Connection.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace tulva::fiscal_docs::text {

// Tells each romaneio's carrier which notes it takes: for the romaneios of the authorised notes of
// the selection (whole romaneios, selected or not), one notification per carrier address and per
// ten notes, from the carrier's template. `selecionadas` are (id_nota_fiscal, situacao); the last
// one's company and id go into every notification. Failures are log lines, never raised; the
// lines are appended to `log`.
void EnviarEmailTransportadora(platform::Connection& banco, const QList<QPair<qint64, QString>>& selecionadas,
                               QStringList& log);

} // namespace tulva::fiscal_docs::text
