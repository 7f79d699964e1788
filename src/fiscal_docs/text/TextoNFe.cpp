// The NF-e document blocks: header, billing and authorised readers, read once per batch.
#include "fiscal_docs/text/TextoNFe.h"
#include "platform/Database.h"

#include "fiscal_docs/console/PreferenciaImpressora.h"
#include "fiscal_docs/text/EmailNFe.h"
#include "fiscal_docs/text/EscritorTx2.h"
#include "fiscal_docs/text/PagamentosNFe.h"
#include "fiscal_docs/text/VigenciasNFe.h"
#include "platform/Error.h"
#include "platform/Settings.h"

namespace tulva::fiscal_docs::text {

namespace {

// The header (Q_TagsNFe): layout 3.x when the company's VERSAO_XML starts with "3", else 4.x.
// The dates and times carry the UTC offset of the emitter's state (tulva_mat.estado.fuso, "-03:00"
// without one), as the CT-e text does: the layout's TDateTimeUTC, in 3.10 and 4.00.
// The totals of 4.x leave the FCP out of the ICMS and ST values, which the layout carries apart;
// the relieved ICMS is written even at 0.00, a required total.
// The vehicle's plates go only where the note stays in the state (4.x; with the company's
// setting for intermunicipal operations, only where it stays in the municipality).
// The laterals' values are worked out once a row (OFFSET 0 keeps them from being inlined into
// every column that reads them, each reading running their functions again). The manager's view
// is given the batch's keys too: joined by the note alone, the plan read the whole view.
const char* const kCabecalho = "WITH " VIGENCIAS(VIGENCIA("2020.006", "1.10", "intermediador_110") ", "
                                                VIGENCIA("2020.006", "1.00", "intermediador_100") ", "
                                                VIGENCIA("2020.005", "1.20", "hash_120")) R"(
SELECT p.versao_xml AS versao_A02,
       'NFe' || nf.chave_acesso AS ID_A03,
       substr(nf.chave_acesso, 1, 2) AS cUF_B02,
       coalesce(nf.senha_chave_acesso, nf.id_nota_fiscal::text) AS cNF_B03,
       nf.natureza_operacao AS natOp_B04,
       CASE WHEN x.v3 THEN nf.forma_pagamento END AS indPag_B05,
       coalesce(nullif(nf.modelo, ''), '55') AS mod_B06,
       nf.serie AS serie_B07,
       nf.numero_documento AS nNF_B08,
       to_char(nf.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') || x.fuso AS dhEmi_B09,
       to_char(nf.data_saida_entrada, 'YYYY-MM-DD"T"HH24:MI:SS') || x.fuso AS dhSaiEnt_B10,
       nf.tipo_documento AS tpNF_B11,
       x.iddest AS idDest_B11a,
       nf.codigo_municipio_fg AS cMunFG_B12,
       1 AS tpImp_B21,
       nf.forma_emissao AS tpEmis_B22,
       right(nf.chave_acesso, 1) AS cDV_B23,
       p.identificacao_ambiente_nfe AS tpAmb_B24,
       nf.finalidade_emissao AS finNFe_B25,
       CASE WHEN c.consumidor_final = 1 OR coalesce(nf.valor_icms_uf_dest, 0) > 0 OR NOT x.contribuinte
            THEN 1 ELSE 0 END AS indFinal_B25a,
       x.indpres AS indPres_B25b,
       CASE WHEN NOT )" VIGENTE("intermediador_110") R"( AND NOT )" VIGENTE("intermediador_100") R"( THEN NULL
            WHEN NOT (x.indpres IN (2, 3, 4, 9)
                      OR (x.indpres = 1 AND )" VIGENTE("intermediador_110") R"()) THEN NULL
            WHEN nf.tipo_documento = 1 THEN coalesce(nf.utiliza_intermediador, 0)
            WHEN nf.tipo_documento = 0 THEN 0 END AS indIntermed_B25c,
       0 AS procEmi_B26,
       p.versao_procedimento AS verProc_B27,
       to_char(nf.data_contingencia, 'YYYY-MM-DD"T"HH24:MI:SS') || x.fuso AS dhCont_B28,
       nf.justificativa_contingencia AS xJust_B29,
       CASE WHEN coalesce(e.tipo_pessoa, 'J') <> 'F' THEN tulva.so_numero(e.cgc) END AS CNPJ_C02,
       CASE WHEN e.tipo_pessoa = 'F' THEN tulva.so_numero(e.cgc) END AS CPF_C02a,
       e.razao_social AS xNome_C03,
       e.nome_fantasia AS xFant_C04,
       e.logradouro AS xLgr_C06,
       e.numero_endereco AS nro_C07,
       e.complemento AS xCpl_C08,
       e.bairro AS xBairro_C09,
       e.codigo_municipio AS cMun_C10,
       e.cidade AS xMun_C11,
       e.uf AS UF_C12,
       e.cep AS CEP_C13,
       CASE WHEN e.uf IS NOT NULL THEN '1058' END AS cPais_C14,
       CASE WHEN e.uf IS NOT NULL THEN 'BRASIL' END AS xPais_C15,
       e.fone AS fone_C16,
       e.inscricao_estadual AS IE_C17,
       e.iest AS IEST_C18,
       e.regime_tributario AS CRT_C21,
       CASE WHEN d.doc = '' OR nf.uf_dest = 'EX' THEN ' ' WHEN length(d.doc) = 14 THEN d.doc END AS CNPJ_E02,
       CASE WHEN nf.uf_dest <> 'EX' AND length(d.doc) BETWEEN 1 AND 13 THEN d.doc END AS CPF_E03,
       CASE WHEN nf.uf_dest = 'EX' THEN nf.documento_dest END AS idEstrangeiro_E03a,
       CASE WHEN p.identificacao_ambiente_nfe = 2
            THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE nf.nome_dest END AS xNome_E04,
       nf.logradouro_dest AS xLgr_E06,
       nf.numero_dest AS nro_E07,
       nf.bairro_dest AS xBairro_E09,
       nf.codigo_municipio_dest AS cMun_E10,
       nf.municipio_dest AS xMun_E11,
       nf.uf_dest AS UF_E12,
       nf.cep_dest AS CEP_E13,
       nf.codigo_pais_dest AS cPais_E14,
       nf.pais_dest AS xPais_E15,
       nf.fone_dest AS fone_E16,
       nf.ind_ie_dest AS indIEDest_E16a,
       CASE WHEN x.contribuinte THEN nf.ie_dest END AS IE_E17,
       nullif(trim(c.suframa), '') AS ISUF_E18,
       left(trim(c.email), 60) AS email_E19,
       CASE WHEN x.sem_icms THEN '0' ELSE nf.base_icms::text END AS vBC_W03,
       CASE WHEN x.sem_icms THEN '0'
            WHEN x.v3 THEN nf.valor_icms::text
            ELSE to_char(nf.valor_icms - coalesce(nf.valor_fcp, 0), 'FM999999999999990.00') END AS vICMS_W04,
       to_char(coalesce(nf.valor_icms_deson, 0), 'FM999999999999990.00') AS vICMSDeson_W04a,
       CASE WHEN x.difal THEN to_char(coalesce(nf.valor_fcp_uf_dest, 0), 'FM999999999999990.00') END AS vFCPUFDest_W04c,
       CASE WHEN x.difal THEN to_char(nf.valor_icms_uf_dest, 'FM999999999999990.00') END AS vICMSUFDest_W04e,
       CASE WHEN x.difal THEN to_char(coalesce(nf.valor_icms_uf_remet, 0), 'FM999999999999990.00') END AS vICMSUFRemet_W04g,
       CASE WHEN x.v3 THEN NULL
            WHEN c.consumidor_final = 1 AND nf.ind_ie_dest = 9 AND x.iddest = 2 THEN '0'
            ELSE to_char(coalesce(nf.valor_fcp, 0), 'FM999999999999990.00') END AS vFCP_W04H,
       coalesce(nf.base_icms_st::text, '0') AS vBCST_W05,
       CASE WHEN nf.valor_icms_st IS NULL THEN '0'
            WHEN x.v3 THEN nf.valor_icms_st::text
            ELSE to_char(nf.valor_icms_st - coalesce(nf.valor_fcp_st, 0) - coalesce(nf.valor_fcp_st_ret, 0),
                         'FM999999999999990.00') END AS vST_W06,
       CASE WHEN NOT x.v3 THEN to_char(coalesce(nf.valor_fcp_st, 0), 'FM999999999999990.00') END AS vFCPST_W06A,
       CASE WHEN NOT x.v3 THEN to_char(coalesce(nf.valor_fcp_st_ret, 0), 'FM999999999999990.00') END AS vFCPSRRet_W06B,
       coalesce(nf.valor_produtos::text, '0') AS vProd_W07,
       coalesce(nf.valor_frete::text, '0') AS vFrete_W08,
       coalesce(nf.valor_seguro::text, '0') AS vSeg_W09,
       coalesce(nf.valor_desconto::text, '0') AS vDesc_W10,
       coalesce(nf.valor_ii::text, '0') AS vII_W11,
       coalesce(nf.valor_ipi::text, '0') AS vIPI_W12,
       CASE WHEN NOT x.v3 THEN '0.00' END AS vIPIDevol_W12a,
       coalesce(nf.valor_pis::text, '0') AS vPIS_W13,
       coalesce(nf.valor_cofins::text, '0') AS vCOFINS_W14,
       coalesce(nf.valor_outros::text, '0') AS vOutro_W15,
       coalesce(nf.valor_total::text, '0') AS vNF_W16,
       coalesce(nf.valor_tributos::text, '0') AS vTotTrib_W16a,
       nf.modalidade_frete AS modFrete_X02,
       CASE WHEN t.doc <> '' AND coalesce(nf.uf_transp, '') <> 'EX' AND length(t.doc) = 14 THEN t.doc END AS CNPJ_X04,
       CASE WHEN t.doc <> '' AND coalesce(nf.uf_transp, '') <> 'EX' AND length(t.doc) < 14 THEN t.doc END AS CPF_X05,
       CASE WHEN t.com_transp THEN nf.nome_transportadora END AS xNome_X06,
       CASE WHEN t.com_transp THEN nf.ie_transp END AS IE_X07,
       CASE WHEN t.com_transp THEN nf.endereco_transp END AS xEnder_X08,
       CASE WHEN t.com_transp THEN nf.municipio_transp END AS xMun_X09,
       CASE WHEN t.com_transp THEN nf.uf_transp END AS UF_X10,
       CASE WHEN x.retencao THEN nf.valor_servico_ret END AS vServ_X12,
       CASE WHEN x.retencao THEN nf.base_icms_ret END AS vBCRet_X13,
       CASE WHEN x.retencao THEN nf.aliquota_icms_ret END AS pICMSRet_X14,
       CASE WHEN x.retencao THEN nf.valor_icms_ret END AS vICMSRet_X15,
       CASE WHEN x.retencao THEN nf.cfop_ret END AS CFOP_X16,
       CASE WHEN x.retencao THEN e.codigo_municipio END AS cMunFG_X17,
       CASE WHEN x.placas THEN nullif(trim(nf.placa), '') END AS placa_X19,
       CASE WHEN x.placas AND nullif(trim(nf.placa), '') IS NOT NULL THEN nf.uf_placa END AS UF_X20,
       CASE WHEN x.placas THEN nf.rntc END AS RNTC_X21,
       CASE WHEN x.placas THEN rb.placa END AS placa_X23,
       CASE WHEN x.placas AND rb.placa IS NOT NULL THEN tulva_fro_pkg_equipamento.uf_placa(rb.placa) END AS UF_X24,
       nf.quantidade_volumes AS qVol_X27,
       nf.especie_volumes AS esp_X28,
       nf.marca_volumes AS marca_X29,
       nf.peso_liquido AS pesoL_X31,
       nf.peso_bruto AS pesoB_X32,
       nf.lacres AS nLacre_X34,
       nf.informacoes_complementares AS infCpl_Z03,
       nullif(CAST(:impressora AS text), '') AS impressora,
       CASE WHEN NOT x.v3 THEN nf.cnpj_resp_tecnico END AS CNPJ_ZD02,
       CASE WHEN NOT x.v3 THEN nf.contato_resp_tecnico END AS xContato_ZD04,
       CASE WHEN NOT x.v3 THEN nf.email_resp_tecnico END AS email_ZD05,
       CASE WHEN NOT x.v3 THEN nf.fone_resp_tecnico END AS fone_ZD06,
       CASE WHEN x.hash THEN to_char(p.id_csrt_resp_tecnico, 'FM00') END AS idCSRT_ZD08,
       CASE WHEN x.hash THEN nf.id_nota_fiscal::text END AS hashCSRT_ZD09, -- the hash's place, filled by the client
       nf.id_nota_fiscal::text AS chave
  FROM tulva_nfe.nota_fiscal nf
  JOIN tulva_nfe.vw_nfe2 v ON v.id_nota_fiscal = nf.id_nota_fiscal AND v.visualizar = 1
       AND v.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
  JOIN tulva_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa
  JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
  LEFT JOIN tulva_ven.parametros vp ON vp.codigo_empresa = nf.codigo_empresa
  LEFT JOIN tulva_mat.estado uf ON uf.uf = e.uf
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = nf.codigo_entidade_dest
  LEFT JOIN tulva_ven.romaneio ro ON ro.sequencial_romaneio = nf.sequencial_romaneio
  LEFT JOIN tulva_ven.romaneio rm ON rm.sequencial_romaneio = ro.sequencial_romaneio_mestre
  )" VIGENCIAS_JUNCAO R"(
 CROSS JOIN LATERAL (SELECT coalesce(tulva.so_numero(nf.documento_dest), '') AS doc OFFSET 0) d
 CROSS JOIN LATERAL (SELECT coalesce(tulva.so_numero(nf.documento_transp), '') AS doc,
                            coalesce(tulva.so_numero(nf.documento_transp), '') <> '' OR nf.uf_transp = 'EX' AS com_transp
                     OFFSET 0) t
 CROSS JOIN LATERAL (
       SELECT nullif(upper(translate(coalesce(nullif(trim(r.placa_reboque2), ''), r.placa_reboque), '- .', '')), '') AS placa
         FROM (SELECT CASE WHEN ro.transbordo_carga = 1 AND rm.sequencial_romaneio IS NOT NULL
                           THEN rm.placa_reboque ELSE ro.placa_reboque END AS placa_reboque,
                      CASE WHEN ro.transbordo_carga = 1 AND rm.sequencial_romaneio IS NOT NULL
                           THEN rm.placa_reboque2 ELSE ro.placa_reboque2 END AS placa_reboque2) r) rb
 CROSS JOIN LATERAL (
       SELECT left(coalesce(p.versao_xml, ''), 1) = '3' AS v3,
              coalesce(nullif(trim(uf.fuso), ''), '-03:00') AS fuso,
              CASE WHEN nf.uf_dest = 'EX' THEN 3 WHEN nf.uf_dest = e.uf THEN 1 ELSE 2 END AS iddest,
              CASE WHEN nf.finalidade_emissao IN (2, 3) THEN 0 ELSE 9 END AS indpres,
              nullif(trim(nf.ie_dest), '') IS NOT NULL AND coalesce(nf.ind_ie_dest, 1) NOT IN (9, 2) AS contribuinte,
              nf.base_icms IS NULL
              OR (coalesce(e.regime_tributario, 0) = 1
                  AND NOT EXISTS (SELECT 1 FROM tulva_nfe.vw_item_nfe2 i
                                   WHERE i.id_nota_fiscal = nf.id_nota_fiscal AND i.cst_icms = '900')) AS sem_icms,
              coalesce(nf.valor_icms_uf_dest, 0) > 0 AS difal,
              coalesce(nf.valor_icms_ret, 0) <> 0 AS retencao,
              CASE WHEN coalesce(vp.nao_enviar_transp_op_intermun, 0) = 0
                   THEN left(coalesce(p.versao_xml, ''), 1) = '3' OR nf.uf_dest = 'EX' OR nf.uf_dest = e.uf
                   ELSE nf.uf_dest = e.uf AND nf.codigo_municipio_dest = e.codigo_municipio END AS placas,
              left(coalesce(p.versao_xml, ''), 1) <> '3' AND coalesce(p.envia_hash_resp_tecnico, 0) = 1
              AND )" VIGENTE("hash_120") R"( AS hash OFFSET 0) x
 WHERE nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
 ORDER BY nf.id_nota_fiscal)";

// The references of a note (Q_TagsNFeRef*), one Nref part a row, in this order: 1 the entry
// note a complement completes, 2 the entry notes of an indirect export's containers, 3 the notes
// a return gives back, 4 an entry note's outgoing documents, 5 an outgoing note's documents (and
// a batch-export sale's export notes of its items, each key once), 6 fiscal-printer coupons, 7
// CF-e SAT and NFC-e coupons, 8 producer notes, 9 the containers' entry notes of a returned
// indirect export. Each branch says how its row is referenced (a key,
// a CT-e key, a paper note, a producer note or a printer coupon); one read for the batch.
// Layout version 2 writes the old identifiers (B13-B20ha), and no CT-e or printer coupon.
const char* const kReferencias = R"(
WITH notas AS (
  SELECT nf.*, left(coalesce(p.versao_xml, ''), 1) = '2' AS v2
    FROM tulva_nfe.nota_fiscal nf
    JOIN tulva_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa
   WHERE nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))),
