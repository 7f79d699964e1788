// The item queries of the forms that print a note's products and services in areas of their own.
#include "layouts/manual_notes/ItensProdutoServico.h"

namespace tulva::layouts::manual_notes {

// The arguments are pasted between string literals, so they must be literals themselves. The text
// stops after the WHERE, leaving ORDER BY or UNION ALL to the user. Unit '0' zeroes quantity and
// unit value but keeps the line's total. A whole operation code loses its decimals (512.0 gives
// 512), another keeps one (512.1). The UNION in Q_Produtos_Urtanel matches these columns by
// position, so a column added or moved here must be added or moved there too.
#define TULVA_ITENS(CLASSIFICACAO, JUNCAO, TIPO, MAIS) \
    "SELECT CAST(ns.sequencial_item_nota_servico AS varchar) AS sequencial_item_nota_servico, CAST('I' AS varchar) AS tipo,\n" \
    "       ns.codigo_produto, ns.descricao,\n" \
    "       CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.quantidade END AS quantidade,\n" \
    "       CASE WHEN ns.codigo_natureza_operacao = trunc(ns.codigo_natureza_operacao)\n" \
    "            THEN to_char(ns.codigo_natureza_operacao, 'FM9999')\n" \
    "            ELSE to_char(ns.codigo_natureza_operacao, 'FM9999.9') END AS codigo_natureza_operacao,\n" \
    "       ns.peso, CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.valor_unitario END AS valor_unitario,\n" \
    "       ns.valor_total, ns.aliquota_inss AS inss, ns.aliquota_irrf AS irrf, ns.aliquota_ipi_nfe AS ipi,\n" \
    "       ns.valor_ipi_nfe AS ipi_valor, ns.aliquota_icms_nfe AS icms,\n" \
    "       ns.situacao_icms AS codigo_situacao_tributaria, ns.codigo_unidade_medida" CLASSIFICACAO MAIS "\n" \
    "  FROM tulva_mat.item_nota_servico ns" JUNCAO "\n" \
    " WHERE ns.sequencial_nota_saida = :SEQ_NOTA\n" \
    "   AND ns.tipo = '" TIPO "'"

#define TULVA_CLASSIFICACAO ",\n       cf.codigo_classificacao, cf.codigo_ncm AS classificacao_fiscal"
// Left joins, so an item whose product or classification is not found stays in the result with
// null classification columns. The product's code is cast because the item's is compared as text.
#define TULVA_JUNCAO \
    "\n  LEFT JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto" \
    "\n  LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal"

// Sorting by the qualified ns column uses the table's own key; the bare name would mean the
// varchar output column, where 10 sorts before 9.
const char* const Q_Produtos_Servico =
    TULVA_ITENS(TULVA_CLASSIFICACAO, TULVA_JUNCAO, "P", "") "\n ORDER BY ns.sequencial_item_nota_servico";
// Services skip the joins and put constants under the same two column names, so a form can read
// both results alike.
const char* const Q_Servicos =
    TULVA_ITENS(",\n       CAST('0' AS varchar) AS codigo_classificacao, CAST('' AS varchar) AS classificacao_fiscal", "", "S", "")
    "\n ORDER BY ns.sequencial_item_nota_servico";

// The items by their key, the observation rows after them in the observations' order.
const char* const Q_Produtos_Urtanel =
    "SELECT v.* FROM (\n"
    TULVA_ITENS(TULVA_CLASSIFICACAO, TULVA_JUNCAO, "P",
                ",\n       CAST(NULL AS varchar) AS observacoes_corpo, 0 AS parte, ns.sequencial_item_nota_servico AS ordem")
    "\nUNION ALL\n"
    "SELECT NULL, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL,\n"
    "       o.observacao, 1, 0\n"
    "  FROM (SELECT DISTINCT ig.observacao\n"
    "          FROM tulva_mat.item_nota_servico ns\n"
    "          JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = ns.sequencial_nota_saida\n"
    "          JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente\n"
    "          JOIN tulva_mat.estado es ON es.uf = cl.uf\n"
    "          JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto\n"
    "          JOIN tulva_ven.item_grupo_icms ig ON ig.sequencial_grupo_icms = p.sequencial_grupo_icms\n"
    "                                           AND ig.sequencial_categoria_pedido = n.sequencial_categoria_pedido\n"
    "                                           AND ig.codigo_regiao_uf = es.codigo_regiao_uf\n"
    "                                           AND ig.codigo_situacao_tributaria = ns.situacao_icms\n"
    "         WHERE ns.sequencial_nota_saida = :SEQ_NOTA\n"
    "           AND nullif(rtrim(ig.observacao), '') IS NOT NULL) o) v\n"
    " ORDER BY v.parte, v.ordem, v.observacoes_corpo";

#undef TULVA_JUNCAO
#undef TULVA_CLASSIFICACAO
#undef TULVA_ITENS

// Independent subqueries without an outer FROM give exactly one row, even for a note without
// items, and keep item and tax rows from multiplying each other. Products of 100 and 50 and a
// service of 30 give 150 and 30, with 0 for the ISS if no tax row of type 11 exists. The key is
// bound as :Sequencial here, not :SEQ_NOTA.
const char* const Q_Totais_Produto_Servico = R"(
    SELECT coalesce((SELECT sum(i.valor_total) FROM tulva_mat.item_nota_servico i
                      WHERE i.sequencial_nota_saida = :Sequencial AND i.tipo = 'S'), 0) AS valor_total_servico,
           coalesce((SELECT sum(i.valor_total) FROM tulva_mat.item_nota_servico i
                      WHERE i.sequencial_nota_saida = :Sequencial AND i.tipo = 'P'), 0) AS valor_total_produto,
           coalesce((SELECT sum(coalesce(t.imposto_debitado, 0)) FROM tulva_fis.tributacao_saida t
                      WHERE t.sequencial_nota_saida = :Sequencial AND t.codigo_tipo_imposto = 11), 0) AS valor_iss)";

} // namespace tulva::layouts::manual_notes
