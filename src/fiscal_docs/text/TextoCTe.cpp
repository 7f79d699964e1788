// The CT-e's document text: the main block in its three layouts, the group blocks and the e-mail line.
#include "fiscal_docs/text/TextoCTe.h"

#include "fiscal_docs/text/EscritorTx2.h"
#include "fiscal_docs/text/RegrasEmail.h"
#include "platform/Error.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace tulva::fiscal_docs::text {

namespace {

// The CT-e of the batch with its layout: 4 for "4.00", 3 for "3.00", 2 for any other value (the
// layout that declares version "2.00").
const char* const kCtesDoLote = R"(
WITH c AS (
  SELECT v.*, CASE trim(v.versao_modal) WHEN '4.00' THEN 4 WHEN '3.00' THEN 3 ELSE 2 END AS lay
    FROM tulva_fis.v_cte v
   WHERE v.id_cte = ANY(CAST(:documentos AS numeric[])))
)";

// The previous documents of a CT-e with their issuer's role: its trip order's, or its own list
// when it has no trip order.
const char* const kAnteriores = R"(,
anteriores AS (
  SELECT c.id_cte, d.chave_acesso, vp.emissor_doc_anterior_papel AS papel, true AS da_viagem
    FROM c JOIN tulva_fis.cte_viagem_pedido vp ON vp.id_cte = c.id_cte
    JOIN tulva_fis.viagem_pedido_docanterior d ON d.id_viagem_pedido = vp.id_viagem_pedido
   WHERE trim(d.chave_acesso) <> ''
  UNION ALL
  SELECT c.id_cte, d.chave_acesso, c.emissor_doc_anterior_papel, false
    FROM c JOIN tulva_fis.cte_docanterior d ON d.id_cte = c.id_cte
   WHERE trim(d.chave_acesso) <> ''
     AND NOT EXISTS (SELECT 1 FROM tulva_fis.cte_viagem_pedido vp WHERE vp.id_cte = c.id_cte))
)";