entradas_container AS (
  SELECT c.sequencial_pedido, e.chave_acesso, c.id_container, ce.sequencia
    FROM tulva_ven.container c
    JOIN tulva_ven.container_nota_entrada ce ON ce.id_container = c.id_container
    JOIN tulva_nfe.nota_fiscal e ON e.id_nota_fiscal = ce.id_nota_entrada
   WHERE c.exportacao_indireta = 1),
refs AS (
  SELECT nf.id_nota_fiscal, 1 AS ordem, c.id_nota_fiscal AS seq,
         CASE WHEN coalesce(c.situacao, ' ') = 'A' AND nullif(trim(c.chave_acesso), '') IS NOT NULL
              THEN 'chave' ELSE 'papel' END AS tipo,
         c.chave_acesso AS ref, tulva_nfe.codigo_uf_ibge(nf.uf_dest) AS uf, to_char(c.data_emissao, 'YYMM') AS aamm,
         tulva.so_numero(nf.documento_dest) AS cnpj, NULL AS cpf, NULL AS ie, '01' AS mod,
         CASE WHEN c.serie ~ '^[0-9]+$' THEN c.serie ELSE '0' END AS serie, c.numero_documento::text AS nnf,
         NULL AS necf, NULL AS ncoo
    FROM notas nf
    JOIN tulva_nfe.nota_fiscal c ON c.tipo_documento = 0 AND c.id_nota_fiscal <> nf.id_nota_fiscal
     AND c.codigo_entidade_dest = nf.codigo_entidade_dest AND c.numero_documento = nf.nota_complemento
     AND coalesce(c.serie, '') = coalesce(nf.serie_complemento, '')
   WHERE nf.tipo_documento = 0
  UNION ALL
  SELECT nf.id_nota_fiscal, 2, ec.id_container * 10000 + ec.sequencia, 'chave', ec.chave_acesso,
         NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
    FROM notas nf JOIN entradas_container ec ON ec.sequencial_pedido = nf.sequencial_pedido
   WHERE nf.tipo_documento = 1 AND nf.finalidade_emissao = 1
  UNION ALL
  SELECT nf.id_nota_fiscal, 3, r.id_nota_fiscal,
         CASE WHEN x.chave THEN 'chave' WHEN x.cte THEN 'cte' WHEN x.produtor THEN 'produtor' ELSE 'papel' END,
         r.chave_acesso, tulva_nfe.codigo_uf_ibge(nf.uf_dest), to_char(r.data_emissao, 'YYMM'),
         CASE WHEN NOT x.produtor OR length(d.doc) = 14 THEN d.doc END,
         CASE WHEN x.produtor AND length(d.doc) <> 14 THEN d.doc END,
         CASE WHEN x.produtor THEN nf.ie_dest END,
         CASE WHEN x.produtor AND r.especie = 'NFP' THEN '04'
              WHEN x.produtor OR NOT EXISTS (SELECT 1 FROM tulva_nfe.nota_fiscal_devolucao d2
                                              JOIN tulva_nfe.nota_fiscal r2 ON r2.id_nota_fiscal = d2.id_nota_referenciada
                                             WHERE d2.id_nota_fiscal = nf.id_nota_fiscal AND r2.modelo = '57')
              THEN '01' END,
         CASE WHEN r.serie ~ '^[0-9]+$' THEN r.serie ELSE '0' END, r.numero_documento::text, NULL, NULL
    FROM notas nf
    JOIN tulva_nfe.nota_fiscal_devolucao dv ON dv.id_nota_fiscal = nf.id_nota_fiscal
    JOIN tulva_nfe.nota_fiscal r ON r.id_nota_fiscal = dv.id_nota_referenciada
   CROSS JOIN LATERAL (SELECT coalesce(tulva.so_numero(nf.documento_dest), '') AS doc) d
   CROSS JOIN LATERAL (
         SELECT k.tem_chave AND coalesce(nullif(r.modelo, ''), '55') = '55'
                AND (coalesce(r.situacao, ' ') = 'A' OR k.propria) AS chave,
                k.tem_chave AND r.modelo = '57' AS cte,
                k.propria AND (r.especie = 'NFP' OR coalesce(nullif(r.modelo, ''), '55') NOT IN ('55', '57'))
                AND NOT (k.tem_chave AND r.modelo = '57') AS produtor
           FROM (SELECT nullif(trim(r.chave_acesso), '') IS NOT NULL AS tem_chave,
                        r.origem IN ('FE', 'ES') AND r.emitente = 1 AS propria) k) x
  UNION ALL
  SELECT nf.id_nota_fiscal, 4, s.sequencial_nota_saida, 'chave', s.chave_acesso_nfe,
         NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
    FROM notas nf
    JOIN tulva_mat.nota_entrada ne ON ne.id_nota_fiscal = nf.id_nota_fiscal
    JOIN tulva_mat.nota_entrada_documentos ed ON ed.sequencial_nota_entrada = ne.sequencial_nota_entrada
    JOIN tulva_mat.nota_saida s ON s.sequencial_nota_saida = ed.nota_saida_relacionada
    LEFT JOIN tulva_nfe.nota_fiscal ns ON ns.id_nota_fiscal = s.id_nota_fiscal
   WHERE nf.tipo_documento = 0 AND coalesce(nullif(ns.modelo, ''), '55') = '55'
     AND nullif(trim(s.chave_acesso_nfe), '') IS NOT NULL AND coalesce(s.situacao, ' ') NOT IN ('C', 'R')
     AND NOT EXISTS (SELECT 1 FROM tulva_nfe.nota_fiscal_devolucao dv
                      WHERE dv.id_nota_fiscal = nf.id_nota_fiscal AND dv.id_nota_referenciada = s.id_nota_fiscal)
  UNION ALL
  SELECT nf.id_nota_fiscal, 5, sd.sequencia, 'chave', sd.chave_acesso,
         NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
    FROM notas nf JOIN tulva_mat.nota_saida_documentos sd ON sd.id_nota_fiscal = nf.id_nota_fiscal
   WHERE nf.tipo_documento = 1
  UNION ALL
  SELECT nf.id_nota_fiscal, 5, 1000000 + min(i.nitem), 'chave', i.chave_nota_exportacao,
         NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
    FROM notas nf JOIN tulva_nfe.vw_item_nfe2 i ON i.id_nota_fiscal = nf.id_nota_fiscal
   WHERE nf.tipo_documento = 1 AND nf.sub_operacao = 'EXP' AND nf.venda_exportacao_lote = 1
     AND nullif(trim(i.chave_nota_exportacao), '') IS NOT NULL
   GROUP BY nf.id_nota_fiscal, i.chave_nota_exportacao
  UNION ALL
  SELECT nf.id_nota_fiscal, CASE WHEN cp.modelo IN ('2B', '2D') THEN 6 ELSE 7 END, cp.sequencia,
         CASE WHEN cp.modelo IN ('2B', '2D') THEN 'ecf' ELSE 'chave' END, cp.chave_acesso,
         NULL, NULL, NULL, NULL, NULL, cp.modelo, NULL, NULL, cp.numero_ecf::text, cp.coo::text
    FROM notas nf JOIN tulva_nfe.nota_fiscal_devolucao_cupom cp ON cp.id_nota_fiscal = nf.id_nota_fiscal
   WHERE cp.modelo IN ('2B', '2D', '59', '65')
  UNION ALL
  SELECT nf.id_nota_fiscal, 8, pr.sequencia,
         CASE WHEN nullif(trim(pr.chave_acesso), '') IS NOT NULL THEN 'chave' ELSE 'produtor' END, pr.chave_acesso,
         tulva_nfe.codigo_uf_ibge(pr.uf_propriedade), to_char(pr.data_emissao, 'YYMM'),
         CASE WHEN length(d.doc) = 14 THEN d.doc END, CASE WHEN length(d.doc) <> 14 THEN d.doc END,
         coalesce(nullif(tulva.so_numero(pr.inscricao_produtor), ''), 'ISENTO'),
         CASE WHEN pr.modelo = '6' THEN '04' ELSE lpad(pr.modelo, 2, '0') END,
         coalesce(nullif(tulva.so_numero(pr.serie), ''), '0'), pr.numero::text, NULL, NULL
    FROM notas nf JOIN tulva_nfe.vw_nota_fiscal_produtor2 pr ON pr.id_nota_fiscal = nf.id_nota_fiscal
   CROSS JOIN LATERAL (SELECT coalesce(nullif(tulva.so_numero(pr.documento_propriedade), ''),
                                       tulva.so_numero(pr.documento_produtor)) AS doc) d
  UNION ALL
  SELECT nf.id_nota_fiscal, 9, ec.id_container * 10000 + ec.sequencia, 'chave', ec.chave_acesso,
         NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
    FROM notas nf
    JOIN tulva_nfe.nota_fiscal_devolucao dv ON dv.id_nota_fiscal = nf.id_nota_fiscal
    JOIN tulva_nfe.nota_fiscal r ON r.id_nota_fiscal = dv.id_nota_referenciada
    JOIN entradas_container ec ON ec.sequencial_pedido = r.sequencial_pedido)
