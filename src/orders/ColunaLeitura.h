#pragma once

#include "platform/DBGrid.h"

#include <QString>

namespace tulva::orders {

// A grid column the user reads and never edits: field, title and width. The caller sets what
// else the column needs (footer sum, visibility, colour, format) on the result.
inline platform::GridColumn ColunaLeitura(const char* campo, const QString& titulo, int largura)
{
    platform::GridColumn c;
    c.fieldName = QString::fromLatin1(campo);
    c.title = titulo;
    c.width = largura;
    c.readOnly = true;
    return c;
}

inline platform::GridColumn ColunaLeitura(const char* campo, const char* titulo, int largura)
{
    return ColunaLeitura(campo, QString::fromUtf8(titulo), largura);
}

} // namespace tulva::orders
