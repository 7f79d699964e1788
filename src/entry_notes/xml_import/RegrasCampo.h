#pragma once

#include <functional>

namespace tulva::platform {
class Field;
}

namespace tulva::entry_notes::xml_import {

// The rules of one field of the item dataset, run in this order by every assignment, whoever
// assigns (the user in the grid, a lookup, the mapping, the purchase orders):
//   1. the grid column's editor validation, then 2. the field's validation: either may refuse by
//      throwing, and a refused value leaves the field with its old value;
//   3. the store;
//   4. the change handler, which may fill other fields and post the row; its error reaches the
//      assigner with the value already stored.
// An empty rule does nothing.
struct RegrasCampo {
    std::function<void(platform::Field&)> validacaoEditor;
    std::function<void(platform::Field&)> validacao;
    std::function<void(platform::Field&)> aoAlterar;
};

// Binds the rules to the field (its onValidate and onChange), replacing what was bound before.
void ligaRegras(platform::Field& campo, RegrasCampo regras);

} // namespace tulva::entry_notes::xml_import