// Q_TagsCTe. Each field's rule by layout; the parties are tulva_fis.v_cte_entidade by their role.
// The hash's column is its place, filled by the client (the CSRT never reaches the database).
const char* const kPrincipal = R"(
SELECT CASE WHEN c.lay = 2 THEN '2.00' ELSE c.versao_modal END AS versao_2,
       'CTe' || c.chave_acesso AS id_3,
       c.codigo_uf AS cUF_5, c.codigo_numerico AS cCT_6, c.cfop AS CFOP_7, c.natureza_operacao AS natOp_8,
       CASE WHEN c.lay = 2 THEN c.forma_pagamento END AS forpag_9,
       c.modelo AS mod_10, c.serie AS serie_11, c.numero_documento AS nCT_12,
       CASE WHEN c.lay = 2 THEN c.dh_emissao ELSE c.dh_emissao || c.fuso_emitente END AS dhEmi_13,
       c.tipo_impressao AS tpImp_14, c.forma_emissao AS tpEmis_15, c.digito_verificador AS cDV_16,
       c.tipo_ambiente AS tpAmb_17, c.tipo_cte AS tpCTE_18, 0 AS procEmi_19, c.versao_processo AS verProc_20,
       CASE WHEN c.lay = 3 AND c.tipo_cte = 1 THEN c.chave_cte_complementado END AS chCTE_1414,
       CASE WHEN c.lay = 2 THEN c.chave_cte_referenciado END AS RefCTE_21,
       c.cmun_env AS cMunEnv_672, c.xmun_env AS xMunEnv_673, c.uf_env AS UFEnv_674,
       '01' AS modal_25, c.tipo_servico AS tpServ_26,
       c.cmun_ini AS cMunIni_27, c.xmun_ini AS xMunIni_28, c.uf_ini AS UFini_29,
       c.cmun_fim AS cMunFim_30, c.xmun_fim AS xMunFim_31, c.uf_fim AS UFFim_32, c.retira AS retira_33,
       CASE WHEN c.lay > 2 THEN
         CASE WHEN tp.nao_contribuinte_icms = 1 THEN 9
              WHEN upper(trim(tp.ie)) = 'ISENTO' THEN 2 ELSE 1 END END AS indIEToma_1406,
       CASE WHEN c.tomador_papel BETWEEN 0 AND 3 THEN c.tomador_papel END AS toma_36,
       CASE WHEN c.tomador_papel = 4 THEN 4 END AS toma_38,
       CASE WHEN c.tomador_papel = 4 THEN tm.cnpj END AS cnpj_39,
       CASE WHEN c.tomador_papel = 4 THEN tm.cpf END AS cpf_40,
       CASE WHEN c.tomador_papel = 4 THEN tm.ie END AS ie_41,
       CASE WHEN c.tomador_papel = 4 THEN tm.nome END AS xNome_42,
       CASE WHEN c.tomador_papel = 4 THEN tm.fantasia END AS xFant_43,
       CASE WHEN c.tomador_papel = 4 THEN tm.fone END AS fone_44,
       CASE WHEN c.tomador_papel = 4 THEN tm.endereco END AS xLgr_45,
       CASE WHEN c.tomador_papel = 4 THEN tm.numero END AS nro_46,
       CASE WHEN c.tomador_papel = 4 THEN tm.complemento END AS xCpl_47,
       CASE WHEN c.tomador_papel = 4 THEN tm.bairro END AS xBairro_48,
       CASE WHEN c.tomador_papel = 4 THEN tm.cmun END AS cMun_49,
       CASE WHEN c.tomador_papel = 4 THEN tm.xmun END AS xMun_50,
       CASE WHEN c.tomador_papel = 4 THEN tm.cep END AS CEP_51,
       CASE WHEN c.tomador_papel = 4 THEN tm.uf END AS UF_52,
       CASE WHEN c.tomador_papel = 4 THEN tm.cpais END AS cPais_53,
       CASE WHEN c.tomador_papel = 4 THEN tm.xpais END AS xPais_54,
       CASE WHEN c.tomador_papel = 4 THEN tm.email END AS Email_601,
       to_char(c.contingencia_data, 'YYYY-MM-DD"T"HH24:MI:SS') AS dhCont_602, c.contingencia_justificativa AS xJust_603,
       c.observacao AS xObs_87,
       em.cnpj AS cnpj_95, em.ie AS ie_96, CASE WHEN c.tipo_ambiente = 1 THEN em.nome ELSE h.texto END AS xNome_97,
       em.fantasia AS xFant_98, em.endereco AS xLgr_99, em.numero AS nro_100, em.complemento AS xCpl_101,
       em.bairro AS xBairro_102, em.cmun AS cMun_103, em.xmun AS xMun_104, em.cep AS CEP_105, em.uf AS UF_106,
       em.fone AS fone_110,
       CASE WHEN c.lay = 4 THEN em.regime_tributario END AS CRT_1573,
       re.cnpj AS cnpj_112, re.cpf AS cpf_113, re.ie AS ie_114,
       CASE WHEN c.tipo_ambiente = 1 THEN re.nome ELSE h.texto END AS xNome_115, re.fantasia AS xFant_116,
       re.fone AS fone_117, re.endereco AS xLgr_118, re.numero AS nro_119, re.complemento AS xCpl_120,
       re.bairro AS xBairro_121, re.cmun AS cMun_122, re.xmun AS xMun_123, re.cep AS CEP_124, re.uf AS UF_125,
       re.cpais AS cPais_126, re.xpais AS xPais_127, re.email AS email_604,
       ex.cnpj AS cnpj_165, ex.cpf AS cpf_166, ex.ie AS ie_167,
       CASE WHEN ex.cnpj IS NOT NULL OR ex.cpf IS NOT NULL THEN
         CASE WHEN c.tipo_ambiente = 1 THEN ex.nome ELSE h.texto END END AS xNome_168,
       ex.fone AS fone_169, ex.endereco AS xLgr_170, ex.numero AS nro_171, ex.complemento AS xCpl_172,
       ex.bairro AS xBairro_173, ex.cmun AS cMun_174, ex.xmun AS xMun_175, ex.cep AS CEP_176, ex.uf AS UF_177,
       ex.cpais AS cPais_179, ex.xpais AS xPais_180,
       rc.cnpj AS cnpj_182, rc.cpf AS cpf_183, rc.ie AS ie_184,
       CASE WHEN rc.cnpj IS NOT NULL OR rc.cpf IS NOT NULL THEN
         CASE WHEN c.tipo_ambiente = 1 THEN rc.nome ELSE h.texto END END AS xNome_185,
       rc.fone AS fone_186, rc.endereco AS xLgr_187, rc.numero AS nro_188, rc.complemento AS xCpl_189,
       rc.bairro AS xBairro_190, rc.cmun AS cMun_191, rc.xmun AS xMun_192, rc.cep AS CEP_193, rc.uf AS UF_194,
       rc.cpais AS cPais_196, rc.xpais AS xPais_197,
       de.cnpj AS cnpj_199, de.cpf AS cpf_200, de.ie AS ie_201,
       CASE WHEN c.tipo_ambiente = 1 THEN de.nome ELSE h.texto END AS xNome_202,
       de.fone AS fone_203, de.endereco AS xLgr_205, de.numero AS nro_206, de.complemento AS xCpl_207,
       de.bairro AS xBairro_208, de.cmun AS cMun_209, de.xmun AS xMun_210, de.cep AS CEP_211, de.uf AS UF_212,
       de.cpais AS cPais_213, de.xpais AS xPais_214, de.email AS email_608,
       CASE WHEN c.lay = 2 AND c.retirada_diferente = 1 THEN rt.cnpj END AS cnpj_217,
       CASE WHEN c.lay = 2 AND c.retirada_diferente = 1 THEN rt.nome END AS xNome_219,
       CASE WHEN c.lay = 2 AND c.retirada_diferente = 1 THEN rt.endereco END AS xLgr_220,
       CASE WHEN c.lay = 2 AND c.retirada_diferente = 1 THEN rt.numero END AS nro_221,
       CASE WHEN c.lay = 2 AND c.retirada_diferente = 1 THEN rt.bairro END AS xBairro_223,
       CASE WHEN c.lay = 2 AND c.retirada_diferente = 1 THEN rt.cmun END AS cMun_224,
       CASE WHEN c.lay = 2 AND c.retirada_diferente = 1 THEN rt.xmun END AS xMun_225,
       CASE WHEN c.lay = 2 AND c.retirada_diferente = 1 THEN rt.uf END AS uf_226,
       c.valor_prest_servico_total AS vTPrest_228, c.valor_prestacao_servico_total AS vRec_229,
       CASE WHEN i.cst = '00' THEN '00' END AS cst_609,
       CASE WHEN i.cst = '00' THEN c.icms_base END AS vBC_610,
       CASE WHEN i.cst = '00' THEN c.icms_aliquota END AS pICMS_611,
       CASE WHEN i.cst = '00' THEN c.icms_valor END AS vICMS_612,
       CASE WHEN i.cst = '20' THEN '20' END AS cst_613,
       CASE WHEN i.cst = '20' THEN c.icms_reducao END AS pRedBC_614,
       CASE WHEN i.cst = '20' THEN c.icms_base END AS vBC_615,
       CASE WHEN i.cst = '20' THEN c.icms_aliquota END AS pICMS_616,
       CASE WHEN i.cst = '20' THEN c.icms_valor END AS vICMS_617,
       CASE WHEN i.cst IN ('40', '41', '51') THEN i.cst END AS cst_618,
       CASE WHEN i.cst = '60' THEN '60' END AS cst_619,
       CASE WHEN i.cst = '60' THEN c.icms_base END AS vBCSTRet_620,
       CASE WHEN i.cst = '60' THEN c.icms_valor END AS vICMSSTRet_621,
       CASE WHEN i.cst = '60' THEN c.icms_aliquota END AS pICMSSTRet_622,
       CASE WHEN i.cst = '90' AND i.mesma_uf THEN '90' END AS cst_624,
       CASE WHEN i.cst = '90' AND i.mesma_uf THEN c.icms_reducao END AS pRedBC_625,
       CASE WHEN i.cst = '90' AND i.mesma_uf THEN c.icms_base END AS vBC_626,
       CASE WHEN i.cst = '90' AND i.mesma_uf THEN c.icms_aliquota END AS pICMS_627,
       CASE WHEN i.cst = '90' AND i.mesma_uf THEN c.icms_valor END AS vICMS_628,
       CASE WHEN i.cst = '90' AND NOT i.mesma_uf THEN '90' END AS cst_630,
       CASE WHEN i.cst = '90' AND NOT i.mesma_uf THEN c.icms_reducao END AS pRedBCOutraUF_631,
       CASE WHEN i.cst = '90' AND NOT i.mesma_uf THEN c.icms_base END AS vBCOutraUF_632,
       CASE WHEN i.cst = '90' AND NOT i.mesma_uf THEN c.icms_aliquota END AS pICMSOutraUF_633,
       CASE WHEN i.cst = '90' AND NOT i.mesma_uf THEN c.icms_valor END AS vICMSOutraUF_634,
       CASE WHEN c.icms_simples_nacional = 1 THEN 1 END AS indSN_635,
       c.informacao_fisco AS infAdFisco_267,
       CASE WHEN c.tipo_cte IN (0, 3) THEN to_char(c.valor_total_carga, 'FM99999999999990.00') END AS vCarga_671,
       CASE WHEN c.tipo_cte IN (0, 3) THEN c.produto_predominante END AS proPred_271,
       CASE WHEN c.tipo_cte IN (0, 3) THEN c.versao_modal END AS versaoModal_636,
       CASE WHEN c.tipo_cte IN (0, 3) THEN c.numero_documento END AS nfat_637,
       CASE WHEN c.tipo_cte IN (0, 3) THEN c.valor_prest_servico_total END AS vOrig_638,
       NULL AS vDesc_639,
       CASE WHEN c.tipo_cte IN (0, 3) THEN c.valor_prest_servico_total END AS vLiq_640,
       CASE WHEN c.tipo_cte = 3 THEN c.ctesub_ch_acesso_cte_original END AS chcte_452,
       CASE WHEN c.lay = 4 AND c.tipo_cte = 3 AND
                 (coalesce(sb.tomador_papel, 0) <> coalesce(c.tomador_papel, 0)
                  OR coalesce(sb.id_entidade_toma, 0) <> coalesce(c.id_entidade_toma, 0)) THEN 1 END AS indAlteraToma_1412,
       CASE WHEN c.lay < 4 AND c.tipo_cte = 3 AND c.ctesub_tomador_icms = 1 AND c.ctesub_chv_nfe_emitido_tomador = 1
            THEN c.ctesub_chave_nfe_tomador END AS refNFe_454,
       CASE WHEN c.lay < 4 AND c.tipo_cte = 3 AND c.ctesub_tomador_icms = 1 AND c.ctesub_chv_cte_emitido_tomador = 1
            THEN c.ctesub_chave_cte_tomador END AS refCTe_463,
       CASE WHEN s.doc THEN c.ctesub_doc_cnpj END AS cnpj_456,
       CASE WHEN s.doc THEN c.ctesub_doc_modelo END AS mod_457,
       CASE WHEN s.doc THEN c.ctesub_doc_serie END AS serie_458,
       CASE WHEN s.doc THEN c.ctesub_doc_numero END AS nro_460,
       CASE WHEN s.doc THEN c.ctesub_doc_valor END AS valor_461,
       CASE WHEN s.doc THEN to_char(c.ctesub_doc_data, 'YYYY-MM-DD') END AS dEmi_462,
       CASE WHEN c.lay = 2 AND c.tipo_cte = 3 AND c.ctesub_tomador_icms = 0 THEN c.ctesub_chave_cte_anulacao END AS refCTeAnu_465,
       CASE WHEN c.lay < 4 AND c.tipo_cte = 2 THEN c.anulacao_chave_cte END AS chCTe_509,
       CASE WHEN c.lay < 4 AND c.tipo_cte = 2 THEN to_char(c.anulacao_data_declaracao, 'YYYY-MM-DD') END AS dEmi_510,
       CASE WHEN c.tipo_cte IN (0, 3) THEN c.rntrc END AS rntrc_305,
       CASE WHEN c.lay = 2 AND c.tipo_cte IN (0, 3) THEN to_char(c.data_prevista_entrega, 'YYYY-MM-DD') END AS dPrev_306,
       CASE WHEN c.lay = 2 AND c.tipo_cte IN (0, 3) THEN c.mrodo_lotacao END AS lota_307,
       CASE WHEN c.lay = 2 THEN c.ciot END AS CIOT_1001,
       CASE WHEN c.lay = 2 THEN c.chave_cte_complementado END AS chave_467,
       c.motorista_nome AS xNome_354, c.motorista_cpf AS cpf_355,
       CASE WHEN d.difal THEN c.difal_base END AS vBCUFFim_676,
       CASE WHEN d.difal THEN c.difal_perc_fcp END AS pFCPUFFim_677,
       CASE WHEN d.difal THEN replace(c.difal_aliquota_destino, ',', '.') END AS pICMSUFFim_678,
       CASE WHEN d.difal THEN c.difal_perc_interestadual END AS pICMSInter_679,
       CASE WHEN d.difal AND c.lay < 4 THEN c.difal_perc_partilha END AS pICMSInterPart_680,
       CASE WHEN d.difal THEN c.difal_valor_fcp END AS vFCPUFFim_681,
       CASE WHEN d.difal THEN c.difal_valor_destino END AS vICMSUFFim_682,
       CASE WHEN d.difal THEN c.difal_valor_origem END AS vICMSUFIni_683,
       p.cnpj_resp_tecnico AS CNPJ_471, p.nome_resp_tecnico AS xContato_472,
       p.email_resp_tecnico AS email_473, p.fone_resp_tecnico AS fone_474,
       CASE WHEN p.envia_hash_resp_tecnico = 1 THEN to_char(p.id_csrt_resp_tecnico, 'FM000') END AS idCSRT_475,
       CASE WHEN p.envia_hash_resp_tecnico = 1 THEN '' END AS hashCSRT_476,
       c.id_cte AS caminho
  FROM c
  CROSS JOIN (SELECT 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'::text AS texto) h
  LEFT JOIN tulva_nfe.parametros p ON p.codigo_empresa = c.codigo_empresa
  LEFT JOIN tulva_fis.v_cte_entidade em ON em.id_entidade = c.id_entidade_emit
  LEFT JOIN tulva_fis.v_cte_entidade re ON re.id_entidade = c.id_entidade_rem
  LEFT JOIN tulva_fis.v_cte_entidade ex ON ex.id_entidade = c.id_entidade_exped
  LEFT JOIN tulva_fis.v_cte_entidade rc ON rc.id_entidade = c.id_entidade_receb
  LEFT JOIN tulva_fis.v_cte_entidade de ON de.id_entidade = c.id_entidade_dest
  LEFT JOIN tulva_fis.v_cte_entidade tm ON tm.id_entidade = c.id_entidade_toma
  LEFT JOIN tulva_fis.v_cte_entidade rt ON rt.id_entidade = c.id_entidade_retirada
  LEFT JOIN tulva_fis.v_cte_entidade tp ON tp.id_entidade = CASE c.tomador_papel
         WHEN 0 THEN c.id_entidade_rem WHEN 1 THEN c.id_entidade_exped WHEN 2 THEN c.id_entidade_receb
         WHEN 3 THEN c.id_entidade_dest WHEN 4 THEN c.id_entidade_toma END
  LEFT JOIN tulva_fis.cte sb ON sb.id_cte = c.id_cte_substituido
  CROSS JOIN LATERAL (SELECT CASE WHEN c.icms_simples_nacional = 1 THEN NULL ELSE trim(c.icms_cst) END AS cst,
                             c.uf_ini IS NOT DISTINCT FROM em.uf AS mesma_uf) i
  CROSS JOIN LATERAL (SELECT c.lay < 4 AND c.tipo_cte = 3 AND c.ctesub_tomador_icms = 1 AND c.ctesub_inf_nfe_cte_tomador = 1
                             AS doc) s
  CROSS JOIN LATERAL (SELECT coalesce(CAST(nullif(replace(trim(c.difal_aliquota_destino), ',', '.'), '') AS numeric), 0) > 0
                             AS difal) d
 ORDER BY c.id_cte)";

