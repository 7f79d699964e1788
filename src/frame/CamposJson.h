#pragma once

// Reading fields of the peers' JSON answers: one routine for every room that reads them.

#include <QString>

#include <nlohmann/json.hpp>

namespace tulva::frame {

// A member's value as text: a string as it stands, any other value (numbers, flags, null,
// objects) as JSON writes it.
QString TextoDoMembro(const nlohmann::ordered_json& valor);

// getCamposJsonString: the text of the first pair named nome (names trimmed, any case) anywhere in
// a JSON object, its pairs walked in order: an object's pairs are searched in it, an array's in its
// first element, which must be an object; the search ends at the first non-empty value. Characters
// outside ASCII read "?", as the peers' answers were always read. Empty when absent, when the text
// is no JSON object, or at an empty array or one whose first element is no object; never raises.
QString getCamposJsonString(const QString& json, const QString& nome);

} // namespace tulva::frame