SELECT CASE WHEN nf.v2 AND r.tipo = 'chave' THEN r.ref END AS refNFe_B13,
       CASE WHEN nf.v2 AND r.tipo = 'papel' THEN r.uf END AS cUF_B15,
       CASE WHEN nf.v2 AND r.tipo = 'papel' THEN r.aamm END AS AAMM_B16,
       CASE WHEN nf.v2 AND r.tipo = 'papel' THEN r.cnpj END AS CNPJ_B17,
       CASE WHEN nf.v2 AND r.tipo = 'papel' THEN r.mod END AS mod_B18,
       CASE WHEN nf.v2 AND r.tipo = 'papel' THEN r.serie END AS serie_B19,
       CASE WHEN nf.v2 AND r.tipo = 'papel' THEN r.nnf END AS nNF_B20,
       CASE WHEN nf.v2 AND r.tipo = 'produtor' THEN r.uf END AS cUF_B20b,
       CASE WHEN nf.v2 AND r.tipo = 'produtor' THEN r.aamm END AS AAMM_B20c,
       CASE WHEN nf.v2 AND r.tipo = 'produtor' THEN r.cnpj END AS CNPJ_B20d,
       CASE WHEN nf.v2 AND r.tipo = 'produtor' THEN r.cpf END AS CPF_B20e,
       CASE WHEN nf.v2 AND r.tipo = 'produtor' THEN r.ie END AS IE_B20f,
       CASE WHEN nf.v2 AND r.tipo = 'produtor' THEN r.mod END AS mod_B20g,
       CASE WHEN nf.v2 AND r.tipo = 'produtor' THEN r.serie END AS serie_B20h,
       CASE WHEN nf.v2 AND r.tipo = 'produtor' THEN r.nnf END AS nNF_B20ha,
       CASE WHEN NOT nf.v2 AND r.tipo = 'chave' THEN r.ref END AS refNFe_BA02,
       CASE WHEN NOT nf.v2 AND r.tipo = 'papel' THEN r.uf END AS cUF_BA04,
       CASE WHEN NOT nf.v2 AND r.tipo = 'papel' THEN r.aamm END AS AAMM_BA05,
       CASE WHEN NOT nf.v2 AND r.tipo = 'papel' THEN r.cnpj END AS CNPJ_BA06,
       CASE WHEN NOT nf.v2 AND r.tipo = 'papel' THEN r.mod END AS mod_BA07,
       CASE WHEN NOT nf.v2 AND r.tipo = 'papel' THEN r.serie END AS serie_BA08,
       CASE WHEN NOT nf.v2 AND r.tipo = 'papel' THEN r.nnf END AS nNF_BA09,
       CASE WHEN NOT nf.v2 AND r.tipo = 'produtor' THEN r.uf END AS cUF_BA11,
       CASE WHEN NOT nf.v2 AND r.tipo = 'produtor' THEN r.aamm END AS AAMM_BA12,
       CASE WHEN NOT nf.v2 AND r.tipo = 'produtor' THEN r.cnpj END AS CNPJ_BA13,
       CASE WHEN NOT nf.v2 AND r.tipo = 'produtor' THEN r.cpf END AS CPF_BA14,
       CASE WHEN NOT nf.v2 AND r.tipo = 'produtor' THEN r.ie END AS IE_BA15,
       CASE WHEN NOT nf.v2 AND r.tipo = 'produtor' THEN r.mod END AS mod_BA16,
       CASE WHEN NOT nf.v2 AND r.tipo = 'produtor' THEN r.serie END AS serie_BA17,
       CASE WHEN NOT nf.v2 AND r.tipo = 'produtor' THEN r.nnf END AS nNF_BA18,
       CASE WHEN NOT nf.v2 AND r.tipo = 'cte' THEN r.ref END AS refCTe_BA19,
       CASE WHEN NOT nf.v2 AND r.tipo = 'ecf' THEN r.mod END AS mod_BA21,
       CASE WHEN NOT nf.v2 AND r.tipo = 'ecf' THEN r.necf END AS nECF_BA22,
       CASE WHEN NOT nf.v2 AND r.tipo = 'ecf' THEN r.ncoo END AS nCOO_BA23,
       nf.id_nota_fiscal::text || '/ref' || r.ordem || '.' || r.seq AS chave
  FROM refs r
  JOIN notas nf ON nf.id_nota_fiscal = r.id_nota_fiscal
 WHERE nf.v2 IS NOT NULL AND NOT (nf.v2 AND r.tipo IN ('cte', 'ecf'))
 ORDER BY r.id_nota_fiscal, r.ordem, r.seq)";

