#pragma once

// The card history window's rows as the user reads them: operation, status, value and motive.

#include "platform/Field.h"
#include "platform/Query.h"

#include <QStringList>

namespace tulva::test {

inline QStringList LinhasHistoricoCartao(platform::Query& q)
{
    QStringList linhas;
    for (q.first(); !q.eof(); q.next())
        linhas << QStringLiteral("%1|%2|%3|%4").arg(q.field(QStringLiteral("OPERACAO")).asString(), q.field(QStringLiteral("STATUS")).asString(),
                                                    q.field(QStringLiteral("VALOR")).displayText(), q.field(QStringLiteral("MOTIVO")).asString());
    return linhas;
}

} // namespace tulva::test
