#pragma once

namespace tulva::layouts::manual_notes {

// The item queries of the Linferro and Urtanel forms of goods and services (:SEQ_NOTA), each in
// the items' order: SEQUENCIAL_ITEM_NOTA_SERVICO as text, TIPO "I", CODIGO_PRODUTO, DESCRICAO,
// QUANTIDADE and VALOR_UNITARIO (0 for a unit '0'), the item's CODIGO_NATUREZA_OPERACAO as text
// ("5101", "5101.5" with tenths), PESO, VALOR_TOTAL, the rates INSS, IRRF, IPI, ICMS, IPI_VALOR,
// CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, CODIGO_CLASSIFICACAO and
// CLASSIFICACAO_FISCAL (the product's; a service's 0 and empty).
extern const char* const Q_Produtos_Servico; // the lines of TIPO "P"
extern const char* const Q_Servicos;         // the lines of TIPO "S"
// Urtanel's products: the same and OBSERVACOES_CORPO (Null), then a row for each distinct ICMS
// group observation of the note (ObservacoesGrupoIcms) with TIPO, DESCRICAO and CODIGO_PRODUTO
// Null, VALOR_TOTAL 0 and the observation as OBSERVACOES_CORPO.
extern const char* const Q_Produtos_Urtanel;

// The note's (:Sequencial) services' total VALOR_TOTAL_SERVICO, products' total
// VALOR_TOTAL_PRODUTO and ISS VALOR_ISS (its tax lines of type 11).
extern const char* const Q_Totais_Produto_Servico;

} // namespace tulva::layouts::manual_notes
