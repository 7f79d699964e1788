// The title's amounts in the value's display format.
#include "payables/titles/FormatoValor.h"

#include "platform/Dataset.h"
#include "platform/Field.h"

namespace tulva::payables::titles {

void FormatoDoValor(platform::Dataset& t, const QStringList& campos)
{
    const platform::Field* valor = t.findField(QStringLiteral("VALOR"));
    if (!valor) return;
    const QString formato = valor->displayFormat;
    for (const QString& campo : campos)
        if (platform::Field* f = t.findField(campo)) f->displayFormat = formato;
}

} // namespace tulva::payables::titles
