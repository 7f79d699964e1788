#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace tulva::frame {

// The colour a name stored in the database stands for ("clWindowText", "clRed", "clNavy" ...), the
// names the system's tables use for captions and labels; matched without regard to case. A name
// outside the table has no colour, and the caller keeps its own.
std::optional<QColor> CorPorNome(const QString& nome);

} // namespace tulva::frame
