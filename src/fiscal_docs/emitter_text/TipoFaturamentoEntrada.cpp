// Kind "FE" of the outside emitter's text: the cattle-purchase entry note, its settlement, the
// producer notes, the purchase order's receipts and weighings, and its species, description and
// additional-cost items.
#include "fiscal_docs/emitter_text/TiposNota.h"
#include "fiscal_docs/emitter_text/TotaisNotaEntrada.h"
#include "fiscal_docs/emitter_text/TributosItemTexto.h"

namespace tulva::fiscal_docs::emitter_text {

namespace {

// The note's cattle settlement, the lowest when it is in several (outer: a note of none).
#define TULVA_ACERTO_NOTA                                                                                          \
    "      LEFT JOIN LATERAL (SELECT ac.* FROM tulva_pec.acerto_nota_fiscal anf\n"                                 \
    "                           JOIN tulva_pec.acerto ac ON ac.id_acerto = anf.id_acerto\n"                        \
    "                          WHERE anf.sequencial_nota_entrada = n.sequencial_nota_entrada\n"                    \
    "                          ORDER BY ac.id_acerto LIMIT 1) ac ON true\n"

// Lists the requested notes with their supplier's entity, reading the same key 1 rows of
// clausula_in that the header query reads, so those rows must be in place before either runs. The
// outer joins are deliberate: a note whose supplier or entity is not found still comes back, with
// codigo and nome null, while the header's inner joins drop it, so comparing the two results shows
// which requested notes got no header. codigo is the entity's id, not the supplier's code. A
// number entered twice under key 1 gives one row, because IN only tests membership. No order is
// promised.
const char* const kSolicitadas = R"(
    SELECT n.sequencial_nota_entrada AS sequencial_nota, n.nota_entrada AS numero, n.serie,
           ent.id_entidade AS codigo, ent.nome
      FROM tulva_mat.nota_entrada n
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
      LEFT JOIN tulva_ven.entidade ent ON ent.id_entidade = f.id_entidade
     WHERE n.sequencial_nota_entrada IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1))";

