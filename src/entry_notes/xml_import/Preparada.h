#pragma once

#include "platform/Connection.h"

#include <QString>

#include <memory>

namespace tulva::entry_notes::xml_import {

// The statement held in st, prepared on its first use: a handler that runs on every cell or row
// parses its SQL once for the form's life.
inline platform::Statement& preparada(platform::Connection& banco, std::unique_ptr<platform::Statement>& st,
                                      const QString& sql)
{
    if (!st) st = banco.prepare(sql);
    return *st;
}

} // namespace tulva::entry_notes::xml_import