// The model is padded to two digits first, so "1" is read as "01". A row is either a key row
// (model 55, with key and PIN) or an invoice row with series, number and values; the columns of
// the other kind stay NULL. That makes mod_605 NULL just for model 55, and it is the column the
// block table names beside InfNF. The coalesce on the service type matters: NULL NOT IN (3, 4) is
// not true, so a CT-e without a service type would otherwise lose its documents.
const char* const kDocumentosNF = R"(
SELECT CASE WHEN m.modelo <> '55' THEN m.modelo END AS mod_605,
       CASE WHEN m.modelo <> '55' THEN d.serie END AS serie_132,
       CASE WHEN m.modelo <> '55' THEN d.numero END AS nDoc_133,
       CASE WHEN m.modelo <> '55' THEN to_char(d.data_emissao, 'YYYY-MM-DD') END AS dEmi_134,
       CASE WHEN m.modelo <> '55' THEN to_char(d.valor_base_icms, 'FM9999999999990.00') END AS vBC_135,
       CASE WHEN m.modelo <> '55' THEN to_char(d.valor_icms, 'FM9999999999990.00') END AS vICMS_136,
       CASE WHEN m.modelo <> '55' THEN to_char(d.valor_base_st, 'FM9999999999990.00') END AS vBCST_137,
       CASE WHEN m.modelo <> '55' THEN to_char(d.valor_st, 'FM9999999999990.00') END AS vST_138,
       CASE WHEN m.modelo <> '55' THEN to_char(d.valor_produtos, 'FM9999999999990.00') END AS vProd_139,
       CASE WHEN m.modelo <> '55' THEN to_char(d.valor_documento, 'FM9999999999990.00') END AS vNF_140,
       CASE WHEN m.modelo <> '55' THEN d.cfop END AS nCFOP_141,
       CASE WHEN m.modelo <> '55' AND c.lay = 2 AND c.retirada_diferente = 1 THEN d.retirada_cnpj END AS cnpj_145,
       CASE WHEN m.modelo = '55' THEN d.nfe_chave_acesso END AS chave_156,
       CASE WHEN m.modelo = '55' THEN d.pin END AS pin_157,
       c.id_cte AS caminho
  FROM c JOIN tulva_fis.cte_documento d ON d.id_cte = c.id_cte
  CROSS JOIN LATERAL (SELECT lpad(trim(d.modelo), 2, '0') AS modelo) m
 WHERE c.tipo_cte NOT IN (1, 2) AND coalesce(c.tipo_servico, 0) NOT IN (3, 4) AND m.modelo IN ('01', '04', '55')
 ORDER BY c.id_cte, d.id_cte_documento)";

