#pragma once

#include <QString>

namespace tulva::invoicing {

// Zelmatra's duplicata rows, the statement of the browser's Q_Impressao_Duplicata_Zelmatra: the
// titles of the notes of key 1, any collection species, with the duplicata row's columns and
// valor_duplicata (the title's value), valor_nota_saida (the note's total), mora_diaria,
// tipo_pessoa, endereco_cobranca (the billing street and number, else the street and number),
// praca_pagamento, uf_cobranca and cep_cobranca (the billing city, UF and CEP, empty without
// them) and valor_indexado: the title's value times its index's value on the note's issue date
// (tulva_fin.valor_indice, 0 without a quote; a title whose index has no row keeps its value).
QString SqlDuplicataZelmatra();

// The notes of key 0 without titles, a row per instalment of the order's payment condition, with
// the same columns: the note's total for valor_duplicata, valor_nota_saida and valor_indexado, the
// customer's billing data, no daily interest. Ordered by note and due date.
QString SqlDuplicataZelmatraSemTitulo();

} // namespace tulva::invoicing