// One row per note of key 1 in note order. Inner joins leave out a note without supplier or
// supplier's entity, or whose company's postal code or city is missing.
//
// The transport summary joins, one after the other, the settlement's cattle receipts (each
// receipt's carrier, the purchase order's first truck plate, the payment indicator of the
// settlement's own payment forms) and, for a note of no settlement, its own carrier, plate and
// payment condition; rows that disagree on the carrier leave every carrier and plate field empty,
// rows that disagree on the indicator give 2.
const char* const kCabecalho = R"(
    SELECT n.sequencial_nota_entrada AS sequencial_nota, n.codigo_empresa, n.id_nota_fiscal, n.nota_entrada AS nnf,
           a.versao, a.id, a.cuf, a.cnf, a.serie, a.demi, a.dsaient, a.tpnf, a.cmunfg,
           a.tpimp, a.tpemis, a.cdv, a.tpamb, a.procemi, a.verproc, a.xnome, a.xfant, a.ie, a.iest, a.im, a.cnae,
           a.cnpj, a.xlgr, a.nro, a.xcpl, a.xbairro, a.cmun, a.xmun, a.uf, a.cep, a.cpais, a.xpais, a.fone,
           a.infadfisco,
           coalesce((SELECT max(trunc(t.codigo_natureza_operacao)::text || ' ' || coalesce(no.descricao, ''))
                       FROM tulva_mat.tributacao_entrada t
                       LEFT JOIN tulva_mat.natureza_operacao no ON no.codigo_natureza_operacao = t.codigo_natureza_operacao
                      WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada), ' ') AS natop,
           coalesce(tx.indpag, 2)::text AS indpag, '55' AS mod, '1' AS finnfe,
           coalesce(ent.nome, ' ') AS xnomedest,
           coalesce(nullif(CASE WHEN pp.sequencial_propriedade_rural IS NULL
                                THEN tulva.completar_ie(ent.rg_inscricao, ent.uf, ent.tipo_entidade)
                                ELSE tulva.completar_ie(pp.inscricao_produtor, coalesce(ppcid.uf, ent.uf), 'P') END, ''), ' ')
             AS iedest,
           ' ' AS isuf,
           CASE WHEN d.juridica THEN '02' ELSE '03' END AS tag_e02_03,
           coalesce(lpad(tulva.so_numero(CASE WHEN pc.possui_cnpj = 1 THEN pc.cnpj ELSE coalesce(pc.cpf_cnpj, ent.cpf_cnpj) END),
                         CASE WHEN d.juridica THEN 14 ELSE 11 END, '0'), ' ') AS cnpjdest,
           -- A foreign supplier: its own address as stored, the city "EXTERIOR" and its country.
           CASE WHEN d.exterior THEN coalesce(f.endereco, ' ') ELSE coalesce(pp.endereco, ' ') END AS xlgrdest,
           CASE WHEN d.exterior THEN coalesce(trim(f.numero), 'SN') ELSE coalesce(trim(pp.numero), 'SN') END AS nrodest,
           ' ' AS xcpldest,
           CASE WHEN d.exterior THEN coalesce(f.bairro, ' ') ELSE coalesce(pp.bairro, ent.bairro, ' ') END AS xbairrodest,
           CASE WHEN d.exterior THEN '9999999' ELSE coalesce(ppcid.codigo_municipio_ibge::text, ' ') END AS cmundest,
           CASE WHEN d.exterior THEN 'EXTERIOR'
                ELSE coalesce(tulva_nfe.nome_cidade_texto(coalesce(ppcid.descricao, ent.cidade)), ' ') END AS xmundest,
           CASE WHEN d.exterior THEN coalesce(f.uf, ' ') ELSE coalesce(ppcid.uf, ent.uf, ' ') END AS ufdest,
           CASE WHEN d.exterior THEN coalesce(f.cep, ' ')
                ELSE coalesce(replace(coalesce(pp.cep, ent.cep), '-', ''), ' ') END AS cepdest,
           CASE WHEN d.exterior THEN coalesce(pais.codigo_bacen::text, ' ') ELSE '1058' END AS cpaisdest,
           CASE WHEN d.exterior THEN coalesce(pais.descricao, ' ') ELSE 'BRASIL' END AS xpaisdest,
           tulva_nfe.fone_texto(coalesce(ent.fone, pp.telefone)) AS fonedest,
)" TULVA_TOTAIS_NOTA_ENTRADA R"(
           CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS modfrete,
           coalesce(tx.nome, ' ') AS xnome_trans, coalesce(nullif(tx.ie, ''), ' ') AS ie_trans,
           coalesce(tx.ender, ' ') AS xender_trans, coalesce(tx.uf, ' ') AS uf_trans, coalesce(tx.mun, ' ') AS xmun_trans,
           coalesce(tx.doc, 'X05| ') AS cpf_cnpj_trans,
           coalesce(nullif(tx.placa, ''), ' ') AS placa, coalesce(tx.uf_placa, ' ') AS uf_placa, ' ' AS rntc,
           coalesce(trunc(coalesce(it.especies, it.descricoes))::text, ' ') AS qvol, coalesce(it.esp, ' ') AS esp,
           ' ' AS marca, ' ' AS nvol,
           CASE WHEN p.exibe_peso_nfe_entrada = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(round(coalesce(pg.liquido, n.peso_liquido),
                                                  coalesce(p.casa_decimal_peso_nfe, 3)::int), 3) END AS pesol,
           CASE WHEN p.exibe_peso_nfe_entrada = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(round(coalesce(pg.bruto, n.peso_bruto),
                                                  coalesce(p.casa_decimal_peso_nfe, 3)::int), 3) END AS pesob,
           coalesce(nullif(concat(
             CASE WHEN n.descontos > 0 THEN 'Desconto: ' || tulva.valor_brasileiro(n.descontos) || '. ' END,
             CASE WHEN pc.destaca_funrural = 1 AND ac.valor_funrural > 0
                  THEN trim(pecp.descricao_funrural) || ' ' || pecp.funrural_pessoa_fisica::text || '% : '
                       || ac.valor_funrural::text || '. ' END,
             CASE WHEN n.icms_rec_origem > 0
                  THEN 'ICMS rec. na origem: ' || tulva.valor_brasileiro(n.icms_rec_origem) || '. ' END,
             CASE WHEN ac.valor_adiantamento > 0
                  THEN 'Adiantamento: ' || tulva.valor_brasileiro(ac.valor_adiantamento) || '. ' END,
             CASE WHEN ts.irrf > 0 THEN 'IRRF: ' || tulva.valor_brasileiro(ts.irrf) || '. ' END,
             CASE WHEN ts.inss > 0 THEN 'INSS: ' || tulva.valor_brasileiro(ts.inss) || '. ' END,
             CASE WHEN ts.csll > 0 THEN 'CSLL: ' || tulva.valor_brasileiro(ts.csll) || '. ' END,
             -- The producer notes: "NFP n. 101 e 102" of two rows, "101 a 103" of more.
             CASE WHEN nfp.linhas > 0
                  THEN 'NFP n. ' || nfp.menor
                       || CASE WHEN nfp.maior <> nfp.menor
                               THEN CASE WHEN nfp.linhas = 2 THEN ' e ' ELSE ' a ' END || nfp.maior ELSE '' END
                       || ' de ' || to_char(nfp.emissao, 'DD/MM/YYYY')
                       || CASE WHEN NOT nfp.integral AND nfp.linhas = 1 THEN ' ENTRADA PARCIAL' ELSE '' END || '; ' END,
             CASE WHEN nullif(trim(n.observacoes_adicionais), '') IS NOT NULL
                  THEN trim(translate(n.observacoes_adicionais, E'\r\n', '')) || '. ' END), ''), ' ') AS infcpl
      FROM tulva_mat.nota_entrada n
      CROSS JOIN LATERAL tulva_nfe.emitente_texto(n.codigo_empresa, n.sequencial_nota_entrada,
                                                  tulva_mat.chave_acesso_nfe(n.sequencial_nota_entrada, 'EG'), n.serie,
                                                  n.data_emissao, n.data_entrada, '0', n.observacoes, 'FE') a
      JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
      JOIN tulva_ven.entidade ent ON ent.id_entidade = f.id_entidade
      LEFT JOIN tulva_fin.pais pais ON pais.codigo_pais = ent.codigo_pais
      LEFT JOIN tulva_pec.propriedade_rural pp ON pp.sequencial_propriedade_rural = n.sequencial_propriedade_pec
      LEFT JOIN tulva_fin.cep ppcep ON ppcep.cep = pp.cep
      LEFT JOIN tulva_fin.cidade ppcid ON ppcid.codigo_cidade = ppcep.codigo_cidade
      LEFT JOIN LATERAL (SELECT x.* FROM tulva_pec.pecuarista x WHERE x.id_entidade = ent.id_entidade
                          ORDER BY x.id_pecuarista LIMIT 1) pc ON true
      LEFT JOIN tulva_pec.parametros pecp ON pecp.codigo_empresa = n.codigo_empresa
      LEFT JOIN tulva_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
)" TULVA_ACERTO_NOTA R"(
      CROSS JOIN LATERAL (SELECT pc.possui_cnpj = 1 OR f.tipo_pessoa = 'J' AS juridica, n.uf = 'EX' AS exterior) d
      -- The W group's IPI of this kind is the note's own VALOR_IPI.
      CROSS JOIN LATERAL (SELECT n.valor_ipi AS ipi,
                                 sum(t.imposto_creditado) FILTER (WHERE t.codigo_tipo_imposto = 3) AS pis,
                                 sum(t.imposto_creditado) FILTER (WHERE t.codigo_tipo_imposto = 4) AS cofins,
                                 sum(t.imposto_creditado) FILTER (WHERE t.codigo_tipo_imposto = 5) AS irrf,
                                 sum(t.imposto_creditado) FILTER (WHERE t.codigo_tipo_imposto = 6) AS inss,
                                 sum(t.imposto_creditado) FILTER (WHERE t.codigo_tipo_imposto = 11) AS csll
                            FROM tulva_mat.tributacao_entrada t
                           WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada) ts
      CROSS JOIN LATERAL (SELECT (SELECT sum(ie.quantidade) FROM tulva_pec.item_especie_nota ie
                                   WHERE ie.sequencial_nota_entrada = n.sequencial_nota_entrada) AS especies,
                                 (SELECT sum(idn.quantidade) FROM tulva_pec.item_descricao_nota idn
                                   WHERE idn.sequencial_nota_entrada = n.sequencial_nota_entrada) AS descricoes,
                                 (SELECT max(ge.descricao) FROM tulva_pec.item_especie_nota ie
                                    JOIN tulva_pec.especie_gado eg ON eg.codigo_especie = ie.id_especie_gado
                                    JOIN tulva_pec.grupo_especie ge ON ge.id_grupo_especie = eg.id_grupo_especie
                                   WHERE ie.sequencial_nota_entrada = n.sequencial_nota_entrada) AS esp) it
      LEFT JOIN LATERAL (SELECT sum(w.peso_liquido) AS liquido, sum(w.peso_bruto) AS bruto
                           FROM tulva_pec.pesagem_gado w WHERE w.id_ordem_compra_gado = ac.id_ordem_compra_gado
                         HAVING count(*) > 0) pg ON true
      CROSS JOIN LATERAL (SELECT count(*) AS linhas, min(r.numero) AS menor, max(r.numero) AS maior,
                                 max(r.data_emissao) AS emissao, coalesce(bool_or(la.integral = 1), false) AS integral
                            FROM tulva_pec.nota_fiscal_produtor r
                            JOIN tulva_pec.lote_abate la ON la.id_lote_abate = r.id_lote_abate
                            JOIN tulva_pec.acerto_lote al ON al.id_lote_abate = la.id_lote_abate AND al.id_acerto = ac.id_acerto
                           WHERE r.id_ordem_compra_gado = ac.id_ordem_compra_gado
                             AND r.sequencial_propriedade_rural = n.sequencial_propriedade_pec
                             AND r.id_entidade = ent.id_entidade) nfp
      LEFT JOIN LATERAL (
        SELECT CASE WHEN count(DISTINCT s.indpag) > 1 THEN 2 ELSE max(s.indpag) END AS indpag,
               CASE WHEN count(DISTINCT coalesce(s.doc, '')) > 1 THEN NULL ELSE max(s.doc) END AS doc,
               CASE WHEN count(DISTINCT coalesce(s.doc, '')) > 1 THEN NULL ELSE max(s.nome) END AS nome,
               CASE WHEN count(DISTINCT coalesce(s.doc, '')) > 1 THEN NULL ELSE max(s.ie) END AS ie,
               CASE WHEN count(DISTINCT coalesce(s.doc, '')) > 1 THEN NULL ELSE max(s.ender) END AS ender,
               CASE WHEN count(DISTINCT coalesce(s.doc, '')) > 1 THEN NULL ELSE max(s.mun) END AS mun,
               CASE WHEN count(DISTINCT coalesce(s.doc, '')) > 1 THEN NULL ELSE max(s.uf) END AS uf,
               CASE WHEN count(DISTINCT coalesce(s.doc, '')) > 1 THEN NULL ELSE max(s.placa) END AS placa,
               CASE WHEN count(DISTINCT coalesce(s.doc, '')) > 1 THEN NULL ELSE max(s.uf_placa) END AS uf_placa
          FROM (SELECT c.indpag, c.placa, c.uf_placa,
                       CASE WHEN tr.sequencial_transportadora IS NULL THEN NULL
                            WHEN etr.tipo_entidade = 'J' THEN 'X04|' || lpad(tulva.so_numero(tr.cgc), 14, '0')
                            ELSE 'X05|' || lpad(tulva.so_numero(tr.cgc), 11, '0') END AS doc,
                       tr.razao_social AS nome,
                       CASE WHEN etr.tipo_entidade = 'J' THEN tulva.completar_ie(tr.inscricao_estadual, tr.uf, 'J') END AS ie,
                       tr.endereco || ' ' || coalesce(tr.numero, '') AS ender, tr.cidade AS mun, tr.uf
                  FROM (-- (1) the settlement's cattle receipts
                        SELECT rg.sequencial_transportadora, pl.placa, pl.uf_placa,
                               (SELECT CASE WHEN count(*) = 0 THEN 2 WHEN coalesce(sum(fp.dias), 0) = 0 THEN 0 ELSE 1 END
                                  FROM tulva_pec.acerto_forma_pagamento afp
                                  LEFT JOIN tulva_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = afp.codigo_forma_pagamento
                                 WHERE afp.id_acerto = ac.id_acerto) AS indpag
                          FROM (SELECT 1) um
                          LEFT JOIN tulva_pec.recebimento_gado rg ON rg.id_ordem_compra_gado = ac.id_ordem_compra_gado
                          LEFT JOIN LATERAL (SELECT translate(w.placa_caminhao, '- ', '') AS placa, w.uf_placa
                                               FROM tulva_pec.pesagem_gado w
                                              WHERE w.id_ordem_compra_gado = ac.id_ordem_compra_gado
                                                AND nullif(translate(w.placa_caminhao, '- ', ''), '') IS NOT NULL
                                              ORDER BY w.id_pesagem_gado LIMIT 1) pl ON true
                         WHERE ac.id_acerto IS NOT NULL
                        UNION ALL
                        -- (2) a note of no settlement: its own carrier, plate and payment condition
                        SELECT n.sequencial_transportadora,
                               coalesce(pl.placa, translate(n.placa_veiculo, '- ', '')),
                               CASE WHEN pl.placa IS NOT NULL THEN pl.uf_placa ELSE n.uf_placa END,
                               (SELECT CASE WHEN count(*) = 0 THEN 2 WHEN coalesce(sum(pcd.quantidade_dias), 0) = 0 THEN 0
                                            ELSE 1 END
                                  FROM tulva_ven.parcela_condicao pcd
                                 WHERE pcd.codigo_condicao_pagamento = n.codigo_condicao_pagamento)
                          FROM (SELECT 1) um
                          LEFT JOIN LATERAL (SELECT translate(w.placa_caminhao, '- ', '') AS placa, w.uf_placa
                                               FROM tulva_pec.pesagem_gado w
                                              WHERE w.id_ordem_compra_gado = n.id_ordem_compra_gado
                                                AND nullif(translate(w.placa_caminhao, '- ', ''), '') IS NOT NULL
                                              ORDER BY w.id_pesagem_gado LIMIT 1) pl ON true
                         WHERE ac.id_acerto IS NULL) c
                  LEFT JOIN tulva_ven.transportadora tr ON tr.sequencial_transportadora = c.sequencial_transportadora
                  LEFT JOIN tulva_ven.entidade etr ON etr.id_entidade = tr.id_entidade) s) tx ON true
     WHERE n.sequencial_nota_entrada IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
     ORDER BY n.nota_entrada, n.sequencial_nota_entrada)";

