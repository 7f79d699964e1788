#pragma once

#include "platform/Currency.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::items {

// What the item's depreciation base is recomputed from: the asset control, the base stored, whether
// each before/after pair (unit price, purchase quantity, CIAP credit, unit cost) holds equal values,
// and the unit cost and the unit CIAP credit.
struct EntradaBaseDepreciacao {
    bool controlePatrimonial = false;
    QVariant baseAtual;       // VALOR_BASE_DEPRECIACAO_BEM
    bool paresIguais = false; // every pair unchanged
    platform::Currency valorUnitario; // VALOR_UNITARIO, the unit cost
    platform::Currency valorBaseCiap; // VALOR_BASE_CIAP_BEM
};
// The new depreciation base, or nullopt when it stays: nothing without asset control; a base set
// (not Null, not 0) with every pair unchanged is kept; otherwise the unit cost less the unit CIAP
// credit.
std::optional<platform::Currency> BaseDepreciacaoBem(const EntradaBaseDepreciacao& e);

// The useful life in years of an annual depreciation rate in percent (100 / rate); 0 for a rate of 0.
double VidaUtilBem(double taxa);

// What the category's exit does to the depreciation page: shown only for a category that
// calculates depreciation; a rate other than 0 is written with its useful life and both edits are
// locked, a rate of 0 leaves them as typed and open.
struct DepreciacaoCategoria {
    bool abaVisivel = false;
    bool travada = false;
    std::optional<double> taxa, vidaUtil; // nullopt: left as they are
};
DepreciacaoCategoria DepreciacaoDaCategoria(const QVariant& calcularDepreciacao, const QVariant& taxaCategoria);

// Whether the assets of a new item are made (GerarBem): asset control of operation "A" or "T",
// and a description, category, brand or model typed, or "Gerar CIAP" checked.
bool GeraBensDoItem(int controlePatrimonial, const QString& operacao, bool algumDadoBem, bool gerarCiap);

// The next free asset code over every company's assets: the largest all-digit code plus 1, 1 when
// there is none. Read by the caller once it holds kTravaNumeracaoBem.
inline constexpr const char* kSqlProximoCodigoBem =
    "SELECT /*PRG #1757*/ COALESCE(max(CAST(codigo_bem AS numeric)) FILTER (WHERE codigo_bem ~ '^[0-9]+$'), 0) + 1 AS proximo "
    "FROM tulva_fis.bem";
// The transaction-scoped advisory lock on the asset numbering: the sessions that take a code from
// it one after the other, each until its unit ends.
inline constexpr const char* kSqlTravaNumeracaoBem = "SELECT pg_advisory_xact_lock(hashtext('tulva_fis.bem.codigo_bem'))";

// A new item's assets made on the caller's connection, in the caller's unit (GerarBem's steps 3 to
// 6): the numbering's lock taken, the item's unit rows built and then removed with the assets they
// made; an initial code held by an asset of another item (or of none, in any company) replaced by
// the next free code, from which the package makes one asset per stock unit. The code the item
// keeps: the typed one when it is free (the stored item then makes its assets from its columns).
// `item` holds the row's columns by their upper-case names.
QString GeraBensDoItemNaUnidade(platform::Connection& banco, const QVariantMap& item, const QString& codigoDigitado);

// The location quantities' footer check: their sum above 0 and above the item's purchase quantity.
bool LocalizacaoExcedeCompra(double somaQuantidades, double quantidadeCompra);
inline constexpr const char* kTextoLocalizacaoExcede =
    "A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ";
inline constexpr const char* kTextoCodigoBemExiste = "O Código do Bem informado já existe! Por favor verifique";

} // namespace tulva::entry_notes::items