// Covers the models 00, 10 and 99, none of which is in the list of the query above, so a document
// lands in one of the two blocks at most, and a model in neither list is not written. Only 99 gets
// the description "Outros". CT-e type 2 is kept here, while the query above leaves it out.
const char* const kDocumentosOutros = R"(
SELECT lpad(trim(d.modelo), 2, '0') AS tpDoc_159,
       CASE WHEN lpad(trim(d.modelo), 2, '0') = '99' THEN 'Outros' END AS descOutros_160,
       d.numero AS nDoc_161, to_char(d.data_emissao, 'YYYY-MM-DD') AS dEmi_162,
       to_char(d.valor_documento, 'FM9999999999990.00') AS vDocFisc_163,
       to_char(d.data_prevista, 'YYYY-MM-DD') AS dPrev_801,
       c.id_cte AS caminho
  FROM c JOIN tulva_fis.cte_documento d ON d.id_cte = c.id_cte
 WHERE c.tipo_cte <> 1 AND coalesce(c.tipo_servico, 0) NOT IN (3, 4)
   AND lpad(trim(d.modelo), 2, '0') IN ('00', '10', '99')
 ORDER BY c.id_cte, d.id_cte_documento)";

// The name is cut to its first 15 characters. The material is a left join, so a component whose
// material is not found still gives its row, with a NULL name. The mask writes two decimals, a
// point and no padding: 1234.5 becomes "1234.50" and 0.5 becomes "0.50".
const char* const kComponentes = R"(
SELECT substr(m.nome, 1, 15) AS xNome_231, to_char(s.valor, 'FM99999999999990.00') AS vComp_232,
       c.id_cte AS caminho
  FROM c JOIN tulva_fis.cte_servico_componente s ON s.id_cte = c.id_cte
  JOIN tulva_fis.cte_componente_transporte t ON t.id_componente_transporte = s.id_componente_transporte
  LEFT JOIN tulva_mat.material m ON m.codigo_material = t.codigo_material
 WHERE c.tipo_cte <> 1
 ORDER BY c.id_cte, s.id_cte_servico_componente)";

// The measure type of the unit's own view wins, and the one stored with the cargo row is used only
// when the view has none for that unit. Quantities are written with four decimals: 12.5 becomes
// "12.5000". Only CT-e types 0 and 3 have this block, the same types for which the main query
// fills its cargo fields.
const char* const kCarga = R"(
SELECT g.unidade AS cUnid_274, coalesce(tm.tipo_medida, g.tipo_medida) AS tpMed_275,
       to_char(g.quantidade, 'FM999999999990.0000') AS qCarga_276,
       c.id_cte AS caminho
  FROM c JOIN tulva_fis.cte_carga g ON g.id_cte = c.id_cte
  LEFT JOIN tulva_fis.v_cte_tipo_medida tm ON tm.codigo_unidade = g.unidade
 WHERE c.tipo_cte IN (0, 3)
 ORDER BY c.id_cte, g.id_cte_carga)";

