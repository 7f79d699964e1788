#pragma once

#include <QString>
#include <QVariant>

namespace tulva::entry_notes::xml_import {

// The order lookup of b_add_ordemClick: per open order of the issuer's supplier family for the
// company (items approved and not all received; the order sent, approved, not closed by hand),
// "Ordem Compra" (year "/" number) first, its pending value with the index factor of the entry
// date. Bound: :fornecedor (the issuer's CNPJ), :data_emissao (the entry date), :codigo_empresa.
extern const char* const kPesquisaOrdemCompra;

// An order given as year "/" number: the year from characters 1 to 4, the number from character
// 6 on, each 0 when it is no number.
struct AnoNumeroOrdem {
    double ano = 0, numero = 0;
};
AnoNumeroOrdem anoNumeroOrdem(const QString& ordem);

// A numeric value as the lines and the rows write it: a whole number without decimals ("2026"),
// any other number as its text; a text as it is.
QString textoNumero(const QVariant& valor);

} // namespace tulva::entry_notes::xml_import