// The species items, then the description items, then the additional-cost item of a settlement
// with ICMS at origin: one numbering across the three, so a note never repeats an item number.
const char* const kItens = R"(
    WITH nota AS MATERIALIZED (
      SELECT n.sequencial_nota_entrada, tulva_mat.f_base_icms(n.sequencial_nota_entrada) AS base_icms,
             tulva_mat.f_natureza_operacao(n.sequencial_nota_entrada) AS cfop, n.sequencial_propriedade_pec,
             ac.id_ordem_compra_gado, ac.icms_origem
        FROM tulva_mat.nota_entrada n
)" TULVA_ACERTO_NOTA R"(
       WHERE n.sequencial_nota_entrada = ANY (CAST(:notas AS numeric[]))),
    item AS (
      SELECT n.sequencial_nota_entrada, 1 AS fonte, i.id_item_especie_nota AS ordem, i.id_especie_gado::text AS cprod,
             eg.descricao AS xprod, cf.codigo_ncm, coalesce(i.codigo_unidade_medida, 'CB') AS unidade,
             i.quantidade AS qcom, i.quantidade, i.valor_unitario, i.valor_total, i.reducao_base_icms AS reducao,
             i.situacao_icms, i.situacao_ipi, i.situacao_pis, i.situacao_cofins, i.modalidade_icms, i.modalidade_icms_st,
             i.base_calculo_icms, i.aliquota_icms_nfe, i.valor_icms_nfe, i.base_calculo_icms_st, i.aliquota_icms_st,
             i.valor_icms_st, i.valor_ipi_nfe, i.base_calculo_ipi, i.aliquota_ipi_nfe, i.base_calculo_pis,
             i.aliquota_percentual_pis, i.valor_pis_nfe, i.base_calculo_cofins, i.aliquota_percentual_cofins,
             i.valor_cofins_nfe
        FROM nota n
        JOIN tulva_pec.item_especie_nota i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada
        LEFT JOIN tulva_pec.especie_gado eg ON eg.codigo_especie = i.id_especie_gado
        LEFT JOIN tulva_pec.grupo_especie ge ON ge.id_grupo_especie = eg.id_grupo_especie
        LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = ge.sequencial_classificacao_fiscal
      UNION ALL
      -- No ST values for the description items.
      SELECT n.sequencial_nota_entrada, 2, i.id_item_descricao_nota, i.id_item_descricao_nota::text,
             left(i.descricao, 120), cf.codigo_ncm, i.codigo_unidade_medida,
             coalesce(nullif(i.quantidade, 0), i.peso), i.quantidade, i.valor_unitario, i.valor_total_item, i.reducao_icms,
             i.situacao_icms, i.situacao_ipi, i.situacao_pis, i.situacao_cofins, i.modalidade_icms, NULL,
             i.base_calculo_icms, i.aliquota_icms_nfe, i.valor_icms_nfe, NULL, NULL, NULL, i.valor_ipi_nfe,
             i.base_calculo_ipi, i.aliquota_ipi_nfe, i.base_calculo_pis, i.aliquota_percentual_pis, i.valor_pis_nfe,
             i.base_calculo_cofins, i.aliquota_percentual_cofins, i.valor_cofins_nfe
        FROM nota n
        JOIN tulva_pec.item_descricao_nota i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada
        LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = i.sequencial_classificacao_fiscal
      UNION ALL
      -- The settlement's ICMS at origin as an additional cost, at the producer notes' highest rate.
      SELECT n.sequencial_nota_entrada, 3, 0, 'CFOP' || coalesce(n.cfop::text, ''),
             'DESPESAS ACESSORIAS-ADICIONAL DE CUSTO', NULL, 'UN', 1, 1, n.icms_origem, n.icms_origem, NULL,
             '000', '02', '07', '07', '3', NULL, n.icms_origem, r.aliquota, round(n.icms_origem * r.aliquota / 100, 2),
             NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
        FROM nota n
        CROSS JOIN LATERAL (SELECT max(x.aliquota_icms) AS aliquota FROM tulva_pec.nota_fiscal_produtor x
                             WHERE x.id_ordem_compra_gado = n.id_ordem_compra_gado
                               AND x.sequencial_propriedade_rural = n.sequencial_propriedade_pec) r
       WHERE n.icms_origem > 0)
    SELECT i.sequencial_nota_entrada AS sequencial_nota,
           row_number() OVER (PARTITION BY i.sequencial_nota_entrada ORDER BY i.fonte, i.ordem) AS nitem,
           ' ' AS infadprod, coalesce(i.cprod, ' ') AS cprod, coalesce(i.xprod, ' ') AS xprod,
           coalesce(lpad(replace(i.codigo_ncm, '.', ''), 8, '0'), ' ') AS ncm,
           coalesce(to_char(n.cfop, 'FM0000'), ' ') AS cfop,
           coalesce(i.unidade, ' ') AS ucom, coalesce(i.unidade, ' ') AS utrib,
           tulva_nfe.numero_texto(i.qcom, 4) AS qcom, tulva_nfe.numero_texto(i.qcom, 4) AS qtrib,
           tulva_nfe.numero_texto(i.valor_unitario, 4) AS vuncom, tulva_nfe.numero_texto(i.valor_unitario, 4) AS vuntrib,
           tulva_nfe.numero_texto(i.valor_total, 2) AS vprod, ' ' AS vdesc,
           tulva_nfe.numero_texto(CASE WHEN i.fonte < 3 AND coalesce(n.base_icms, 0) = 0 THEN 0 ELSE i.base_calculo_icms END, 2)
             AS vbc,
           tulva_nfe.numero_texto(i.aliquota_icms_nfe, 2) AS picms,
           tulva_nfe.numero_texto(i.valor_icms_nfe, 2) AS vicms,
           CASE WHEN coalesce(i.reducao, 0) = 0 THEN ' ' ELSE tulva_nfe.numero_texto(i.reducao, 2) END AS predbc,
)" TULVA_TRIBUTOS_ITEM_TEXTO R"(           t.*
      FROM item i
      JOIN nota n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
      CROSS JOIN LATERAL tulva_nfe.tags_item_texto(i.situacao_icms, i.situacao_ipi, i.situacao_pis, i.situacao_cofins,
                                                   i.modalidade_icms) t
     ORDER BY i.sequencial_nota_entrada, i.fonte, i.ordem)";