// The invoice (Q_TagsNFeFatura): only when an instalment above 0 exists; the discount always.
// The first such instalment of each of the batch's notes, read by the note's key (the view's
// notes by their index, its other instalments not read).
const char* const kFatura = R"(
SELECT f.numero_fatura AS nFat_Y03,
       f.valor_original AS vOrig_Y04,
       coalesce(nullif(trim(to_char(f.valor_desconto, 'FM999999999999990.00')), ''), '0.00') AS vDesc_Y05,
       f.valor_liquido AS vLiq_Y06,
       f.id_nota_fiscal::text || '/fatura' AS chave
  FROM (SELECT DISTINCT d.id FROM unnest(CAST(:documentos AS numeric[])) d(id)) d
 CROSS JOIN LATERAL (SELECT f.* FROM tulva_nfe.vw_fatura2 f
                      WHERE f.id_nota_fiscal = d.id AND f.valor > 0
                      ORDER BY f.numero LIMIT 1) f
 ORDER BY f.id_nota_fiscal)";

// The instalments (Q_TagsNFeDuplicatas), numbered "001" on in due order.
const char* const kDuplicatas = R"(
SELECT to_char(row_number() OVER (PARTITION BY f.id_nota_fiscal ORDER BY f.numero), 'FM000') AS nDup_Y08,
       to_char(f.vencimento, 'YYYY-MM-DD') AS dVenc_Y09,
       f.valor AS vDup_Y10,
       f.id_nota_fiscal::text || '/' || f.numero AS chave
  FROM tulva_nfe.vw_fatura2 f
 WHERE f.valor > 0 AND f.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
 ORDER BY f.id_nota_fiscal, f.numero)";

// Where the goods leave the country (Q_TagsNFeExportacao, first row, fields only): the note's
// foreign-trade data, or an export note's own shipping place (a complement, or a normal note of
// an export category with a shipping place). A direct export order's note has none.
const char* const kExportacao = R"(
SELECT coalesce(ce.uf_saida, nf.uf_embarque) AS UFSaidaPais_ZA02,
       coalesce(ce.local_saida, nf.local_embarque) AS xLocExporta_ZA03,
       nf.id_nota_fiscal::text || '/exportacao' AS chave
  FROM tulva_nfe.nota_fiscal nf
  LEFT JOIN tulva_nfe.vw_comercio_exterior2 ce ON ce.id_nota_fiscal = nf.id_nota_fiscal
 WHERE nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
   AND (ce.id_nota_fiscal IS NOT NULL
        OR (nf.origem = 'A' AND nf.codigo_natureza LIKE '7%'
            AND (nf.finalidade_emissao = 2
                 OR (nf.finalidade_emissao = 1 AND nf.sub_operacao = 'EXP'
                     AND nullif(trim(nf.local_embarque), '') IS NOT NULL))))
   AND NOT EXISTS (SELECT 1 FROM tulva_ven.container c
                     JOIN tulva_ven.invoice iv ON iv.id_invoice = c.id_invoice
                     JOIN tulva_ven.ordem_venda ov ON ov.id_ordem_venda = iv.id_ordem_venda
                    WHERE c.sequencial_pedido = nf.sequencial_pedido AND ov.tipo = 'FE')
 ORDER BY nf.id_nota_fiscal, ce.uf_saida, ce.local_saida)";

// The contributor observation (Q_ObsCont, the first that has a text): a branch's order
// observation, a cattle settlement's (the lowest, so the plan never picks it) early-slaughter incentive map for an entry note holding a
// species that earns it, then the container's coverage value when the company sends it.
const char* const kObsCont = R"(
SELECT o.campo AS xCampo_Z05, trim(o.texto) AS xTexto_Z06,
       nf.id_nota_fiscal::text || '/obscont' || o.ordem AS chave
  FROM tulva_nfe.nota_fiscal nf
  LEFT JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = nf.sequencial_pedido
  LEFT JOIN tulva_ven.parametros vp ON vp.codigo_empresa = nf.codigo_empresa
 CROSS JOIN LATERAL (VALUES
       (1, 'Filial', CASE WHEN nf.origem = 'F' THEN pe.obs_cont END),
       (2, 'Precoce_MS',
        CASE WHEN nf.tipo_documento = 0
             THEN (SELECT tulva_pec_pkg_acerto.numero_mapa_incentivo_precoce(nf.codigo_empresa, an.id_acerto)
                     FROM tulva_mat.nota_entrada ne
                     JOIN tulva_pec.acerto_nota_fiscal an ON an.sequencial_nota_entrada = ne.sequencial_nota_entrada
                    WHERE ne.id_nota_fiscal = nf.id_nota_fiscal
                      AND EXISTS (SELECT 1 FROM tulva_nfe.vw_item_nfe2 i
                                    JOIN tulva_pec.especie_gado eg ON eg.codigo_especie = i.codigo_especie
                                   WHERE i.id_nota_fiscal = nf.id_nota_fiscal AND eg.incentivo_precoce = 1)
                    ORDER BY an.id_acerto, an.tipo
                    LIMIT 1) END),
       (3, 'ValorContainer',
        CASE WHEN nf.origem = 'F' AND vp.inclui_valor_container_xml = 1 AND nf.valor_cobertura_container > 0
             THEN to_char(nf.valor_cobertura_container, '9999999999990D99') END)) o(ordem, campo, texto)
 WHERE nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[])) AND nullif(trim(o.texto), '') IS NOT NULL
 ORDER BY nf.id_nota_fiscal, o.ordem)";

