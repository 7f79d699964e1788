#pragma once

#include "platform/Field.h"

#include <QString>

namespace tulva::test {

// A field's value as the tables of the query tests write it: numbers in their shortest form,
// dates as yyyy-MM-dd, texts as they are, Null as "null".
inline QString Texto(const platform::Field& campo)
{
    if (campo.isNull()) return QStringLiteral("null");
    switch (campo.type()) {
    case platform::FieldType::Integer: case platform::FieldType::LargeInt: case platform::FieldType::Float:
    case platform::FieldType::Numeric: case platform::FieldType::Currency:
        return QString::number(campo.asFloat(), 'g', 15);
    case platform::FieldType::Date: case platform::FieldType::DateTime:
        return campo.asDate().toString(Qt::ISODate);
    default:
        return campo.asString();
    }
}

} // namespace tulva::test
