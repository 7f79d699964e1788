// The browser's comma list of chosen notes, read as numbers and bound as one array.
#include "layouts/base/SelecaoClausulaIn.h"

#include "platform/Connection.h"
#include "platform/Error.h"

#include <QRegularExpression>

namespace tulva::layouts {

QVariantList NumerosClausulaIn(const QString& lista)
{
    QVariantList numeros;
    if (lista.trimmed().isEmpty()) return numeros;
    // Eighteen digits always fit a signed 64-bit integer, so the toLongLong below cannot overflow.
    // The expression is built once and kept between calls.
    static const QRegularExpression chave(QStringLiteral("^[0-9]{1,18}$"));
    // The split keeps empty parts, so "12, 15" gives 12 and 15, but "12,,15" or a trailing comma
    // gives an empty element and the whole list is refused.
    for (const QString& elemento : lista.split(u',')) {
        const QString e = elemento.trimmed();
        if (!chave.match(e).hasMatch())
            throw platform::Error(
                QStringLiteral("A lista de notas selecionadas contém um valor que não é um número: \"%1\".").arg(e.left(30)));
        numeros << QVariant(e.toLongLong());
    }
    return numeros;
}

QString ArrayClausulaIn(const QString& lista) { return platform::arrayLiteral(NumerosClausulaIn(lista)); }

// Starts with AND, so it has to follow an existing condition; the statement that takes it must
// also bind :clausula_in, with the value from ArrayClausulaIn.
QString CondicaoClausulaIn(const char* colunaChave)
{
    return QStringLiteral(" AND %1 = ANY (CAST(:clausula_in AS numeric[]))").arg(QString::fromUtf8(colunaChave));
}

} // namespace tulva::layouts