// The authorised XML readers (Q_TagsNFeAutorizaXML).
const char* const kAutorizaXml = R"(
SELECT CASE WHEN length(d.doc) = 14 THEN d.doc END AS CNPJ_GA02,
       CASE WHEN length(d.doc) <> 14 THEN d.doc END AS CPF_GA03,
       a.id_nota_fiscal::text || '/' || a.sequencia AS chave
  FROM tulva_nfe.nota_fiscal_autoriza_xml a
 CROSS JOIN LATERAL (SELECT tulva.so_numero(a.documento) AS doc) d
 WHERE a.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
 ORDER BY a.id_nota_fiscal, a.sequencia)";

// The items (Q_TagsNFeItem), in item order. The ICMS code is the origin digit and the CST, or a
// Simples company's CSOSN (regime 1), in which case there is no CST. In 4.x the FCP and FCP-ST
// stand apart from the ICMS and ST values. The items read the technical notes for production
// ("P") whatever the header's environment. What depends on the note alone is worked out once a
// note (materialised: inlined, the validity function ran once an item, half the query's time).
// Box rule (the installation is in the box-unit list, :instalacoes_caixa): a product counted per
// box at shipping with more than one unit a box goes per box. The product is the one whose code,
// as text, is the item's code character for character (an item's "0012" finds no product 12),
// through the index of the products' codes as text (207_produto_codigo.sql): without it each
// batch turned every product's code into text. The lateral's flags are worked out
// once an item, in one lateral (OFFSET 0: inlined, each of the columns reading them worked them
// out again; each lateral more is a level of the plan every item passes). The items are those of
// the batch's notes through the join alone: the batch's keys repeated on the items' index made
// every note's lookup walk the whole key list again. The items of a note go in their number's
// order (the block's colunaDeOrdem, the first column): sorting the batch's rows on the server
// formed and sorted every wide row, about a quarter of the query's time.
// Its last two fields are the item's export registration on its order (Q_TagsNFeItemExportacao,
// written after the DI groups; Null without a registration): a group of the item's own row, not
// a second read of the items.
const char* const kItens = "WITH " VIGENCIAS(VIGENCIA_EM("2020.005", "1.00", "'P'", "barra_100")) R"(,
notas AS MATERIALIZED (
  SELECT nf.id_nota_fiscal, nf.codigo_empresa, nf.origem, nf.uf_dest,
         left(coalesce(p.versao_xml, ''), 1) = '3' AS v3,
         coalesce(e.regime_tributario, 0) = 1 AS simples,
         left(coalesce(p.versao_xml, ''), 1) <> '3'
         AND (SELECT upper(min(name)) FROM tulva.parameters) = ANY(CAST(:instalacoes_caixa AS text[])) AS caixa_instalacao,
         )" VIGENTE("barra_100") R"( AS barra,
         coalesce(cl.consumidor_final = 1 AND nf.ind_ie_dest = 9
                  AND CASE WHEN nf.uf_dest = 'EX' THEN 3 WHEN nf.uf_dest = e.uf THEN 1 ELSE 2 END = 2, false)
         AS consumidor_interestadual
    FROM tulva_nfe.nota_fiscal nf
    JOIN tulva_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa
    JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
    LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = nf.codigo_entidade_dest
    )" VIGENCIAS_JUNCAO R"(
   WHERE nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[])))
