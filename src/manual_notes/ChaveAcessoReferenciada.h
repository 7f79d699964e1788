#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::manual_notes {

// What the referenced-documents grid shows of a key of a document issued by another party: the
// model (positions 21-22), the series (23-25) and the number (26-34, as a number; Null when it
// holds other characters), as the NF-e access-key layout places them; all empty unless the key has
// 44 characters.
struct PartesChave {
    QString modelo, serie;
    QVariant numero;
};
PartesChave PartesChaveAcesso(const QString& chave);

// Why a typed key cannot be referenced: blank after trimming, or not of 44 characters. Its
// characters are not checked: a 44-character key with letters is stored as typed.
std::optional<QString> RecusaChaveTerceiro(const QString& chave);

} // namespace tulva::manual_notes
