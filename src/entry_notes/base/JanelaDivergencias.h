#pragma once

#include <QVariant>

namespace tulva::entry_notes {

// What the detail window uses of the divergence list it keeps in its slot: the list read again
// for a note before the window shows it modally.
class JanelaDivergencias {
public:
    virtual ~JanelaDivergencias() = default;
    virtual void AbreDivergencias(const QVariant& sequencialNota) = 0;
};

} // namespace tulva::entry_notes