SELECT i.nitem AS nItem_H02,
       i.codigo_produto AS cProd_I02,
       CASE WHEN x.v3 THEN coalesce(i.ean, ' ')
            WHEN x.caixa THEN CASE WHEN tulva.valida_gtin(pe.ean) = 1 THEN pe.ean
                                   ELSE coalesce(nullif(trim(i.ean), ''), 'SEM GTIN') END
            ELSE coalesce(nullif(trim(i.dun14), ''), nullif(trim(i.ean), ''), 'SEM GTIN') END AS cEAN_I03,
       CASE WHEN x.barra THEN CASE WHEN x.v3 THEN i.codigo_barras ELSE trim(i.codigo_barras) END END AS cBarra_I03a,
       CASE WHEN i.codigo_cliente IS NOT NULL THEN i.codigo_cliente || ' - ' || i.descricao ELSE i.descricao END AS xProd_I04,
       i.ncm AS NCM_I05,
       i.cest AS CEST_I05c,
       CASE WHEN NOT x.v3 AND i.cest IS NOT NULL THEN 'S' END AS indEscala_I05d,
       CASE WHEN NOT x.v3 THEN i.cbenef END AS cBenef_I05f,
       i.cfop AS CFOP_I08,
       CASE WHEN x.v3 THEN i.unidade WHEN x.caixa THEN 'CX' ELSE coalesce(i.unidade_comercial, i.unidade) END AS uCom_I09,
       CASE WHEN i.tipo_devolucao = 'V' THEN '0'
            WHEN x.v3 THEN i.quantidade::text
            WHEN x.caixa THEN to_char(i.quantidade / pr.quantidade_embalagem, 'FM99999999990.0000')
            ELSE coalesce(i.quantidade_comercial, i.quantidade)::text END AS qCom_I10,
       CASE WHEN x.v3 THEN i.valor_unitario::text
            WHEN x.caixa THEN to_char(i.valor_unitario * pr.quantidade_embalagem, 'FM99999999990.0000000000')
            ELSE coalesce(i.valor_unitario_comercial, i.valor_unitario)::text END AS vUnCom_I10a,
       CASE WHEN nf.origem = 'A' AND i.valor_desconto > 0
            THEN to_char(i.quantidade * i.valor_unitario, 'FM999999999999990.00') ELSE i.valor_total::text END AS vProd_I11,
       CASE WHEN x.v3 THEN coalesce(i.ean, ' ') ELSE coalesce(nullif(trim(i.ean), ''), 'SEM GTIN') END AS cEANTrib_I12,
       CASE WHEN x.barra THEN CASE WHEN x.v3 THEN i.codigo_barras ELSE trim(i.codigo_barras) END END AS cBarraTrib_I71,
       i.unidade AS uTrib_I13,
       CASE WHEN i.tipo_devolucao = 'V' THEN '0' ELSE coalesce(i.quantidade_tributavel, i.quantidade)::text END AS qTrib_I14,
       i.valor_unitario AS vUnTrib_I14a,
       nullif(i.valor_frete, 0) AS vFrete_I15,
       i.valor_seguro AS vSeg_I16,
       i.valor_desconto AS vDesc_I17,
       i.valor_outros AS vOutro_I17a,
       i.ind_tot AS indTot_I17b,
       left(trim(i.pedido_cliente), 15) AS xPED_I60,
       to_char(coalesce(i.item_pedido_cliente, i.nitem), 'FM000000') AS nItemPed_I61,
       i.informacoes_adicionais AS infAdProd_V01,
       CASE WHEN x.simples OR i.origem = 9 THEN 0 ELSE i.origem END AS orig_N11,
       x.cst AS CST_N12,
       CASE WHEN x.simples OR i.tag_icms IN ('101', '102', '201', '202', '900') THEN i.tag_icms END AS CSOSN_N12a,
       CASE WHEN coalesce(x.cst, '') NOT IN ('30', '40', '41', '50', '60') THEN i.modalidade_bc END AS modBC_N13,
       CASE WHEN x.cst IN ('20', '51', '70', '90') OR i.tag_icms = '900' THEN nullif(i.reducao_bc, 0) END AS pRedBC_N14,
       CASE WHEN x.icms THEN i.base_icms END AS vBC_N15,
       CASE WHEN x.icms THEN i.aliquota_icms END AS pICMS_N16,
       CASE WHEN x.icms THEN i.valor_icms END AS vICMS_N17,
       CASE WHEN x.fcp AND x.cst IN ('10', '20', '51', '70', '90')
            THEN to_char(i.base_fcp, 'FM999999999999990.00') END AS vBCFCP_N17a,
       CASE WHEN x.fcp THEN i.aliquota_fcp END AS pFCP_N17b,
       CASE WHEN x.fcp THEN i.valor_fcp END AS vFCP_N17c,
       CASE WHEN x.st THEN i.modalidade_bc_st END AS modBCST_N18,
       CASE WHEN x.st AND NOT x.v3 AND i.modalidade_bc_st = 4 THEN i.mva_st END AS pMVAST_N19,
       CASE WHEN x.cst IN ('30', '70', '90') OR i.tag_icms = '900' THEN nullif(i.reducao_bc_st, 0) END AS pRedBCST_N20,
       CASE WHEN x.st AND (x.v3 OR i.valor_st IS NOT NULL) THEN i.base_st END AS vBCST_N21,
       CASE WHEN x.st AND x.v3 THEN i.aliquota_st::text
            WHEN x.st AND i.valor_st IS NOT NULL
            THEN to_char(i.aliquota_st - coalesce(i.aliquota_fcp_st, 0), 'FM99990.0000') END AS pICMSST_N22,
       CASE WHEN x.st AND x.v3 THEN i.valor_st::text
            WHEN x.st THEN to_char(i.valor_st - coalesce(i.valor_fcp_st, 0), 'FM999999999999990.00') END AS vICMSST_N23,
       CASE WHEN x.fcp_st THEN i.base_fcp_st END AS vBCFCPST_N23a,
       CASE WHEN x.fcp_st THEN i.aliquota_fcp_st END AS pFCPST_N23b,
       CASE WHEN x.fcp_st THEN i.valor_fcp_st END AS vFCPST_N23d,
       CASE WHEN x.cst60 THEN CASE WHEN x.v3 THEN i.base_st::text ELSE coalesce(i.base_st_retido::text, '0.00') END
       END AS vBCSTRet_N26,
       CASE WHEN x.cst60 THEN CASE WHEN x.v3 THEN i.valor_st::text ELSE coalesce(i.valor_st_retido::text, '0.00') END
       END AS vICMSSTRet_N27,
       CASE WHEN x.cst60 THEN CASE WHEN x.v3 THEN '0.00' ELSE coalesce(i.base_st::text, '0.00') END
       END AS vBCSTDest_N31,
       CASE WHEN x.cst60 THEN CASE WHEN x.v3 THEN '0.00' ELSE coalesce(i.valor_st::text, '0.00') END
       END AS vICMSSTDest_N32,
       CASE WHEN x.cst60 AND NOT x.v3 THEN i.aliquota_st_consumidor END AS pST_N26a,
       CASE WHEN x.cst60 AND NOT x.v3 THEN i.valor_icms_substituto END AS vICMSSubstituto_N26b,
       CASE WHEN x.cst60 AND NOT x.v3 THEN i.base_fcp_st_retido END AS vBCFCPSTRet_N27a,
       CASE WHEN x.cst60 AND NOT x.v3 THEN i.aliquota_fcp_st_retido END AS pFCPSTRet_N27b,
       CASE WHEN x.cst60 AND NOT x.v3 THEN i.valor_fcp_st_retido END AS vFCPSTRet_N27d,
       CASE WHEN x.v3 AND i.valor_icms_deson IS NOT NULL THEN i.valor_icms_deson END AS vICMSDeson_N27a,
       CASE WHEN NOT x.v3 AND x.cst IN ('20', '30', '40', '41', '50', '70', '90') THEN i.valor_icms_deson END
       AS vICMSDeson_N28a,
       CASE WHEN x.v3 THEN CASE WHEN i.valor_icms_deson IS NOT NULL
                                 AND x.cst IN ('20', '30', '40', '41', '50', '51', '70', '90') THEN i.motivo_deson END
            WHEN i.valor_icms_deson IS NOT NULL AND (x.cst IN ('30', '40', '41', '51') OR i.tag_icms = '090')
            THEN i.motivo_deson
            WHEN i.cbenef IS NOT NULL AND i.valor_icms_deson IS NOT NULL THEN i.motivo_deson END AS motDesICMS_N28,
       CASE WHEN x.diferimento THEN i.valor_icms_operacao END AS vICMSOp_N16a,
       CASE WHEN x.diferimento THEN i.percentual_diferimento END AS pDif_N16b,
       CASE WHEN x.diferimento THEN coalesce(i.valor_icms_diferido, 0) END AS vICMSDif_N16c,
       CASE WHEN x.credito_sn THEN nullif(i.aliquota_credito_sn, 0) END AS pCredSN_N29,
       CASE WHEN x.credito_sn THEN nullif(i.valor_credito_sn, 0) END AS vCredICMSSN_N30,
       lpad(i.enquadramento_ipi, 3, '0') AS cEnq_O06,
       i.cst_ipi AS CST_O09,
       CASE WHEN i.tag_ipi = '07' THEN i.base_ipi END AS vBC_O10,
       CASE WHEN i.tag_ipi = '07' THEN i.aliquota_ipi END AS pIPI_O13,
       CASE WHEN i.tag_ipi = '07' THEN i.valor_ipi END AS vIPI_O14,
       CASE WHEN coalesce(i.valor_ii, 0) <> 0 THEN i.base_ii END AS vBC_P02,
       CASE WHEN coalesce(i.valor_ii, 0) <> 0 THEN i.despesas_aduaneiras END AS vDespAdu_P03,
       CASE WHEN coalesce(i.valor_ii, 0) <> 0 THEN i.valor_ii END AS vII_P04,
       CASE WHEN coalesce(i.valor_ii, 0) <> 0 THEN i.valor_iof END AS vIOF_P05,
       i.cst_pis AS CST_Q06,
       CASE WHEN x.pis_aliquota THEN i.base_pis END AS vBC_Q07,
       CASE WHEN x.pis_aliquota THEN i.aliquota_pis END AS pPIS_Q08,
       CASE WHEN x.pis_aliquota OR i.cst_pis = '03' THEN i.valor_pis END AS vPIS_Q09,
       CASE WHEN i.cst_pis = '03' THEN i.quantidade END AS qBCProd_Q10,
       CASE WHEN i.cst_pis = '03' THEN to_char(i.valor_pis, 'FM99999999990.0000') END AS vAliqProd_Q11,
       i.cst_cofins AS CST_S06,
       CASE WHEN x.cofins_aliquota THEN i.base_cofins END AS vBC_S07,
       CASE WHEN x.cofins_aliquota THEN i.aliquota_cofins END AS pCOFINS_S08,
       CASE WHEN i.cst_cofins = '03' THEN i.quantidade END AS qBCProd_S09,
       CASE WHEN i.cst_cofins = '03' THEN to_char(i.valor_cofins, 'FM99999999990.0000') END AS vAliqProd_S10,
       CASE WHEN x.cofins_aliquota OR i.cst_cofins = '03' THEN i.valor_cofins END AS vCOFINS_S11,
       coalesce(i.valor_tributos::text, '0') AS vTotTrib_M02,
       CASE WHEN x.combustivel THEN i.codigo_anp END AS cProdANP_LA02,
       CASE WHEN x.combustivel THEN i.descricao_anp END AS descANP_LA03,
       CASE WHEN x.combustivel THEN coalesce(i.uf_consumo, nf.uf_dest) END AS UFCons_LA06,
       CASE WHEN x.difal THEN i.base_uf_dest END AS vBCUFDest_NA03,
       CASE WHEN x.difal AND NOT x.v3 AND coalesce(i.valor_fcp_uf_dest, 0) <> 0 THEN i.base_uf_dest END AS vBCFCPUFDest_NA04,
       CASE WHEN x.difal THEN i.aliquota_fcp_uf_dest END AS pFCPUFDest_NA05,
       CASE WHEN x.difal THEN i.aliquota_icms_uf_dest END AS pICMSUFDest_NA07,
       CASE WHEN x.difal THEN i.aliquota_icms_inter END AS pICMSInter_NA09,
       CASE WHEN x.difal THEN i.aliquota_icms_inter_part END AS pICMSInterPart_NA11,
       CASE WHEN x.difal THEN i.valor_fcp_uf_dest END AS vFCPUFDest_NA13,
       CASE WHEN x.difal THEN i.valor_icms_uf_dest END AS vICMSUFDest_NA15,
       CASE WHEN x.difal THEN i.valor_icms_uf_remet END AS vICMSUFRemet_NA17,
       CASE WHEN nullif(trim(i.registro_exportacao_pedido), '') IS NOT NULL
            THEN nullif(trim(i.drawback_pedido), '') END AS nDraw_I51,
       CASE WHEN nullif(trim(i.registro_exportacao_pedido), '') IS NOT NULL
            THEN i.registro_exportacao_pedido END AS nRE_I53,
       i.id_nota_fiscal::text || '/' || i.id_item_nota AS chave
  FROM tulva_nfe.vw_item_nfe2 i
  JOIN notas nf ON nf.id_nota_fiscal = i.id_nota_fiscal
  LEFT JOIN tulva_ven.produto pr ON CAST(pr.codigo_produto AS text) = i.codigo_produto
  LEFT JOIN tulva_ven.produto_ean pe ON pe.codigo_produto = pr.codigo_produto AND pe.codigo_empresa = nf.codigo_empresa
       AND pe.padrao = '14'
 CROSS JOIN LATERAL (
       SELECT nf.v3, nf.simples, nf.barra, nf.consumidor_interestadual,
              nf.caixa_instalacao AND pr.apuracao_quantidade_expedida > 0 AND pr.quantidade_embalagem > 1 AS caixa,
              NOT nf.v3 AND i.tag_icms = '051' AND i.valor_icms_diferido > 0 AS diferimento,
              coalesce(i.codigo_anp, 0) <> 0 AS combustivel,
              coalesce(i.aliquota_icms_uf_dest, 0) > 0 AS difal,
              i.cst_pis IN ('01', '02') OR i.cst_pis NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') AS pis_aliquota,
              i.cst_cofins IN ('01', '02')
              OR i.cst_cofins NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') AS cofins_aliquota,
              t.cst,
              (t.cst IN ('00', '10', '20', '51', '70', '90') OR i.tag_icms = '900')
              AND NOT (t.cst = '51' AND coalesce(i.base_icms, 0) = 0) AS icms,
              NOT nf.v3 AND t.cst IN ('00', '10', '20', '51', '70', '90')
              AND coalesce(i.aliquota_fcp, 0) <> 0 AND NOT nf.consumidor_interestadual AS fcp,
              t.cst IN ('10', '30', '70', '90') OR i.tag_icms IN ('203', '900') AS st,
              t.cst = '60' AS cst60,
              NOT nf.v3 AND t.cst IN ('10', '30', '70', '90') AS fcp_st,
              i.tag_icms IN ('101', '201', '900') AS credito_sn
         FROM (SELECT CASE WHEN NOT nf.simples THEN substr(i.tag_icms, 2, 2) END AS cst) t OFFSET 0) x)";