// Written only in the layout numbered 2, for CT-e types 0 and 3; the endorsement number is filled
// for type 0 alone. A cargo value of zero is treated like a missing one and gives NULL, not
// "0.00".
const char* const kSeguro = R"(
SELECT s.responsavel_seguro AS respSeg_299, s.nome_seguradora AS xSeg_300, s.numero_apolice AS nApol_301,
       CASE WHEN c.tipo_cte = 0 THEN s.numero_averbacao END AS nAver_302,
       CASE WHEN coalesce(s.valor_carga, 0) <> 0 THEN to_char(s.valor_carga, 'FM99999999999990.00') END AS vCarga_675,
       c.id_cte AS caminho
  FROM c JOIN tulva_fis.cte_seguro s ON s.id_cte = c.id_cte
 WHERE c.tipo_cte IN (0, 3) AND c.lay = 2
 ORDER BY c.id_cte, s.id_cte_seguro)";

// The issuer of the previous documents: the party of its role, or the entity whose CPF or CNPJ
// the first key carries (positions 7 to 20); one row a CT-e.
const char* const kEmissorAnterior = R"(
SELECT DISTINCT ON (c.id_cte)
       coalesce(e.cnpj, e.cpf, substr(a.chave_acesso, 7, 14)) AS CNPJ_284, e.ie AS IE_286, e.uf AS UF_287,
       e.nome AS xNome_288,
       c.id_cte AS caminho
  FROM c JOIN anteriores a ON a.id_cte = c.id_cte
  LEFT JOIN tulva_ven.entidade k ON a.papel IS NULL
        AND regexp_replace(k.cpf_cnpj, '\D', '', 'g') = substr(a.chave_acesso, 7, 14)
  LEFT JOIN tulva_fis.v_cte_entidade e ON e.id_entidade = CASE a.papel
         WHEN 0 THEN c.id_entidade_rem WHEN 1 THEN c.id_entidade_exped WHEN 2 THEN c.id_entidade_receb
         WHEN 3 THEN c.id_entidade_dest WHEN 4 THEN c.id_entidade_toma ELSE k.id_entidade END
 WHERE coalesce(c.tipo_servico, 0) NOT IN (3, 4)
 ORDER BY c.id_cte, a.chave_acesso)";

// The path is the CT-e's id and a running number: CT-e 50 with two keys gives "50/1" and "50/2",
// while the row of its issuer has the path "50". The number comes from row_number, so a repeated
// key still gets a path of its own. The filter on the service type must stay the same as in the
// issuer's query, or there would be key rows whose CT-e has no issuer row.
const char* const kDocumentoAnterior = R"(
SELECT a.chave_acesso AS chCTe_1410,
       c.id_cte || '/' || row_number() OVER (PARTITION BY c.id_cte ORDER BY a.chave_acesso) AS caminho
  FROM c JOIN anteriores a ON a.id_cte = c.id_cte
 WHERE coalesce(c.tipo_servico, 0) NOT IN (3, 4)
 ORDER BY c.id_cte, a.chave_acesso)";

// The counterpart of the two queries above for service type 4, which they exclude, so a previous
// key is written in one form or the other and not in both. For service type 3 neither form is
// written. A CT-e without a service type fails this equality and goes to the issuer form, where
// NULL is read as 0.
const char* const kMultimodal = R"(
SELECT a.chave_acesso AS ChCTeMultimodal_1415,
       c.id_cte AS caminho
  FROM c JOIN anteriores a ON a.id_cte = c.id_cte
 WHERE c.tipo_servico = 4
 ORDER BY c.id_cte, a.chave_acesso)";

// One block per complemented CT-e, and in the layouts from 4.00 one more with the CT-e's own
// complemented key (its path ends in 0: no components under it).
const char* const kComplemento = R"(
SELECT chave_467, chCTE_1414, caminho FROM (
  SELECT k.chave_acesso AS chave_467, NULL AS chCTE_1414, c.id_cte || '/' || k.id_cte_complemento AS caminho,
         c.id_cte, 0 AS ordem, k.id_cte_complemento AS ordem2
    FROM c JOIN tulva_fis.cte_complemento k ON k.id_cte = c.id_cte
   WHERE c.tipo_cte = 1
  UNION ALL
  SELECT NULL, c.chave_cte_complementado, c.id_cte || '/0', c.id_cte, 1, 0
    FROM c
   WHERE c.tipo_cte = 1 AND c.lay >= 4) x
 ORDER BY id_cte, ordem, ordem2)";

// The path has three parts, CT-e, complement and component: "50/7/3" continues the path "50/7" of
// its complement's row. Both queries must build the first two parts alike. The name is written
// whole here, unlike the component block, which cuts it to 15 characters.
const char* const kComplementoComponente = R"(
SELECT m.nome AS xNome_471, to_char(k.valor, 'FM99999999999990.00') AS vComp_472,
       c.id_cte || '/' || k.id_cte_complemento || '/' || k.id_cte_complemento_componente AS caminho
  FROM c JOIN tulva_fis.cte_complemento p ON p.id_cte = c.id_cte
  JOIN tulva_fis.cte_complemento_componente k ON k.id_cte_complemento = p.id_cte_complemento
  LEFT JOIN tulva_mat.material m ON m.codigo_material = k.codigo_material
 WHERE c.tipo_cte = 1
 ORDER BY c.id_cte, k.id_cte_complemento, k.id_cte_complemento_componente)";

// Punctuation is removed and the digits are filled with zeros on the left up to 14, so a number
// stored without its leading zero gets it back. The padding has to come after the removal,
// otherwise the punctuation would count towards the 14. Written only in the layout numbered 2, for
// CT-e types 0 and 3.
const char* const kValePedagio = R"(
SELECT lpad(regexp_replace(v.cnpj_fornecedor, '\D', '', 'g'), 14, '0') AS CNPJForn_1002,
       v.numero_comprovante AS nCompra_1003,
       lpad(regexp_replace(v.cnpj_responsavel, '\D', '', 'g'), 14, '0') AS CNPJPg_1004,
       c.id_cte AS caminho
  FROM c JOIN tulva_fis.cte_vale_pedagio v ON v.id_cte = c.id_cte
 WHERE c.tipo_cte IN (0, 3) AND c.lay = 2
 ORDER BY c.id_cte, v.id_cte_vale_pedagio)";

