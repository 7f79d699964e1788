// The requested-note, title and observation queries the outgoing kinds "F" and "A" share.
#include "fiscal_docs/emitter_text/TiposNota.h"

namespace tulva::fiscal_docs::emitter_text {

// Gives the same five columns as SolicitadasNotaEntrada, so both sides can be read alike. The
// customer is a left join: a note whose customer is missing is still listed, with null code and
// name. Key 1 must be filled before the query runs.
QString SolicitadasNotaSaida()
{
    return QStringLiteral(R"(
    SELECT n.sequencial_nota_saida AS sequencial_nota, n.nota_saida AS numero, n.serie,
           c.codigo_cliente AS codigo, c.razao_social AS nome
      FROM tulva_mat.nota_saida n
      LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
     WHERE n.sequencial_nota_saida IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1))");
}

// Gives one row per title, with the note's totals repeated on each. A title is reached through the
// note itself, or through the note's order when the relation names no note. UNION, not UNION ALL,
// keeps a title found both ways from being counted twice in the totals.
QString TitulosNotaSaida()
{
    // A title in an index is converted at the note's issue date: 100 at an index of 5.2 gives 520,
    // and without an index or a quotation the factor is 1. Titles of 600 with 10 percent discount
    // and 400 with none give vorig 1000, vdesc 60 and vliq 940, while vdup stays 600 and 400. The
    // totals are summed before the representative filter. That filter uses IS DISTINCT FROM so
    // that a representative without commission type is kept.
    return QStringLiteral(R"(
    WITH nota AS (
      SELECT n.sequencial_nota_saida, n.sequencial_pedido, n.data_emissao
        FROM tulva_mat.nota_saida n WHERE n.sequencial_nota_saida = ANY (CAST(:notas AS numeric[]))),
    relacionado AS (
      SELECT n.*, r.sequencial_titulo_receber
        FROM nota n JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = n.sequencial_nota_saida
      UNION
      SELECT n.*, r.sequencial_titulo_receber
        FROM nota n JOIN tulva_fin.relacionamento_titulo_receber r
          ON r.sequencial_pedido = n.sequencial_pedido AND r.sequencial_nota_saida IS NULL),
    titulo AS (
      SELECT n.sequencial_nota_saida, tr.sequencial_titulo_receber, tr.numero_titulo, tr.codigo_representante,
             tr.desconto, ec.impressao_vencimento_fat, tr.data_vencimento, tr.data_vencimento_original,
             tr.valor * CASE WHEN tr.codigo_indice IS NULL THEN 1
                             ELSE coalesce(tulva_fin.valor_indice(tr.codigo_indice, n.data_emissao), 1) END AS valor
        FROM relacionado n
        JOIN tulva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = n.sequencial_titulo_receber
        LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = tr.id_especie_cobranca),
    total AS (
      SELECT sequencial_nota_saida, sum(valor) AS vorig, sum(valor * coalesce(desconto, 0) / 100) AS vdesc
        FROM titulo GROUP BY sequencial_nota_saida)
    SELECT t.sequencial_nota_saida AS sequencial_nota,
           tulva_nfe.numero_texto(s.vorig, 2) AS vorig,
           CASE WHEN round(s.vdesc, 2) = 0 THEN ' ' ELSE tulva_nfe.numero_texto(s.vdesc, 2) END AS vdesc,
           tulva_nfe.numero_texto(s.vorig - s.vdesc, 2) AS vliq,
           coalesce(t.numero_titulo::text, ' ') AS ndup,
           to_char(CASE WHEN t.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END,
                   'YYYY-MM-DD') AS dvenc,
           tulva_nfe.numero_texto(t.valor, 2) AS vdup
      FROM titulo t
      JOIN total s ON s.sequencial_nota_saida = t.sequencial_nota_saida
      JOIN tulva_fin.representante rep ON rep.codigo_representante = t.codigo_representante
      LEFT JOIN tulva_fin.tipo_comissao tc ON tc.codigo_tipo_comissao = rep.codigo_tipo_comissao
     WHERE tc.composicao IS DISTINCT FROM 'R'
     ORDER BY t.sequencial_nota_saida, t.data_vencimento, t.numero_titulo, t.sequencial_titulo_receber)");
}