// The export detail of an item (Q_DetExportIndireta and the item's drawback): one detExport an
// export line of an export sale's item (each its ExportInd), or a detExport with the drawback act
// alone when the item has no export line. The lines come from the entry notes the item's service
// item exports, for a note of an indirect-export sale (origin "A"); else from the container rows
// of an indirect export, where the item's quantity is spread truncated to four decimals, the
// first row taking the remainder, so the rows add up to the item (10 over three: 3.3334, 3.3333,
// 3.3333), and the registration is padded to 12 digits; else from the order item's export rows.
// The batch's notes are found by their own keys (the notes' index), not by a scan of the notes
// for the export sub-operation.

const char* const kLinhasExportacao = R"(
WITH itens AS (
  SELECT i.id_nota_fiscal, i.id_item_nota, i.quantidade, i.drawback, i.sequencial_item_nota_servico,
         i.sequencial_item_pedido, nf.sequencial_pedido,
         coalesce(nf.origem = 'A' AND nf.venda_exportacao_indireta = 1, false) AS servico
    FROM tulva_nfe.vw_item_nfe2 i
    JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = i.id_nota_fiscal
   WHERE nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[])) AND nf.sub_operacao = 'EXP'),
fontes AS (
  SELECT i.id_nota_fiscal, i.id_item_nota, i.quantidade, i.drawback, e.chave_acesso,
         lpad(left(ce.numero_re, 12), 12, '0') AS numero_re, true AS rateio, NULL::numeric AS exportada,
         c.id_container AS ordem, ce.sequencia AS ordem2
    FROM itens i
    JOIN tulva_ven.container c ON c.sequencial_pedido = i.sequencial_pedido AND c.exportacao_indireta = 1
    JOIN tulva_ven.container_nota_entrada ce ON ce.id_container = c.id_container
    JOIN tulva_nfe.nota_fiscal e ON e.id_nota_fiscal = ce.id_nota_entrada
   WHERE NOT i.servico
  UNION ALL
  SELECT i.id_nota_fiscal, i.id_item_nota, i.quantidade, i.drawback, e.chave_acesso, left(x.numero_re, 12),
         false, x.quantidade_exportada, x.id_item_nota_exportacao, 0
    FROM itens i
    JOIN tulva_mat.item_nota_exportacao x ON x.sequencial_item_nota_servico = i.sequencial_item_nota_servico
    JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = x.sequencial_nota_entrada
    JOIN tulva_nfe.nota_fiscal e ON e.id_nota_fiscal = ne.id_nota_fiscal
   WHERE i.servico
  UNION ALL
  SELECT i.id_nota_fiscal, i.id_item_nota, i.quantidade, i.drawback, e.chave_acesso, left(p.numero_re, 12),
         false, p.quantidade_exportada, p.id_item_pedido_exportacao, 0
    FROM itens i
    JOIN tulva_ven.item_pedido_exportacao p ON p.sequencial_item_pedido = i.sequencial_item_pedido
    JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = p.sequencial_nota_entrada
    JOIN tulva_nfe.nota_fiscal e ON e.id_nota_fiscal = ne.id_nota_fiscal
   WHERE NOT i.servico
     AND NOT EXISTS (SELECT 1 FROM tulva_ven.container c
                      WHERE c.sequencial_pedido = i.sequencial_pedido AND c.exportacao_indireta = 1)),
linhas AS (
  SELECT f.*, row_number() OVER (PARTITION BY f.id_item_nota ORDER BY f.ordem, f.ordem2) AS linha,
         count(*) OVER (PARTITION BY f.id_item_nota) AS linhas
    FROM fontes f)
)";
const char* const kDetExport = R"(
SELECT nullif(trim(i.drawback), '') AS nDraw_I51,
       i.id_nota_fiscal::text || '/' || i.id_item_nota || '/exp' || coalesce(l.linha, 0) AS chave
  FROM tulva_nfe.vw_item_nfe2 i
  LEFT JOIN linhas l ON l.id_item_nota = i.id_item_nota
 WHERE i.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
   AND (l.linha IS NOT NULL OR nullif(trim(i.drawback), '') IS NOT NULL)
 ORDER BY i.id_item_nota, l.linha)";
const char* const kExportInd = R"(
SELECT l.numero_re AS nRE_I53,
       l.chave_acesso AS chNFe_I54,
       to_char(CASE WHEN NOT l.rateio THEN l.exportada
                    WHEN l.linha = 1 THEN l.quantidade - (l.linhas - 1) * trunc(l.quantidade / l.linhas, 4)
                    ELSE trunc(l.quantidade / l.linhas, 4) END, 'FM99999999990.0000') AS qExport_I55,
       l.id_nota_fiscal::text || '/' || l.id_item_nota || '/exp' || l.linha || '/ind' AS chave
  FROM linhas l
 ORDER BY l.id_item_nota, l.linha)";

// The import declaration of an entry note's item (first row), holding the item's additions: the
// transport way (the AFRMM, the customs expenses, only by sea), the intermediation and, unless it
// is on the importer's own account (1), the third party's document and state, the exporter.
// The notes are found by the batch's keys, so no plan scans the notes for their type.
const char* const kDi = R"(
SELECT i.numero_di AS nDI_I19,
       to_char(i.data_di, 'YYYY-MM-DD') AS dDI_I20,
       i.local_desembaraco AS xLocDesemb_I21,
       i.uf_desembaraco AS UFDesemb_I22,
       to_char(i.data_di, 'YYYY-MM-DD') AS dDesemb_I23,
       i.via_transporte_di AS tpViaTransp_I23a,
       CASE WHEN i.via_transporte_di = 1 THEN to_char(i.despesas_aduaneiras, 'FM99990.00') END AS vAFRMM_I23b,
       i.tipo_intermedio_di AS tpIntermedio_I23c,
       CASE WHEN i.tipo_intermedio_di <> 1 THEN tulva.so_numero(i.documento_intermediario_di) END AS CNPJ_I23d,
       CASE WHEN i.tipo_intermedio_di <> 1 THEN i.uf_intermediario_di END AS UFTerceiro_I23e,
       i.exportador_di AS cExportador_I24,
       i.id_nota_fiscal::text || '/' || i.id_item_nota || '/di' AS chave
  FROM tulva_nfe.vw_item_nfe2 i
  JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = i.id_nota_fiscal
 WHERE coalesce(nf.tipo_documento, 1) = 0 AND nullif(trim(i.numero_di), '') IS NOT NULL
   AND nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[])))";

const char* const kAdicoes = R"(
SELECT a.numero AS nAdicao_I26,
       row_number() OVER (PARTITION BY a.id_item_nota ORDER BY a.numero) AS nSeqAdic_I27,
       a.fabricante AS cFabricante_I28,
       nullif(a.desconto, 0) AS vDescDI_I29,
       nullif(trim(i.ato_drawback_di), '') AS nDraw_I29a,
       i.id_nota_fiscal::text || '/' || i.id_item_nota || '/di/' || a.numero AS chave
  FROM tulva_nfe.nota_fiscal_item_adicao a
  JOIN tulva_nfe.vw_item_nfe2 i ON i.id_item_nota = a.id_item_nota
 WHERE i.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
 ORDER BY a.id_item_nota, a.numero)";


// What the refusals read, one row a note, with the company for its CSRT. A note the manager does
// not show (VISUALIZAR other than 1) has no header row, so no key.
const char* const kVerificacoes = "WITH " VIGENCIAS(VIGENCIA("2020.006", "1.00", "intermediador_100")) R"(
SELECT nf.id_nota_fiscal, CASE WHEN v.visualizar = 1 THEN trim(coalesce(nf.chave_acesso, '')) ELSE '' END,
       coalesce(nf.tipo_documento, 1), coalesce(nf.origem, ''),
       coalesce(c.atualiza_estoque_entrada, ' ') = 'N' AND c.numero IS NOT NULL
         AND c.tipo_movimentacao_cancelamento IS NULL,
       c.numero::text || '-' || coalesce(c.descricao, ''),
       coalesce(vp.tipo_pessoa, '') = 'F', coalesce(nf.serie, ''), nf.codigo_empresa, vg.intermediador_100,
       nf.numero_documento::text,
       (SELECT string_agg(DISTINCT e.email, ',' ORDER BY e.email) FROM tulva_ven.entidade_email e
         WHERE e.id_entidade = nf.id_entidade_dest AND e.tipo_mail = 'FA'),
       (SELECT string_agg(DISTINCT e.email, ',' ORDER BY e.email)
          FROM tulva_ven.transportadora t JOIN tulva_ven.entidade_email e ON e.id_entidade = t.id_entidade
         WHERE t.sequencial_transportadora = nf.sequencial_transportadora AND e.tipo_mail = 'FA')
  FROM tulva_nfe.nota_fiscal nf
  LEFT JOIN tulva_nfe.vw_nfe2 v ON v.id_nota_fiscal = nf.id_nota_fiscal
       AND v.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
  LEFT JOIN tulva_mat.categoria_nota_entrada c ON c.numero = nf.categoria_entrada
  LEFT JOIN tulva_ven.parametros vp ON vp.codigo_empresa = nf.codigo_empresa
  )" VIGENCIAS_JUNCAO R"(
 WHERE nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[])))";

} // namespace