// At most four vehicles, the first four of the CT-e, then the trailers (tpVeic 1) first. From
// layout 3.00 each is an observation with its plate.
const char* const kVeiculos = R"(
SELECT CASE WHEN c.lay = 2 THEN v.codigo_interno END AS cInt_332,
       CASE WHEN c.lay = 2 THEN lpad(v.renavam, 9, '0') END AS renavam_333,
       CASE WHEN c.lay = 2 THEN v.placa END AS placa_334,
       CASE WHEN c.lay = 2 THEN v.tara END AS tara_335,
       CASE WHEN c.lay = 2 THEN v.capacidade_kg END AS capKG_336,
       CASE WHEN c.lay = 2 THEN coalesce(v.capacidade_m3, 0) END AS capM3_337,
       CASE WHEN c.lay = 2 THEN v.tipo_propriedade END AS tpProp_338,
       CASE WHEN c.lay = 2 THEN t.tpveic END AS tpVeic_339,
       CASE WHEN c.lay = 2 THEN coalesce(v.tipo_rodado, '00') END AS tpRod_340,
       CASE WHEN c.lay = 2 THEN coalesce(v.tipo_carroceria, '00') END AS tpCar_341,
       CASE WHEN c.lay = 2 THEN v.uf END AS uf_342,
       CASE WHEN c.lay = 2 AND t.terceiro AND v.proprietario_tipo = 'F'
            THEN lpad(regexp_replace(v.proprietario_cpf_cnpj, '\D', '', 'g'), 11, '0') END AS CPF_344,
       CASE WHEN c.lay = 2 AND t.terceiro AND v.proprietario_tipo = 'J'
            THEN lpad(regexp_replace(v.proprietario_cpf_cnpj, '\D', '', 'g'), 14, '0') END AS CNPJ_345,
       CASE WHEN c.lay = 2 AND t.terceiro THEN lpad(v.rntrc_proprietario, 8, '0') END AS RNTRC_346,
       CASE WHEN c.lay = 2 AND t.terceiro THEN v.proprietario_nome END AS xNome_347,
       CASE WHEN c.lay = 2 AND t.terceiro THEN
         CASE WHEN upper(trim(v.proprietario_ie)) = 'ISENTO' THEN 'ISENTO'
              ELSE regexp_replace(v.proprietario_ie, '\D', '', 'g') END END AS IE_348,
       CASE WHEN c.lay = 2 AND t.terceiro THEN v.proprietario_uf END AS UF_349,
       CASE WHEN c.lay = 2 AND t.terceiro THEN 2 END AS tpProp_350,
       CASE WHEN c.lay > 2 THEN 'PLACA' END AS xCampo_89,
       CASE WHEN c.lay > 2 THEN v.placa END AS xTexto_90,
       c.id_cte AS caminho
  FROM c JOIN (SELECT v.*, row_number() OVER (PARTITION BY v.id_cte ORDER BY v.id_cte_veiculo) AS n
                 FROM tulva_fis.cte_veiculo v) v ON v.id_cte = c.id_cte AND v.n <= 4
  CROSS JOIN LATERAL (SELECT CASE WHEN coalesce(v.tipo_rodado, '00') = '00' THEN 1 ELSE 0 END AS tpveic,
                             v.tipo_propriedade = 'T' AS terceiro) t
 WHERE c.tipo_cte IN (0, 3)
 ORDER BY c.id_cte, t.tpveic DESC, v.n)";


// In the layout numbered 2 a driver is a row with name and CPF, the CPF reduced to digits and
// padded to 11. In the later layouts the same row becomes an observation, with "MOTORISTA" as its
// field and the name as its text, and the CPF is not written. The columns of the unused form stay
// NULL, as in the vehicle query.
const char* const kMotoristas = R"(
SELECT CASE WHEN c.lay = 2 THEN m.nome END AS xNome_354,
       CASE WHEN c.lay = 2 THEN lpad(regexp_replace(m.cpf, '\D', '', 'g'), 11, '0') END AS CPF_355,
       CASE WHEN c.lay > 2 THEN 'MOTORISTA' END AS xCampo_89,
       CASE WHEN c.lay > 2 THEN m.nome END AS xTexto_90,
       c.id_cte AS caminho
  FROM c JOIN tulva_fis.cte_motorista m ON m.id_cte = c.id_cte
 WHERE c.tipo_cte IN (0, 3)
 ORDER BY c.id_cte, m.id_cte_motorista)";

// Q_EnvEmail: the billing addresses of the entity in the tomador's role, one row an address (an
// entity without one gives a row with no address), with the role's name.
const char* const kEmails = R"(
SELECT DISTINCT c.id_cte, r.entidade, e.id_entidade, e.nome, m.email
  FROM c
  CROSS JOIN LATERAL (SELECT CASE c.tomador_papel WHEN 0 THEN 'Remetente' WHEN 1 THEN 'Expedidor'
                                   WHEN 2 THEN 'Recebedor' WHEN 3 THEN 'Destinatario' WHEN 4 THEN 'Tomador' END AS entidade,
                             CASE c.tomador_papel WHEN 0 THEN c.id_entidade_rem WHEN 1 THEN c.id_entidade_exped
                                   WHEN 2 THEN c.id_entidade_receb WHEN 3 THEN c.id_entidade_dest
                                   WHEN 4 THEN c.id_entidade_toma END AS id_entidade) r
  JOIN tulva_ven.entidade e ON e.id_entidade = r.id_entidade
  LEFT JOIN tulva_ven.entidade_email m ON m.id_entidade = e.id_entidade AND m.tipo_mail = 'FA'
 ORDER BY c.id_cte, m.email)";

// A block's query: the batch's CT-e, the previous documents when it reads them, then its own text.
QString Sql(const char* corpo, bool anteriores = false)
{
    // The order of the parts is fixed: the first opens the WITH clause, the second begins with the
    // comma that continues it, and the body has to start at its SELECT. A body that reads
    // "anteriores" needs the flag, or PostgreSQL finds no such relation. The result still expects
    // the parameter "documentos", an array of CT-e ids.
    return QString::fromUtf8(kCtesDoLote) + (anteriores ? QString::fromUtf8(kAnteriores) : QString()) +
           QString::fromUtf8(corpo);
}

} // namespace

