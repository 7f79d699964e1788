#pragma once

// What the release windows read from the database for their rules, in one place: the session
// user's ranges and out-of-range permission, whether a payment condition is admissible for a
// customer and a price table, and the table price of a product. The list, its detail window and
// the release sheet all read them here.

#include "orders/prices/RegrasLiberacaoPreco.h"

#include <QVariant>

#include <optional>
#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::orders::prices {

// The session user's ranges (FAIXA_LIBERACAO_PRECO through FAIXA_LIBERACAO_PRECO_USER, the user
// compared trimmed), by PERCENTUAL_MINIMO ascending.
std::vector<FaixaLiberacao> FaixasUsuario(platform::Connection& banco);
// PERMITE_PREC_FORA_FX_LIBERACAO of the session user, read now: any value but 0 (or none) permits.
bool PermiteForaFaixa(platform::Connection& banco);
// The permission as the walks ask it: read afresh each time.
PermissaoForaFaixa PermissaoForaFaixaDe(platform::Connection& banco);

// A payment condition is admissible for customer C and price table T when it is one of the
// conditions of C's customer situation and valid for T's number by the order header's rule
// (tulva_ven.condicao_valida_tabela). Null or 0 is never admissible.
bool CondicaoAdmissivel(platform::Connection& banco, const QVariant& cliente, const QVariant& tabela,
                        const QVariant& condicao);
// The same rule as a statement's condition over a payment condition aliased cp, with the
// parameters :codigo_cliente and :sequencial_tabela_preco, for the condition lookups.
extern const char* const kCondicaoAdmissivelSql;

// The table price of product R in table T under condition P for quantity U (price, cost,
// sale-allowed flag); none when the table has no row for the product.
std::optional<PrecoTabela> PrecoTabelaProduto(platform::Connection& banco, const QVariant& tabela,
                                              const QVariant& produto, const QVariant& condicao, double quantidade);

} // namespace tulva::orders::prices
