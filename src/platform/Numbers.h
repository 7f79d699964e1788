#pragma once

#include <QStringView>

#include <optional>

namespace tulva::platform {

// A number typed or stored as text: digits with an optional sign and one decimal separator,
// comma (the library's format) or point; surrounding blanks are ignored. nullopt otherwise.
std::optional<double> parseDecimal(QStringView text);

} // namespace tulva::platform
