#pragma once

#include "frame/ContaContabil.h"

#include <QVariant>

#include <optional>

namespace tulva::entry_notes {

// The note's cost object by its ledger account: fixed to the account's single object when the
// account takes cost centres and holds exactly one; free with cost centres otherwise; cleared and
// locked without them (or without an account).
enum class RegraObjetoCusto { Unico, Livre, Limpo };
RegraObjetoCusto ObjetoCustoDaConta(int possuiCentroCusto, int possuiObjetoCusto);

// What a window booking a note (the detail's header, a cost line) does with its cost object once
// the account is read: whether it writes the object (and its description) and with what, and
// whether the object's box and button open (`editavel`; none: left as they are). A free object
// stays as the user typed it and opens only while the note may change (not closed).
struct ObjetoCustoDecidido {
    RegraObjetoCusto regra = RegraObjetoCusto::Limpo;
    bool escreve = false;
    QVariant objeto;
    QVariant descricao;
    std::optional<bool> editavel;
};
ObjetoCustoDecidido DecideObjetoCusto(const frame::ContaContabil& conta, bool notaAlteravel);

} // namespace tulva::entry_notes
