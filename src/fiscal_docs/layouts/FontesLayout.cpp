// The queries behind the note layouts' pipelines.
#include "fiscal_docs/layouts/FontesLayout.h"

namespace tulva::fiscal_docs::layouts {

namespace {

// "RBpp_NotaFiscal". Outgoing notes reach their order through the outgoing note, incoming ones
// through the goods-return bulletin of the entry note; an incoming note's romaneio is its
// order's and it has no body observation. The amount in words is Spanish, in the order's
// currency (an incoming note's is index 1), and English. The worked-out columns come first: a
// field is found by its first column of that name. Texts are joined with concat, which skips a
// missing part as the printed form expects, instead of losing the whole text.
const char* const kSqlNotaFiscal = R"(
    SELECT 1 AS sel,
           CASE WHEN length(n.documento_dest) > 1
                THEN left(n.documento_dest, -1) || '-' || right(n.documento_dest, 1) ELSE n.documento_dest END AS cnpj_cpf_dest,
           concat(n.logradouro_dest, ', ', n.numero_dest) AS endereco_dest,
           to_char(n.valor_produtos, 'FM999999990D00') AS total_produtos,
           to_char(n.base_icms, 'FM999999990D00') AS base_calculo_icms,
           to_char(n.valor_icms, 'FM999999990D00') AS valor_icms,
           to_char(n.valor_frete, 'FM999999990D00') AS valor_frete,
           to_char(n.valor_outros, 'FM999999990D00') AS despesas_acessorias,
           to_char(n.valor_seguro, 'FM999999990D00') AS valor_seguro,
           to_char(n.base_icms_ret, 'FM999999990D00') AS transp_base_icms_retencao,
           to_char(n.valor_icms_ret, 'FM999999990D00') AS transp_valor_icms_retencao,
           to_char(n.aliquota_icms_ret, 'FM990D00') AS transp_aliquota_icms_retencao,
           to_char(n.peso_bruto, 'FM999990D00') AS peso_bruto,
           to_char(n.peso_liquido, 'FM999990D00') AS peso_liquido,
           CASE WHEN saida THEN 'Saída' ELSE 'Entrada' END AS tipo,
           substr(tulva_nfe.descricao_situacao(n.situacao), 1, 100) AS situacao_nota,
           substr(tulva_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) AS modo,
           concat(n.numero_protocolo, ' - ', to_char(n.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS')) AS protocolo,
           concat(n.numero_protocolo_cancelamento, ' - ',
                  to_char(n.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS')) AS protocolo_cancelamento,
           CASE WHEN cond.tipo_condicao = 0 THEN 'CONTADO' ELSE 'CREDITO' END AS condicao_venda,
           (SELECT max(pc.quantidade_dias) FROM tulva_ven.parcela_condicao pc
             WHERE pc.codigo_condicao_pagamento = cond.codigo_condicao_pagamento) AS prazo,
           tulva.extenso_espanhol(n.valor_total, CASE WHEN saida THEN p.codigo_indice ELSE 1 END) AS valor_total_extenso,
           tulva.extenso_ingles(n.valor_total) AS valor_total_extenso_ingles,
           iva.valor_iva_5, iva.valor_iva_10, iva.valor_iva_5 + iva.valor_iva_10 AS valor_iva,
           concat(e.endereco, ' ', e.numero, ' - ', e.cidade) AS ponto_partida,
           concat(n.logradouro_dest, ' ', n.numero_dest, ' - ', n.municipio_dest) AS ponto_chegada,
           concat('EMBARQUE No.: ', r.sequencial_romaneio, ' Pedido: ', p.numero_pedido, ' NF: ', n.numero_documento) AS rodape,
           n.valor_total - coalesce(ov.valor_adiantamento, 0) AS valor_liquido,
           substr(n.natureza_operacao, 1, 4) AS natureza_operacao,
           substr(n.natureza_operacao, 1, 4) AS codigo_natureza_operacao,
           substr(n.natureza_operacao, 5) AS desc_natureza_operacao,
           to_char(clock_timestamp(), 'HH24:MI:SS') AS hora_emissao,
           CASE WHEN saida THEN '' ELSE 'X' END AS entrada,
           CASE WHEN saida THEN 'X' ELSE '' END AS saida,
           vw.cnpj_emitente AS cnpj_emit,
           coalesce(cp.id_layout_nota_fiscal, ce.id_layout_nota_fiscal) AS id_layout_nota_fiscal,
           coalesce(cp.descricao, ce.descricao) AS desc_categoria,
           p.sequencial_condicao_pagamento,
           r.data_saida AS data_saida_romaneio, ma.descricao AS desc_marca_veiculo,
           t.razao_social AS razao_social_transp, t.cgc AS cnpj_transp,
           mot.nome AS nome_motorista, mot.rg_inscricao AS rg_motorista, mot.endereco AS endereco_motorista,
           ov.numero_referencia_frigorifico, ov.descricao AS desc_ordem_venda, ov.valor_adiantamento, ov.nome_navio,
           inc.codigo AS codigo_incoterms, inc.descricao AS desc_incoterms,
           ct.numero_container, ct.numero_invoice,
           CASE WHEN saida THEN ns.observacoes_corpo ELSE '' END AS observacoes_corpo,
           n.endereco_transp AS xender_trans, n.municipio_transp AS xmun_trans, n.uf_transp AS uf_trans,
           n.ie_transp AS ie_trans, n.documento_transp AS cpf_cnpj_trans,
           n.*
      FROM tulva_nfe.nota_fiscal n
     CROSS JOIN LATERAL (SELECT coalesce(n.tipo_documento, 1) = 1 AS saida) k
      JOIN tulva_nfe.vw_nfe2 vw ON vw.id_nota_fiscal = n.id_nota_fiscal
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
      LEFT JOIN tulva_ven.categoria_pedido cp ON saida AND cp.sequencial_categoria_pedido::text = n.categoria
      LEFT JOIN tulva_mat.categoria_nota_entrada ce ON NOT saida AND ce.numero = n.categoria_entrada
      LEFT JOIN tulva_mat.nota_saida ns ON saida AND ns.id_nota_fiscal = n.id_nota_fiscal
      LEFT JOIN tulva_mat.nota_entrada ne ON NOT saida AND ne.id_nota_fiscal = n.id_nota_fiscal
      LEFT JOIN LATERAL (SELECT b.sequencial_pedido FROM tulva_ven.boletim_ocorrencia_dev b
                          WHERE b.sequencial_nota_entrada = ne.sequencial_nota_entrada
                          ORDER BY b.id_boletim_ocorrencia_dev LIMIT 1) bo ON true
      LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = CASE WHEN saida THEN ns.sequencial_pedido ELSE bo.sequencial_pedido END
      LEFT JOIN tulva_ven.condicao_pagamento cond ON cond.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento
      LEFT JOIN tulva_ven.romaneio r
        ON r.sequencial_romaneio = CASE WHEN saida THEN ns.sequencial_romaneio ELSE p.sequencial_romaneio END
      LEFT JOIN tulva_fro.equipamento eq ON eq.placa = r.placa_veiculo
      LEFT JOIN tulva_fro.marca ma ON ma.id_marca = eq.id_marca
      LEFT JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora
      LEFT JOIN tulva_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista
      LEFT JOIN tulva_ven.entidade mot ON mot.id_entidade = f.id_entidade
      -- The export order of the container the order is loaded in: one row a note, the first
      -- container when the order fills several.
      LEFT JOIN LATERAL (SELECT c.numero_container, i.numero_invoice, i.id_ordem_venda
                           FROM tulva_ven.container c
                           LEFT JOIN tulva_ven.invoice i ON i.id_invoice = c.id_invoice
                          WHERE c.sequencial_pedido = p.sequencial_pedido
                          ORDER BY c.id_container LIMIT 1) ct ON true
      LEFT JOIN tulva_ven.ordem_venda ov ON ov.id_ordem_venda = ct.id_ordem_venda
      LEFT JOIN tulva_ven.incoterms inc ON inc.id_incoterms = ov.id_incoterms
      -- The IVA of the items by rate; a note without items still prints, with zeros.
      CROSS JOIN LATERAL (SELECT coalesce(sum(it.valor_icms) FILTER (WHERE it.aliquota_icms = 5), 0) AS valor_iva_5,
                                 coalesce(sum(it.valor_icms) FILTER (WHERE it.aliquota_icms = 10), 0) AS valor_iva_10
                            FROM tulva_nfe.nota_fiscal_item it
                           WHERE it.id_nota_fiscal = n.id_nota_fiscal) iva
     WHERE n.id_nota_fiscal = :id_nota_fiscal)";

// "RBpp_ItemNota". The piece count is the outgoing or service item's quantity: for an item sold
// by weight (unit "KG") the item's quantity is its weight and the pieces are its count.
const char* const kSqlItemNota = R"(
    SELECT x.codigo_produto, x.descricao, x.unidade AS unidade_medida,
           x.quantidade_peca AS quantidade, x.peso, x.quantidade AS quantidadecomercial,
           to_char(x.valor_unitario, 'FM999990D00') AS valor_unitario,
           x.base_iva_isentas, x.base_iva_5, x.base_iva_10,
           sum(x.base_iva_isentas) OVER () AS total_iva_isentas,
           sum(x.base_iva_5) OVER () AS total_iva_5,
           sum(x.base_iva_10) OVER () AS total_iva_10,
           concat(trim_scale(x.quantidade_peca)::text, ' UNID. ', x.descricao, ' ',
                  replace(trim_scale(trunc(x.peso, 2))::text, '.', ','), ' KG.') AS desc_item,
           to_char(x.valor_total, 'FM999990D00000') AS total_item,
           to_char(x.valor_total, 'FM999990D00000') AS valor_total_item,
           x.ncm AS classificacao_fiscal,
           lpad(coalesce(x.cst_icms, ''), 3, '0') AS situacao_tributaria,
           sum(x.quantidade_peca) OVER () AS quantidade_total,
           sum(x.peso) OVER () AS peso_total
      FROM (SELECT i.*,
                   CASE WHEN upper(i.unidade) = 'KG' THEN coalesce(isp.quantidade, ins.quantidade) ELSE i.quantidade END
                       AS quantidade_peca,
                   CASE WHEN upper(i.unidade) = 'KG' THEN i.quantidade ELSE coalesce(isp.quantidade, ins.quantidade) END
                       AS peso,
                   CASE WHEN i.aliquota_icms = 0 THEN i.valor_total ELSE 0 END AS base_iva_isentas,
                   CASE WHEN i.aliquota_icms = 5 THEN i.valor_total ELSE 0 END AS base_iva_5,
                   CASE WHEN i.aliquota_icms = 10 THEN i.valor_total ELSE 0 END AS base_iva_10
              FROM tulva_nfe.nota_fiscal_item i
              LEFT JOIN tulva_ven.item_saida_produto isp ON isp.id_item_saida_produto = i.id_item_nota
              LEFT JOIN tulva_mat.item_nota_servico ins ON ins.sequencial_item_nota_servico = i.sequencial_item_nota_servico
             WHERE i.id_nota_fiscal = :id_nota_fiscal) x
     ORDER BY x.nitem)";

// "RBpp_Imprime_Comprovante_Retencao".
const char* const kSqlComprovanteRetencao = R"(
    SELECT c.id_relacionamento_retencao_iva, c.numero_comprovante_retencao, c.data_pagamento_fatura,
           f.razao_social, f.cgc, c.data_criacao::date AS data_comprovante,
           tulva_fis_pkg_comprovante_retencao_iva.retorna_titulos_comprovante(c.id_relacionamento_retencao_iva) AS numero_titulos,
           c.valor_transacao, c.iva_incluido, c.valor_total_transacao, c.valor_retencao5, c.valor_retencao10,
           c.valor_total_retencao, tulva.extenso_espanhol(c.valor_total_retencao, c.codigo_indice) AS valor_total_extenso,
           pr.id_layout_comprovante_retencao, pr.retencao_aliquota_5, pr.retencao_aliquota_10, ix.cifra
      FROM tulva_fis.comprovante_retencao_iva c
      LEFT JOIN tulva_fis.parametro_retencao_iva pr ON pr.codigo_empresa = c.codigo_empresa
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = c.codigo_fornecedor
      LEFT JOIN tulva_fin.indice ix ON ix.codigo_indice = c.codigo_indice
     WHERE c.id_relacionamento_retencao_iva = :id_relacionamento_retencao_iva)";

} // namespace

// The id is the query's single bound value and is compared with n.id_nota_fiscal, so a null id
// matches no row; CamposDosPipelines depends on that. Inside the query the flag `saida` picks the
// joins: a note whose tipo_documento is null or 1 counts as outgoing, any other value as incoming.
// The bulletin and container lookups are cut to one row each with LIMIT 1, since a second match
// there would repeat the note. The view is an inner join, so a note it does not return gives no
// row, while the left-joined order, romaneio and carrier may be absent and leave nulls.
platform::Result NotaDoLayout(platform::Connection& banco, const QVariant& idNotaFiscal)
{
    // The query text holds accented literals such as 'Saída', so it is read as UTF-8; a Latin-1
    // conversion would print them garbled. Two examples of the worked-out columns: a
    // documento_dest of '12345678' comes out as '1234567-8', the last digit split off, and a
    // one-character value is left as it is. A valor_total of 1000 with an advance of 300 on the
    // export order gives a valor_liquido of 700; without an export order the advance counts as 0,
    // so the total stands.
    return banco.exec(QString::fromUtf8(kSqlNotaFiscal), {{QStringLiteral("id_nota_fiscal"), idNotaFiscal}});
}

// One row an item, sorted by nitem. The window sums run over the whole result, so each row carries
// the note's totals and a layout can print them from whichever row it stands on; a note without
// items has no row and therefore no totals here. The three IVA bases split valor_total by rate: an
// item of 200 at rate 10 puts 200 in base_iva_10 and 0 in the other two, and a null rate puts 0 in
// all three. These are item values, unlike valor_iva_5 and valor_iva_10 of NotaDoLayout, which add
// up the tax.
platform::Result ItensDoLayout(platform::Connection& banco, const QVariant& idNotaFiscal)
{
    // Pieces and weight swap places by unit. An item in KG with quantity 1250.5, linked to an
    // outgoing item of quantity 50, gives 50 pieces and a weight of 1250.5, and desc_item starts
    // with "50 UNID." and ends with "1250,5 KG."; in another unit the item's own quantity is the
    // pieces and the linked quantity the weight. Without a linked item the missing side is null:
    // concat leaves it blank and the sums skip it. A cst_icms of '40' is padded to '040', and a
    // null one becomes '000'.
    return banco.exec(QString::fromUtf8(kSqlItemNota), {{QStringLiteral("id_nota_fiscal"), idNotaFiscal}});
}

// The supplier, the company's withholding parameters and the currency are left joins, so a receipt
// lacking one of them still returns its row with nulls in those columns. The parameters are
// matched by company alone, so the result is one row only while a company has one parameter row.
// In this module the query is run by CamposDosPipelines; ImprimeNota hands out no source for this
// pipeline.
platform::Result ComprovanteRetencaoDoLayout(platform::Connection& banco, const QVariant& idRelacionamento)
{
    // The parameter name must equal the placeholder in the query's WHERE, which differs from the
    // id_nota_fiscal shared by the other two queries. The amount in words follows the receipt's
    // own codigo_indice, not a fixed currency.
    return banco.exec(QString::fromUtf8(kSqlComprovanteRetencao),
                      {{QStringLiteral("id_relacionamento_retencao_iva"), idRelacionamento}});
}

// Builds the field lists by running the same three functions a caller uses for real rows, so a
// column added to or renamed in a query shows up here with no second list to keep in step. Each
// call costs three trips to the database, and a column must stay in the outer SELECT of its query
// to be listed.
QList<CamposPipeline> CamposDosPipelines(platform::Connection& banco)
{
    // The queries run for no row: their columns are the fields.
    const auto campos = [](const platform::Result& r) {
        QStringList v;
        // Names are kept in SELECT order and duplicates are not removed. The note's list therefore
        // holds valor_icms twice: first the formatted text, then the number brought in by n.*.
        // Code that looks a name up must stop at the first match to describe the column a print
        // reads.
        for (int c = 0; c < r.columnCount(); ++c) v << r.columnName(c);
        return v;
    };
    // A default QVariant is bound as null, and in SQL a comparison with null is never true, so
    // each query yields no row and only its column names are used. The pipeline names are the same
    // constants ImprimeNota compares with when it hands a report its sources, so changing one
    // changes both sides; templates already stored still carry the old name.
    return {{kPipelineNota, campos(NotaDoLayout(banco, QVariant()))},
            {kPipelineItens, campos(ItensDoLayout(banco, QVariant()))},
            {kPipelineComprovante, campos(ComprovanteRetencaoDoLayout(banco, QVariant()))}};
}

} // namespace tulva::fiscal_docs::layouts