// The table of the document's groups: a query, the group's name and, for the previous documents
// and the complements, a nested group. The paths in these queries begin with the CT-e's id, the
// same id gerarTX2CTe passes when it writes one document. The e-mail query is not in the table,
// because its rows become a single line that gerarTX2CTe builds itself. The list is built on the
// first call and shared afterwards, so the reference stays valid.
const std::vector<Bloco>& TextoCTe::Blocos()
{
    // The members are given by position, so the empty braces and zeros only hold places for the
    // values after them. The column names are in lower case although the queries spell them
    // xCampo_89: PostgreSQL folds an unquoted alias to lower case.
    static const std::vector<Bloco> blocos = {
        {FormaBloco::Grupo, Sql(kPrincipal), QStringLiteral("CTe")},
        {FormaBloco::Grupo, Sql(kDocumentosNF), QStringLiteral("InfNFe"), {}, 0,
         QStringLiteral("mod_605"), QStringLiteral("InfNF")},
        {FormaBloco::Grupo, Sql(kDocumentosOutros), QStringLiteral("InfOutros")},
        {FormaBloco::Grupo, Sql(kComponentes), QStringLiteral("Comp")},
        {FormaBloco::Grupo, Sql(kCarga), QStringLiteral("infQ")},
        {FormaBloco::Grupo, Sql(kSeguro), QStringLiteral("seg")},
        {FormaBloco::Grupo, Sql(kEmissorAnterior, true), QStringLiteral("emiDocAnt"),
         {{FormaBloco::Grupo, Sql(kDocumentoAnterior, true), QStringLiteral("idDocAntEle")}}},
        {FormaBloco::Grupo, Sql(kMultimodal, true), QStringLiteral("infCTeMultimodal")},
        {FormaBloco::Grupo, Sql(kComplemento), QStringLiteral("infCTeComp"),
         {{FormaBloco::Grupo, Sql(kComplementoComponente), QStringLiteral("compComp")}}, 0, {}, {}, true},
        {FormaBloco::Grupo, Sql(kValePedagio), QStringLiteral("valePed")},
        {FormaBloco::Grupo, Sql(kVeiculos), QStringLiteral("veic"), {}, 0, QStringLiteral("xcampo_89"),
         QStringLiteral("ObsCont")},
        {FormaBloco::Grupo, Sql(kMotoristas), QStringLiteral("moto"), {}, 0,
         QStringLiteral("xcampo_89"), QStringLiteral("ObsCont")},
    };
    return blocos;
}

// Appends to the caller's list without clearing it, and returns the batch number whether or not
// any line was added.
qint64 GerarCTeNumeroLote(QStringList& lista, platform::Connection& banco, qint64 codigoEmpresa)
{
    // The number is drawn before the version is known, so a 4.00 batch uses one up as well. A
    // sequence does not go back on a rollback, so gaps between batch numbers are normal.
    const qint64 numero = banco.scalar(QStringLiteral("SELECT nextval('tulva_fis.sq_cte_numero_lote')")).toLongLong();
    const QString versao = banco
                               .scalar(QStringLiteral("SELECT versao_cte_modal FROM tulva_nfe.parametros "
                                                      "WHERE codigo_empresa = :empresa"),
                                       {{QStringLiteral("empresa"), codigoEmpresa}})
                               .toString();
    // Version 4.00 gets no batch header. For any other value four lines are added; batch 15 in
    // version 3.00 gives "incluirenviCTe", "idLote=15", "versao=3.00" and "salvarenviCTe". The
    // comparison ignores blanks around the version, but the line carries the text as it was read,
    // and an empty version counts as different from 4.00.
    if (versao.trimmed() != QLatin1String("4.00"))
        lista << QStringLiteral("incluirenviCTe") << QStringLiteral("idLote=") + QString::number(numero)
              << QStringLiteral("versao=") + versao << QStringLiteral("salvarenviCTe");
    return numero;
}

// Prepares the whole batch at once: the blocks through lote_, then the keys with the hash setting,
// then the e-mail addresses. gerarTX2CTe afterwards only picks the rows of one CT-e, so a change
// made in the database after this point does not reach principal_ or emails_.
TextoCTe::TextoCTe(platform::Connection& banco, const std::vector<qint64>& ctes) : banco_(banco)
{
    // The same ids are kept in two forms: as texts for the block writer and as values for the
    // array parameter of the two queries below.
    QStringList documentos;
    QVariantList ids;
    for (qint64 id : ctes) {
        documentos << QString::number(id);
        ids << id;
    }
    lote_ = std::make_unique<LoteTx2>(banco, Blocos(), documentos);
    platform::Params p;
    p.bind(QStringLiteral("documentos"), platform::arrayLiteral(ids));
    // gerarTX2CTe reads these columns by position: id, key, hash setting, company. The left join
    // keeps a CT-e whose company has no parameter row; its hash setting is then NULL, which reads
    // as 0 and means no hash.
    principal_ = banco.exec(QStringLiteral(R"(
        SELECT c.id_cte, trim(c.chave_acesso) AS chave, p.envia_hash_resp_tecnico, c.codigo_empresa
          FROM tulva_fis.cte c LEFT JOIN tulva_nfe.parametros p ON p.codigo_empresa = c.codigo_empresa
         WHERE c.id_cte = ANY(CAST(:documentos AS numeric[])))"),
                            p);
    // Uses the same parameter as the query before it, since the common first part of the block
    // queries also names it "documentos".
    emails_ = banco.exec(Sql(kEmails), p);
}

// Defined here, where LoteTx2 is a complete type, which the unique_ptr needs in order to delete
// it.
TextoCTe::~TextoCTe() = default;