QString ImpressoraEdoc(platform::Connection& banco, int escolhaNaLista)
{
    return console::ImpressoraDoUsuario(console::LePreferenciaImpressora(banco), escolhaNaLista);
}

QVariantList InstalacoesUnidadeCaixa()
{
    QVariantList nomes;
    const QString lista = platform::setting(QStringLiteral("edoc/instalacoes_unidade_caixa"), QStringLiteral("LORQUEST"));
    for (const QString& nome : lista.split(u',', Qt::SkipEmptyParts))
        if (!nome.trimmed().isEmpty()) nomes.append(nome.trimmed().toUpper());
    return nomes;
}

const std::vector<Bloco>& BlocosNFe()
{
    static const std::vector<Bloco> blocos{
        {FormaBloco::Campos, QString::fromUtf8(kCabecalho)},
        {FormaBloco::Parte, QString::fromUtf8(kReferencias), QStringLiteral("Nref")},
        {FormaBloco::Cobranca, QString::fromUtf8(kFatura)},
        {FormaBloco::Cobranca, QString::fromUtf8(kDuplicatas)},
        {FormaBloco::Primeira, QString::fromUtf8(kExportacao)},
        {FormaBloco::Primeira, QString::fromUtf8(kObsCont)},
        {FormaBloco::Parte, QString::fromUtf8(kAutorizaXml), QStringLiteral("AUTXML")},
        {FormaBloco::Item, QString::fromUtf8(kItens), {},
         {{FormaBloco::Parte, QString::fromUtf8(kDi), QStringLiteral("DI"),
           {{FormaBloco::Parte, QString::fromUtf8(kAdicoes), QStringLiteral("ADI")}}},
          {FormaBloco::Primeira, {}, {}, {}, 2}, // the export registration, from the item's row
          {FormaBloco::Parte, QString::fromUtf8(kLinhasExportacao) + QString::fromUtf8(kDetExport),
           QStringLiteral("detExport"),
           {{FormaBloco::Parte, QString::fromUtf8(kLinhasExportacao) + QString::fromUtf8(kExportInd),
             QStringLiteral("ExportInd")}}}},
         0, {}, {}, false, 0}, // the items of a note in their number's order (nItem_H02)
        BlocoPagamentoCartaoNFe(),
        BlocoPagamentoNFe(),
        BlocoIntermediadorNFe(),
    };
    return blocos;
}

TextoNFe::TextoNFe(platform::Connection& banco, const std::vector<qint64>& notas, const ContextoNFe& contexto,
                   ConsultasTx2* consultas, LeituraLote leitura)
    : banco_(banco)
{
    if (!consultas) {
        proprias_ = std::make_unique<ConsultasTx2>(banco);
        consultas = proprias_.get();
    }
    QVariantList ids;
    QStringList documentos;
    for (qint64 id : notas) {
        ids.append(id);
        documentos.append(QString::number(id));
    }
    const QString rotulo = contexto.rotuloAmbiente.trimmed();
    ambiente_ = rotulo.isEmpty() ? QStringLiteral("P") : rotulo.left(1).toUpper();
    // The checks travel at the head of the blocks' read: the hash they feed is put in its place
    // by the client (the CSRT never goes to the server), so no block waits for them.
    std::vector<ConsultaAvulsa> verificacoes{{QString::fromUtf8(kVerificacoes),
                                              {{QStringLiteral("documentos"), platform::arrayLiteral(ids)},
                                               {QStringLiteral("ambiente"), ambiente_}}}};
    platform::Params parametros{{QStringLiteral("impressora"), contexto.impressoraEdoc},
                                {QStringLiteral("ambiente"), ambiente_},
                                {QStringLiteral("instalacoes_caixa"), platform::arrayLiteral(InstalacoesUnidadeCaixa())}};
    lote_ = std::make_unique<LoteTx2>(*consultas, BlocosNFe(), documentos, std::move(parametros), leitura,
                                      std::move(verificacoes));
    if (leitura == LeituraLote::Inteira) leVerificacoes();
}

void TextoNFe::leVerificacoes() const
{
    if (verificado_) return;
    const platform::Result& r = lote_->avulsa(0);
    QHash<qint64, QString> csrts;
    for (int i = 0; i < r.rowCount(); ++i) {
        const qint64 id = r.value(i, 0).toLongLong();
        Nota n;
        n.chave = r.value(i, 1).toString();
        n.tipoNf = r.value(i, 2).toInt();
        n.origem = r.value(i, 3).toString();
        n.categoriaSemEstorno = r.value(i, 4).toBool();
        n.categoria = r.value(i, 5).toString();
        n.pessoaFisica = r.value(i, 6).toBool();
        n.serie = r.value(i, 7).toString();
        n.vigenciaIntermediador = r.value(i, 9).toDate();
        n.numero = r.value(i, 10).toString();
        n.emailsDestinatario = r.value(i, 11).toString();
        n.emailsTransportadora = r.value(i, 12).toString();
        const qint64 empresa = r.value(i, 8).toLongLong();
        if (!csrts.contains(empresa)) csrts.insert(empresa, CsrtDaEmpresa(empresa));
        const QString csrt = csrts.value(empresa);
        if (!csrt.isEmpty() && !n.chave.isEmpty()) n.hash = HashCSRT(csrt, n.chave);
        notas_.insert(id, n);
    }
    verificado_ = true;
}

void TextoNFe::coleta() const
{
    lote_->coleta();
    leVerificacoes();
}

void TextoNFe::gerarTX2NFe(console::TNFe& nfe) const
{
    leVerificacoes();
    const Nota n = notas_.value(nfe.id_nota);
    nfe.chave_acesso = n.chave;
    if (n.chave.isEmpty())
        throw platform::Error(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    if (n.tipoNf == 0 && n.origem == QLatin1String("ES") && n.categoriaSemEstorno)
        throw platform::Error(QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de "
                                             "Movimentação de Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: ")
                              + n.categoria);
    if (n.pessoaFisica) {
        bool numero = false;
        const int serie = n.serie.trimmed().toInt(&numero);
        if (!numero || serie < 920 || serie > 969)
            throw platform::Error(QStringLiteral("Atenção! Série ") + n.serie
                                  + QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de "
                                                   "emitente utilize série entre 920 e 969"));
    }
    QStringList lista{kIncluir};
    lote_->escreve(lista, QString::number(nfe.id_nota));
    poeHashCSRT(lista, n.hash);
    montarEmailNFe(lista, n.emailsDestinatario, n.emailsTransportadora, n.numero);
    lista.append(kSalvar);
    verificaMeioPagamento(nfe, lista, n);
    nfe.NFe = lista;
}

// The header writes the hash's line where the note sends one; its value is the note's own hash,
// or, without a CSRT for the company, no line at all.
void TextoNFe::poeHashCSRT(QStringList& lista, const QString& hash)
{
    static const QLatin1String nome("hashcsrt_zd09");
    for (qsizetype i = 1; i < lista.size(); ++i) {
        const QString& linha = lista.at(i);
        if (!LinhaDoCampo(linha, nome)) continue;
        if (hash.isEmpty())
            lista.removeAt(i);
        else
            lista[i] = linha.left(nome.size() + 1) + hash;
        return;
    }
}

void TextoNFe::verificaMeioPagamento(const console::TNFe& nfe, QStringList& lista, const Nota& n) const
{
    ConcluiPagamentosNFe(banco_, nfe.id_nota, lista, n.vigenciaIntermediador, ambiente_);
}

QString TextoNFe::gravaArquivos(const std::vector<console::TNFe>& notas) const
{
    return GravaTextosTx2(banco_, notas);
}

// One statement for the batch; inside the caller's transaction the unit is a savepoint, so a
// failed store leaves the rest of the caller's work usable.
QString GravaTextosTx2(platform::Connection& banco, const std::vector<console::TNFe>& notas)
{
    QVariantList ids, textos;
    for (const console::TNFe& n : notas) {
        if (n.NFe.isEmpty()) continue;
        ids.append(n.id_nota);
        textos.append(n.NFe.join(QStringLiteral("\r\n")));
    }
    if (ids.isEmpty()) return {};
    try {
        platform::Transaction t(banco);
        banco.execute(QStringLiteral(R"(
            UPDATE tulva_nfe.nota_fiscal nf SET arquivo_tx2 = t.texto
              FROM unnest(CAST(:ids AS numeric[]), CAST(:textos AS text[])) AS t(id, texto)
             WHERE nf.id_nota_fiscal = t.id)"),
                      {{QStringLiteral("ids"), platform::arrayLiteral(ids)},
                       {QStringLiteral("textos"), platform::arrayLiteral(textos)}});
        t.commit();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace tulva::fiscal_docs::text