// The further observation: the ICMS group texts of the note's return nature (each followed by a
// blank), then, joined without one, the total of the producer notes of the note's species and the
// settlement's payments after their heading.
const char* const kObservacao = R"(
    WITH nota AS MATERIALIZED (
      SELECT n.sequencial_nota_entrada, n.codigo_empresa, n.sequencial_propriedade_pec,
             coalesce(ac.id_ordem_compra_gado, n.id_ordem_compra_gado) AS id_ordem_compra_gado, ac.id_acerto
        FROM tulva_mat.nota_entrada n
)" TULVA_ACERTO_NOTA R"(
       WHERE n.sequencial_nota_entrada = ANY (CAST(:notas AS numeric[])))
    SELECT o.sequencial_nota, o.observacao, CASE WHEN o.parte = 1 THEN 1 ELSE 0 END AS espaco
      FROM (
      SELECT DISTINCT n.sequencial_nota_entrada AS sequencial_nota, 1 AS parte, NULL::timestamp AS data, 0 AS ordem,
             translate(g.observacao, E'\r\n', '') || '; ' AS observacao
        FROM nota n
        JOIN tulva_pec.parametros pecp ON pecp.codigo_empresa = n.codigo_empresa
        JOIN tulva_ven.item_grupo_icms g ON g.sequencial_grupo_icms = pecp.sequencial_grupo_icms
                                        AND g.codigo_natureza_operacao = tulva_mat.natureza_devolucao(n.sequencial_nota_entrada)
       WHERE nullif(trim(g.observacao), '') IS NOT NULL
      UNION ALL
      SELECT n.sequencial_nota_entrada, 2, NULL::timestamp, 0, 'Total NFP.: ' || tulva.valor_brasileiro(sum(r.valor_total)) || ';'
        FROM nota n
        JOIN tulva_pec.nota_fiscal_produtor r ON r.id_ordem_compra_gado = n.id_ordem_compra_gado
                                             AND r.sequencial_propriedade_rural = n.sequencial_propriedade_pec
       WHERE r.codigo_especie IN (SELECT i.id_especie_gado FROM tulva_pec.item_especie_nota i
                                   WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada)
       GROUP BY n.sequencial_nota_entrada
      UNION ALL
      SELECT DISTINCT n.sequencial_nota_entrada, 3, NULL::timestamp, 0, ' Desdobramento da(s) NPR(s).:'
        FROM nota n JOIN tulva_pec.acerto_forma_pagamento f ON f.id_acerto = n.id_acerto
      UNION ALL
      SELECT n.sequencial_nota_entrada, 4, f.data, f.id_acerto_forma_pagamento,
             ' Vlr.: ' || tulva.valor_brasileiro(f.valor) || ' Venc.: ' || to_char(f.data, 'DD/MM/YYYY') || ';'
        FROM nota n JOIN tulva_pec.acerto_forma_pagamento f ON f.id_acerto = n.id_acerto) o
     ORDER BY o.sequencial_nota, o.parte, o.data, o.ordem, o.observacao)";

} // namespace