// Builds one CT-e's text in a fixed order: key, blocks, hash line, e-mail line, stored copy. The
// results go into the key and the text of the passed CT-e, while the loaded batch stays as it was,
// so the method can be called for one CT-e after another. Without a notice list, missing addresses
// pass silently.
void TextoCTe::gerarTX2CTe(TCTe& cte, QStringList* avisos) const
{
    const QString id = QString::number(cte.id_cte);
    QString chave;
    bool hash = false;
    qint64 empresa = 0;
    // Looks for the CT-e among the rows loaded by the constructor. An id that was not in the
    // constructor's list matches nothing, keeps the key empty and ends in the error below.
    for (int i = 0; i < principal_.rowCount(); ++i) {
        if (principal_.value(i, 0).toLongLong() != cte.id_cte) continue;
        chave = principal_.value(i, 1).toString();
        hash = principal_.value(i, 2).toInt() == 1;
        empresa = principal_.value(i, 3).toLongLong();
    }
    // Thrown before anything is assigned, so a CT-e without a key keeps its previous key and text
    // and nothing is stored for it. The key is also needed further down as input of the hash.
    if (chave.isEmpty()) throw platform::Error(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    cte.chave_acesso = chave;

    QStringList lista;
    // The id is passed as text, in the same form the constructor gave to the block writer.
    lote_->escreve(lista, id);
    // The hash of this CT-e's own key with the company's CSRT; no line without a CSRT.
    static const QLatin1String nomeHash("hashcsrt_476");
    // With the hash setting off the loop does not run at all. With it on, the main query has
    // delivered an empty hash column, and this looks for the line that came from it.
    for (qsizetype i = 0; hash && i < lista.size(); ++i) {
        // Two tests, because the line is accepted either as recognised by LinhaDoCampo or as the
        // bare name with nothing after the equals sign.
        if (!LinhaDoCampo(lista.at(i), nomeHash) && lista.at(i) != QLatin1String("hashcsrt_476=")) continue;
        const QString csrt = CsrtDaEmpresa(empresa);
        if (csrt.isEmpty())
            lista.removeAt(i);
        else
            lista[i] = QStringLiteral("hashcsrt_476=") + HashCSRT(csrt, chave);
        // There is one such line to handle. Stopping here also means the index is not used again
        // after removeAt has shifted the lines behind it.
        break;
    }

    // montarEmailCTe: the tomador's billing addresses, a red notice for each party without one.
    QStringList enderecos;
    // The query gives one row per address, or a single row with a NULL address when the party has
    // none of the billing type. When the CT-e's tomador matches no entity there is no row at all:
    // then no notice is given, and the e-mail line is still written without an address.
    for (int i = 0; i < emails_.rowCount(); ++i) {
        if (emails_.value(i, 0).toLongLong() != cte.id_cte) continue;
        const QString email = emails_.value(i, 4).toString().trimmed();
        // An address made only of blanks is handled like a missing one, because the text was
        // trimmed first.
        if (!email.isEmpty()) {
            enderecos << email;
            continue;
        }
        if (!avisos) continue;
        // A notice takes three lines: who was not written to, where to enter the address, and the
        // party itself. For a sender with id 120 the last one begins "Remetente: 120 - " and goes
        // on with the name.
        const QString entidade = emails_.value(i, 1).toString();
        *avisos << QStringLiteral("Email não enviado ao ") + entidade
                << QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"")
                << entidade + QStringLiteral(": ") + emails_.value(i, 2).toString() + QStringLiteral(" - ") +
                       emails_.value(i, 3).toString();
    }
    // The e-mail line is the last of the text, after the blocks and the hash line.
    lista << LinhaEmailCTe(enderecos);
    // Assigned before the update below, so the caller has the complete text even when storing it
    // fails.
    cte.CTe = lista;

    try {
        // The stored text is the same list the caller receives, joined by CR LF. It is taken after
        // the hash and e-mail lines are in place, so it shows the final form.
        banco_.exec(QStringLiteral("UPDATE tulva_fis.cte SET arquivo_tx2 = :texto WHERE id_cte = :id"),
                    {{QStringLiteral("texto"), lista.join(QStringLiteral("\r\n"))}, {QStringLiteral("id"), cte.id_cte}});
    } catch (const std::exception&) {
        // The stored copy is for reference only: the text goes out all the same.
    }
}

// Checks a list of CT-e with one query. The result has one entry for each requested CT-e, in the
// same order, even when an id is repeated, so a caller can pair the two lists by index. The rules
// themselves are in ChecaTagsCTe; this only collects the rows it needs.
std::vector<ChecagemCTe> validarTagsCTe(platform::Connection& banco, const std::vector<CTeAChecar>& ctes)
{
    std::vector<ChecagemCTe> resultado;
    // An empty list is answered without going to the database.
    if (ctes.empty()) return resultado;
    QVariantList ids;
    for (const CTeAChecar& c : ctes) ids << c.id;
    platform::Params p;
    p.bind(QStringLiteral("documentos"), platform::arrayLiteral(ids));
    // One read for the whole list: each CT-e's main row with its vehicle rows beside it, the
    // vehicles as the layout 2.00 writes them, whatever the CT-e's own layout.
    const QString sql = QString::fromUtf8(kCtesDoLote) + QStringLiteral(", principal AS (") +
                        QString::fromUtf8(kPrincipal) + QStringLiteral(R"()
SELECT pr.*,
       (SELECT json_agg(json_build_array(v.placa, v.capacidade_kg, v.uf,
                                         CASE WHEN v.tipo_propriedade = 'T' THEN v.proprietario_uf END)
                        ORDER BY v.id_cte_veiculo)
          FROM tulva_fis.cte_veiculo v WHERE v.id_cte = pr.caminho) AS veiculos_checados
  FROM principal pr)");
    const platform::Result r = banco.exec(sql, p);
    // The positions are counted from the end: the vehicles are the last column and the CT-e's id,
    // the "caminho" of the main query, is the one before. A column added to the main query must
    // therefore go before "caminho", or the rows would be matched by the wrong value.
    const int colunaVeiculos = r.columnCount() - 1;
    QHash<qint64, int> linhaDe;
    // The rows come ordered by id, not in the order requested, so an index from id to row is built
    // first and the request is then followed entry by entry.
    for (int i = 0; i < r.rowCount(); ++i) linhaDe.insert(r.value(i, colunaVeiculos - 1).toLongLong(), i);
    resultado.reserve(ctes.size());
    for (const CTeAChecar& c : ctes) {
        std::vector<VeiculoChecado> veiculos;
        QHash<QString, QString> principal;
        const auto achada = linhaDe.constFind(c.id);
        // An id without a row is checked with no vehicles and no fields, which gives the notice
        // about the missing vehicle and no entry in the error list.
        if (achada != linhaDe.constEnd()) {
            const int i = *achada;
            // The loop stops before the vehicle column. Names are put in lower case because the
            // checks look them up that way, for example "vbc_610". A NULL must become a null
            // QString: the checks decide by it whether a tax group is present, and an empty text
            // in its place would demand base, rate and value from a CT-e that has no such group.
            for (int k = 0; k < colunaVeiculos; ++k)
                principal.insert(r.columnName(k).toLower(),
                                 r.isNull(i, k) ? QString() : QString::fromUtf8(r.text(i, k).data(), r.text(i, k).size()));
            // json_agg over no vehicles gives NULL instead of an empty array. A text that does not
            // parse as a JSON array leaves the list empty, and the check then reports that no
            // vehicle was given.
            const QByteArrayView json = r.text(i, colunaVeiculos);
            const QJsonArray lista = QJsonDocument::fromJson(QByteArray(json.data(), json.size())).array();
            for (const QJsonValue& v : lista) {
                const QJsonArray campos = v.toArray();
                // The four places follow json_build_array in the query and the members of
                // VeiculoChecado: plate, capacity, state, owner's state. The owner's state is
                // filled only for ownership type 'T'; otherwise it is null, which UFValida accepts
                // as empty.
                veiculos.push_back({campos.at(0).toString(), campos.at(1).toString(), campos.at(2).toString(),
                                    campos.at(3).isNull() ? QString() : campos.at(3).toString()});
            }
        }
        resultado.push_back(ChecaTagsCTe(c.rotulo, veiculos, principal));
    }
    return resultado;
}

ChecagemCTe validarTagsCTe(platform::Connection& banco, const QString& rotulo, qint64 idCte)
{
    // Passes a list of one to the other overload. That one returns an entry for each requested
    // CT-e, found or not, so front() has an element to return.
    return validarTagsCTe(banco, {{idCte, rotulo}}).front();
}

} // namespace tulva::fiscal_docs::text
