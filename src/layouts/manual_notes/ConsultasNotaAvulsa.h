#pragma once

#include <QString>

namespace tulva::layouts::manual_notes {

// The queries the manual-note layouts share, written for PostgreSQL. Each layout prepares them
// once a run (platform::Query, bound per note).

// The header query: one row per selected manual note (key 0 of TULVA.CLAUSULA_IN, ORIGEM 'M'),
// no order (the notes come as the database returns them). A note is listed only when its customer
// has an entity and the note a category. Its variants:
//   empresa: the issuing company joined (RAZAO_SOCIAL_EMPRESA, SIF; a note of a company without a
//            row is not listed), else those two columns Null;
//   nomeComCodigo: NOME_CLIENTE is the entity's code, " - " and its name, else the name alone.
//   descricaoDaPropriedade: ENDERECO_CLIENTE is the rural property's description when the note
//            has a property with one, else the entity's address and number; BAIRRO_CLIENTE the
//            property's when it has one, else the entity's (otherwise: the property's address and
//            no district for a note with a property, the entity's without).
// The columns: the note's (number, dates, values, weights, volumes, observations, SITUACAO,
// CODIGO_EMPRESA, the freight's ICMS rate ALIQUOTA_FRETE, ID_PROPRIEDADE_RURAL), TIPO_FRETE "1" for CIF and "2" otherwise, the customer's (from the entity, or
// the rural property's address, city, UF, CEP and producer registration; "EX" empties the tax
// number, registration, phone, UF and CEP), the carrier's ("O PROPRIO" without one; its entity's
// type as TIPO_PESSOA_TRANSP), the category (and its VENDA_ORGAO_PUBLICO),
// the nature of operation and the tax functions of the note (CODIGO_NATUREZA_OPERACAO,
// DESCRICAO_NATUREZA_OPERACAO, ALIQUOTA_ICMS, BASE_ICMS, IMPOSTO_ICMS, BASE_ICMS_SUBSTITUICAO,
// VALOR_ICMS_SUBSTITUICAO and IMPOSTO_ICMS_SUBSTITUICAO, VALOR_TOTAL_IPI: the function's, or the
// note's VALOR_IPI when it gives 0).
struct VarianteCabecalho {
    bool empresa = true;
    bool nomeComCodigo = true;
    bool descricaoDaPropriedade = false;
};
QString TextoCabecalho(VarianteCabecalho variante);

// The items of a note (:SEQ_NOTA), in their order: CODIGO_PRODUTO, DESCRICAO, QUANTIDADE and
// VALOR_UNITARIO (0 for a unit '0'), PESO, VALOR_TOTAL, the rates INSS, IRRF, IPI, ICMS, IPI_VALOR,
// CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA. The extended form adds the product's
// classification (CODIGO_CLASSIFICACAO, CLASSIFICACAO_FISCAL) and takes the product's weight unit
// as the unit when it has one; the classified form adds the classification and keeps the item's
// own unit.
extern const char* const Q_Itens_Basico;
extern const char* const Q_Itens_Estendido;
extern const char* const Q_Itens_Classificados;

// The note's titles (:SEQUENCIAL_NOTA_SAIDA) by due date: DATA_VENCIMENTO (DATA_VENCIMENTO_ORIGINAL
// under impressao_vencimento_fat 'O'), VALOR, NUMERO_TITULO; a title without a species is not listed.
extern const char* const Q_Parcelas;

// The distinct, non-blank observations of the ICMS groups of the note's products
// (:sequencial_nota) for its category, the region of the customer's UF and the item's tax
// situation (SITUACAO_ICMS against the group line's CODIGO_SITUACAO_TRIBUTARIA): OBSERVACAO.
// A condition, when given, narrows them further (on the group line ig or the customer cl).
QString ObservacoesGrupoIcms(const QString& condicao = {});

// The ICMS lines of the note (:SEQUENCIAL_NOTA_SAIDA; type 1, treatment 1), distinct:
// CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO and the observation's first
// 20 characters as OBSERVACAO.
extern const char* const Q_Tributacao;

// The same lines with the nature of operation cut to its whole part (5353.1 prints and merges as
// 5353): DISTINCT TRUNC(CODIGO_NATUREZA_OPERACAO) as CODIGO_NATUREZA_OPERACAO.
extern const char* const Q_TributacaoNaturezaInteira;

// The distinct classifications of the note's items (:SEQ_NOTA): CODIGO_CLASSIFICACAO and
// CLASSIFICACAO_FISCAL (the NCM), an item without product an empty pair.
extern const char* const Q_Classificacoes;

} // namespace tulva::layouts::manual_notes