// Builds the FE descriptor from the constants above; nothing is queried here. The four texts
// choose their notes in two ways: the requested list and the header read clausula_in, while the
// items and the observation need the array parameter :notas, so both must name the same notes.
// Rows must be matched by sequencial_nota and not by position, because the header is sorted by
// note number and the other two by the note's sequence. With sequence 7 numbered 200 and sequence
// 9 numbered 100, the header gives 9 then 7, the items 7 then 9.
TipoNotaTexto TipoFaturamentoEntrada()
{
    // The header, items and observation texts each splice in TULVA_ACERTO_NOTA, so they agree on
    // one settlement per note: with settlements 15 and 12, all three use 12. LIMIT 1 also keeps a
    // note from being doubled by its second settlement. The fragment refers to alias n and defines
    // alias ac, so it has to stand after the note table and before the joins that read ac. For a
    // note of no settlement the ac columns are null, and conditions such as icms_origem > 0 or
    // valor_adiantamento > 0 then fail, which leaves those parts out.
    TipoNotaTexto t;
    // The header SQL carries its own 'FE' literal as the last argument of emitente_texto. The two
    // are written separately, so changing the code here does not change what that call receives.
    // The access key call in the same query is passed 'EG' instead, so the two literals are not
    // interchangeable.
    t.codigo = QStringLiteral("FE");
    // The SQL constants are narrow raw strings, so fromUtf8 decodes them and copies them into the
    // QString; the source must therefore stay UTF-8. Where a macro is spliced in, the compiler
    // joins adjacent literals with nothing between them. The totals and item tax fragments sit in
    // the middle of a select list, so each must end with a comma before the column that follows
    // it. In the raw strings E'\r\n' reaches the server with its backslashes, and translate then
    // deletes both characters without putting a blank there: two lines "a" and "b" become "ab".
    t.solicitadas = QString::fromUtf8(kSolicitadas);
    // In the transport summary, FROM (SELECT 1) keeps one row even when the settlement has no
    // cattle receipt, so the plate and payment indicator still arrive. Carriers are compared
    // through coalesce(doc, ''), because count(DISTINCT) skips nulls: one receipt with a carrier
    // and one without therefore count as two and blank the carrier and plate. Payment days of 0
    // and 30 add up to 30 and give indicator 1, a sum of 0 gives 0, and no payment form gives 2.
    // infcpl uses concat because it skips null pieces, where || would turn the whole text null.
    t.cabecalho = QString::fromUtf8(kCabecalho);
    // The nota step is MATERIALIZED so that its functions run once per note and not once per item.
    // The union branches match by position and take their names from the first, so a column added
    // to one must be added to all three at the same place. Two species items, three description
    // items and the additional cost are numbered 1 to 6. An origin ICMS of 1000 at a highest rate
    // of 12 gives 120.00. A note base of zero or null forces vbc to 0 for the first two sources
    // only; the additional cost keeps its own base.
    t.itens = QString::fromUtf8(kItens);
    // The parte column fixes the order: group texts 1, producer total 2, payment heading 3,
    // payments 4 by date and then id. Only part 1 returns espaco 1. The species test uses IN and
    // not a join, so a producer note of 500 is added once even when two items carry its species.
    // The purchase order falls back to the note's own, so the total can appear without a
    // settlement, while parts 3 and 4 need one. DISTINCT gives a single heading however many
    // payments follow, and merges group texts that are equal once line breaks are removed.
    t.observacao = QString::fromUtf8(kObservacao);
    // This kind is tagged as an entry one, in keeping with its texts: sequencial_nota is
    // sequencial_nota_entrada of the entry note table in all four of them. A number from another
    // note table would select an unrelated entry note or none at all.
    t.log = LogTexto::Entrada;
    // The SQL is carried as plain text, so a misspelt column or a lost comma shows up only when a
    // query is run, not when this is compiled or called. Keep the blank convention when editing:
    // many header and item columns turn an absent value into a single blank through coalesce, and
    // where an empty string can also occur, nullif(..., '') goes first. A state registration of ''
    // becomes null and then ' ', while coalesce alone would let '' through. The texts in the
    // returned value are its own copies.
    return t;
}

} // namespace tulva::fiscal_docs::emitter_text
