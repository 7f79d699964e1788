#pragma once

// What the typed accessors share: the platform catalogue's type of a contract, and the check that
// a value handed to an accessor is of that contract (by namespace and wire name, whichever
// catalogue read it: two contracts may differ only by namespace).

#include "platform/Error.h"
#include "soap/Value.h"
#include "tms_client/Catalogo.h"

namespace tulva::tms::detail {

// The contract of the platform's catalogue; one it does not declare raises platform::Error.
inline const soap::Type& TipoDe(const char16_t* chave, const char16_t* nome)
{
    const soap::Type* t = Catalogo().typeIn(chave, nome);
    if (!t) throw platform::Error(QStringLiteral("O catálogo da plataforma não declara %1 (%2).").arg(nome, chave));
    return *t;
}

// The value itself when it is of the contract; another raises platform::Error naming both.
template <typename V>
V* Confere(V* valor, const char16_t* chave, const char16_t* nome)
{
    if (!valor) return valor;
    const soap::Type& t = valor->type();
    if (t.kind != soap::Kind::Contract || t.name != nome || t.ns != Catalogo().namespaceOf(chave))
        throw platform::Error(QStringLiteral("%1 (%2) não é o contrato %3 (%4).").arg(t.name, t.ns, nome, chave));
    return valor;
}

} // namespace tulva::tms::detail
