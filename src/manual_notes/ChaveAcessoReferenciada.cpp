// The access keys a manual note references.
#include "manual_notes/ChaveAcessoReferenciada.h"

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

PartesChave PartesChaveAcesso(const QString& chave)
{
    PartesChave p;
    // The length is tested before any cut, so a short key cannot yield partial pieces.
    if (chave.size() != 44) return p;
    // mid counts from zero, so position 21 is index 20.
    p.modelo = chave.mid(20, 2);
    p.serie = chave.mid(22, 3);
    bool ok = false;
    const qlonglong numero = chave.mid(25, 9).toLongLong(&ok);
    // Leading zeros disappear: "000001234" becomes 1234.
    if (ok) p.numero = numero;
    return p;
}

std::optional<QString> RecusaChaveTerceiro(const QString& chave)
{
    if (chave.trimmed().isEmpty()) return u"Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados"_s;
    // The untrimmed text is measured: 44 digits plus a trailing space are 45 characters and are
    // refused.
    if (chave.size() != 44) return u"Chave de Acesso deve possuir 44 dígitos"_s;
    return std::nullopt;
}

} // namespace tulva::manual_notes
