#pragma once

#include <QString>
#include <QVariant>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes {

// The transaction-scoped advisory lock of a company's access key, taken by every save that may
// store a note under that key (the console's store of an imported note, the XML import's save):
// held until the unit ends, so a second save of the same document waits and then finds the first
// one's note. The lock is a statement of its own, so the lookup that follows it reads with a
// snapshot taken after the other unit ended.
void TravaChaveAcesso(platform::Connection& banco, const QVariant& empresa, const QString& chave);

} // namespace tulva::entry_notes
