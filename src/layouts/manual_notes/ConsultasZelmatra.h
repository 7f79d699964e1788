#pragma once

#include <QString>

namespace tulva::platform {
class Query;
}
namespace tulva::layouts {
class InscricaoFormatada;
}

namespace tulva::layouts::manual_notes {

class NotaAvulsa;

// The queries Zelmatra's three manual-note forms share, tagged /*PRG #6418*/.

// The header query: one row per selected manual note (key 0, ORIGEM 'M') with a category, no
// order. The customer's entity (outer: a customer without one still prints; a foreign one
// without document, registration, phone, UF or CEP), or for a note with a rural property
// (TULVA_AGR.PROPRIEDADE_RURAL) its name and address ("NOME-ENDERECO"; its address alone without
// `nomeDaPropriedade`), the city and UF of its
// postal code, its CEP and registration; CGC_CLIENTE by the CALCULO_FATURAMENTO switch; the
// carrier ("O PROPRIO" without one), the category, the note's nature of operation and tax
// functions (VALOR_TOTAL_IPI the function's, or the note's VALOR_IPI when it gives 0) and
// VALOR_ISS, the items' VALOR_TOTAL x ALIQUOTA_ISSQN_NFE / 100.
QString NotasZelmatra(bool nomeDaPropriedade = true);

// The items of a note (:SEQ_NOTA) with their product's OBSERVACAO, their material's
// UTILIZA_LOTE_VALIDADE ("S" or "N", TULVA_MAT.V_MATERIAL), TIPO and NOME_LINHA: in their order,
// or by TIPO first (goods "P" before services "S").
extern const char* const Q_Itens_Zelmatra;
extern const char* const Q_Itens_Zelmatra_PorTipo;

// Every title of the note (:SEQUENCIAL_NOTA_SAIDA) by due date, then number.
extern const char* const Q_Titulos_Zelmatra;

// The customer's registration formatted for its kind and UF, among the note's texts
// (INSCRICAO_ESTADUAL_CLIENTE), as every Zelmatra form prints it.
void InscricaoZelmatra(NotaAvulsa& n, InscricaoFormatada& inscricao);

// Opens the note's items (`itens` holds one of the items queries) and tells the lot flag: an item
// with an observation whose material is kept by lot and validity.
bool AbreItensZelmatra(const NotaAvulsa& n, platform::Query& itens);

} // namespace tulva::layouts::manual_notes