// Joins three kinds of text, and parte fixes their order within a note: first the ICMS discounted
// for a public body, then the tax lines, then the ICMS group texts. Each part tests :tpnf itself:
// the first serves only "F", the second "F" and "A", the third also "DE". Both :notas and :tpnf
// must be bound.
QString ObservacoesNotaSaida()
{
    // The discounted ICMS is rounded per item before summing: base 1000 reduced by 10 percent
    // leaves 900, and 18 percent of it is 162.00. For the tax lines ordem joins tax type and
    // operation code, so type 3 with 5101 sorts as "0305101.0", which puts ICMS before PIS and PIS
    // before COFINS. The printed code drops a zero decimal: 5101, but 5101.1. Line breaks are
    // removed from the group texts, and DISTINCT keeps a text shared by several items from
    // repeating.
    return QStringLiteral(R"(
    SELECT o.sequencial_nota, o.observacao FROM (
      -- A sale to a public body: the ICMS it is spared.
      SELECT n.sequencial_nota_saida AS sequencial_nota, 1 AS parte, '' AS ordem,
             'VALOR DO ICMS DESCONTADO R$ ' || tulva.valor_brasileiro(round(sum(round(
               (i.base_calculo_icms - round(i.base_calculo_icms * coalesce(i.aliquota_reducao, 0) / 100, 2))
               * i.aliquota_icms_nfe / 100, 2)), 2)) AS observacao
        FROM tulva_mat.nota_saida n
        JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = n.sequencial_categoria_pedido
        JOIN tulva_ven.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida
       WHERE n.sequencial_nota_saida = ANY (CAST(:notas AS numeric[])) AND :tpnf = 'F' AND cat.venda_orgao_publico = 1
       GROUP BY n.sequencial_nota_saida
      HAVING sum(i.base_calculo_icms * i.aliquota_icms_nfe) IS NOT NULL
      UNION ALL
      -- The product's ICMS, PIS and COFINS of each tax line.
      SELECT DISTINCT n.sequencial_nota_saida, 2,
             to_char(t.codigo_tipo_imposto, 'FM00') || to_char(t.codigo_natureza_operacao, 'FM00000.0'),
             'Nat. Op.: ' || CASE WHEN t.codigo_natureza_operacao = trunc(t.codigo_natureza_operacao)
                                  THEN to_char(t.codigo_natureza_operacao, 'FM99990')
                                  ELSE to_char(t.codigo_natureza_operacao, 'FM99990.0') END
             || ' Base Calc. Prod.: ' || tulva.valor_brasileiro(t.base_calculo)
             || ' Valor ' || CASE t.codigo_tipo_imposto WHEN 1 THEN 'ICMS' WHEN 3 THEN 'PIS' ELSE 'COFINS' END
             || ' Prod.: ' || tulva.valor_brasileiro(t.imposto_debitado) || ' Aliq.: ' || tulva.valor_brasileiro(t.aliquota)
             || ' ' || left(coalesce(t.observacoes, ''), 20) || '; '
        FROM tulva_mat.nota_saida n
        JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = n.sequencial_categoria_pedido
        JOIN tulva_fis.tributacao_saida t ON t.sequencial_nota_saida = n.sequencial_nota_saida
       WHERE n.sequencial_nota_saida = ANY (CAST(:notas AS numeric[])) AND :tpnf IN ('F', 'A')
         AND t.codigo_tipo_imposto IN (1, 3, 4) AND t.codigo_tipo_tributacao = 1
         AND coalesce(cat.calcula_icms_sobre_frete, 0) = 0 AND coalesce(cat.categoria_serosa, 0) = 0
      UNION ALL
      -- The texts of the items' ICMS groups for the category and the customer's region.
      SELECT DISTINCT n.sequencial_nota_saida, 3, g.observacao, translate(g.observacao, E'\r\n', '')
        FROM tulva_mat.nota_saida n
        JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
        JOIN tulva_mat.estado uf ON uf.uf = cl.uf
        JOIN tulva_ven.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida
        JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
        JOIN tulva_ven.item_grupo_icms g ON g.sequencial_categoria_pedido = n.sequencial_categoria_pedido
                                        AND g.sequencial_grupo_icms = pr.sequencial_grupo_icms
                                        AND g.codigo_regiao_uf = uf.codigo_regiao_uf
       WHERE n.sequencial_nota_saida = ANY (CAST(:notas AS numeric[])) AND :tpnf IN ('F', 'A', 'DE')
         AND nullif(trim(g.observacao), '') IS NOT NULL) o
     ORDER BY o.sequencial_nota, o.parte, o.ordem)");
}

} // namespace tulva::fiscal_docs::emitter_text
