// The MDF-e text: the envelope and the groups of each manifest, as a table of block queries read
// once for the batch.
#include "fiscal_docs/text/TextoMDFe.h"

#include "fiscal_docs/text/EscritorTx2.h"
#include "platform/Database.h"
#include "platform/Error.h"

namespace tulva::fiscal_docs::text {

namespace {

// The manifests of the batch.
#define DO_LOTE(coluna) coluna " = ANY(CAST(:documentos AS numeric[]))"
// A value as the layout writes decimals: two places, a point, no blanks.
#define DECIMAL(valor) "trim(replace(to_char(" valor ", 'FM99999999990.00'), ',', '.'))"
// Whether a technical note's version is in force for the manifest m: its validity date, for the
// manifest's company and model at the environment letter, later than 01/01/2021 and not later
// than today.
#define NOTA_VIGENTE(nota, versao, coluna)                                                              \
    "coalesce(tulva_nfe.datavigencianotatecnica('" nota "', '" versao "', m.codigo_empresa, "         \
    "coalesce(nullif(m.modelo_codigo_documento, ''), '58'), CAST(:ambiente AS varchar)) "              \
    "BETWEEN DATE '2021-01-02' AND current_date, false) AS " coluna
// Adds one row, nt, with three booleans to a query that already has the manifest as m, so it must
// stand after the joins and before WHERE. It needs m.codigo_empresa, m.modelo_codigo_documento and
// the :ambiente parameter. A note without a validity date gives false, not null, so the CASE tests
// on nt stay two-valued. OFFSET 0 keeps PostgreSQL from merging the subquery into the outer query,
// which would repeat the function calls wherever a flag is used.
#define NOTAS_VIGENTES                                                                                  \
    " CROSS JOIN LATERAL (SELECT " NOTA_VIGENTE("2021.001", "1.01", "nt_2021_001") ", "               \
    NOTA_VIGENTE("2021.002", "1.02", "nt_2021_002") ", " NOTA_VIGENTE("2022.001", "1.00", "nt_2022_001") \
    " OFFSET 0) nt "
// A CIOT row with registration and CNPJ.
#define TEM_CIOT(m) \
    "EXISTS (SELECT 1 FROM tulva_fis.mdfe_ciot ci WHERE ci.id_mdfe = " m ".id_mdfe " \
    "AND nullif(trim(ci.registro_ciot), '') IS NOT NULL AND nullif(trim(ci.cnpj_responsavel_ciot), '') IS NOT NULL)"

// One row a manifest; the unnamed last column is its id as text, the key under which escreve finds
// the row. PostgreSQL folds the unquoted aliases to lower case, so hashCSRT_184 comes back as
// hashcsrt_184, the name gerarTX2MDFe looks for; "idLote" is quoted to keep its capital. The hash
// column holds the id merely to hold the place of the line. The left joins keep a manifest without
// fiscal classification or company parameters. Document counts of 0 become null, and id 1234 gives
// cMDF 00001234.
const char* const kEnvelope = R"(
SELECT CAST(:lote AS bigint)::text AS "idLote",
       '3.00' AS versao,
       '3.00' AS versao_2,
       'MDFe' || m.chave_acesso AS Id_3,
       lpad(m.emitente_uf_codigo_ibge::text, 2, '0') AS cUF_5,
       m.tipo_ambiente AS tpAmb_6,
       m.tipo_emitente AS tpEmit_7,
       CASE m.tipo_transportador WHEN 'ETC' THEN '1' WHEN 'TAC' THEN '2' WHEN 'CTC' THEN '3' END AS tpTransp_20,
       lpad(m.modelo_codigo_documento, 2, '0') AS mod_8,
       m.serie AS serie_9,
       m.numero_mdfe AS nMDF_10,
       lpad(m.id_mdfe::text, 8, '0') AS cMDF_11,
       m.chave_acesso_digito AS cDV_12,
       m.modalidade_transporte AS modal_13,
       to_char(m.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') || to_char(current_timestamp, 'TZH:TZM') AS dhEmi_14,
       m.forma_emissao AS tpEmis_15,
       m.processo_emissao AS procEmi_16,
       m.processo_emissao_versao AS verProc_17,
       m.uf_carregamento_inicial AS UFIni_18,
       m.uf_descarregamento_final AS UFFim_19,
       m.emitente_cnpj AS CNPJ_26,
       m.emitente_ie AS IE_27,
       m.emitente_nome AS xNome_28,
       m.emitente_fantasia AS xFant_29,
       m.emitente_logradouro AS xLgr_31,
       m.emitente_numero AS nro_32,
       m.emitente_complemento AS xCpl_33,
       m.emitente_bairro AS xBairro_34,
       lpad(m.emitente_municipio_codigo::text, 7, '0') AS cMun_35,
       m.emitente_municipio_nome AS xMun_36,
       nullif(tulva.so_numero(m.emitente_cep), '') AS CEP_37,
       m.emitente_uf AS UF_38,
       m.emitente_fone AS fone_39,
       m.emitente_email AS email_40,
       m.processo_emissao_versao AS versaoModal_42,
       nullif(replace(m.total_quantidade_cte::text, ',', '.'), '0') AS qCTe_69,
       nullif(replace(m.total_quantidade_ct::text, ',', '.'), '0') AS qCT_70,
       nullif(replace(m.total_quantidade_nfe::text, ',', '.'), '0') AS qNFe_71,
       nullif(replace(m.total_quantidade_nf::text, ',', '.'), '0') AS qNF_72,
       )" DECIMAL("m.total_valor_mercadoria_transp") R"( AS vCarga_73,
       m.total_unidade_medida_carga AS cUnid_74,
       trim(replace(to_char(m.total_peso_bruto_carga + 0.0001, '999999990.0000'), ',', '.')) AS qCarga_75,
       m.informacao_fisco AS infAdFisco_79,
       m.informacao_complementar AS infCpl_80,
       p.cnpj_resp_tecnico AS CNPJ_179,
       p.nome_resp_tecnico AS xContato_180,
       p.email_resp_tecnico AS email_181,
       p.fone_resp_tecnico AS fone_182,
       CASE WHEN p.envia_hash_resp_tecnico = 1 THEN lpad(p.id_csrt_resp_tecnico::text, 3, '0') END AS idCSRT_183,
       CASE WHEN p.envia_hash_resp_tecnico = 1 THEN m.id_mdfe::text END AS hashCSRT_184, -- filled by the client
       lpad(m.tipo_carga::text, 2, '0') AS tpCarga_200,
       m.produto_predominante AS xProd_201,
       m.cean AS cEAN_202,
       nullif(tulva.so_numero(cf.codigo_ncm), '') AS NCM_203,
       nullif(tulva.so_numero(m.cep_inicial), '') AS CEP_204,
       nullif(tulva.so_numero(m.cep_final), '') AS CEP_207,
       m.id_mdfe::text
  FROM tulva_fis.v_mdfe m
  LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = m.id_classificacao_fiscal
  LEFT JOIN tulva_nfe.parametros p ON p.codigo_empresa = m.codigo_empresa
 WHERE )" DO_LOTE("m.id_mdfe") R"(
 ORDER BY m.id_mdfe)";

// Grouping writes a municipality once however many loading places it has, and min() of the row id
// keeps the order in which it first appears: rows A (10), B (11), A (12) give A, then B. The name
// is part of the grouping, so it must be the same on rows meant to merge.
const char* const kMunicipioCarregamento = R"(
SELECT lpad(l.municipio_codigo::text, 7, '0') AS cMunCarrega_21, left(l.municipio_nome, 60) AS xMunCarrega_22,
       l.id_mdfe::text
  FROM tulva_fis.mdfe_local_carregamento l
 WHERE )" DO_LOTE("l.id_mdfe") R"(
 GROUP BY l.id_mdfe, l.municipio_codigo, l.municipio_nome
 ORDER BY l.id_mdfe, min(l.id_mdfe_local_carregamento))";

// Ordered by row id and not by state, since the sequence of the states describes the route.
const char* const kPercurso = R"(
SELECT u.uf AS UFPer_24, u.id_mdfe::text
  FROM tulva_fis.mdfe_uf_percurso u
 WHERE )" DO_LOTE("u.id_mdfe") R"(
 ORDER BY u.id_mdfe, u.id_mdfe_uf_percurso)";

// One row for each municipality where the manifest unloads, drawn from its documents, so a
// municipality without documents has none. The key is manifest/municipality, such as 15/3550308,
// and the document queries extend it to 15/3550308/92; that shared prefix ties a document to its
// municipality. Changing the key here means changing it in DOCUMENTOS too. max() picks one name
// when several city rows share a code.
const char* const kMunicipioDescarga = R"(
SELECT c.codigo_municipio_ibge::text AS cMunDescarga_46, max(c.descricao) AS xMunDescarga_47,
       d.id_mdfe::text || '/' || c.codigo_municipio_ibge::text
  FROM tulva_fis.mdfe_documento d
  JOIN tulva_fin.cidade c ON c.id_cidade = d.municipio_descarregamento_id
 WHERE )" DO_LOTE("d.id_mdfe") R"(
 GROUP BY d.id_mdfe, c.codigo_municipio_ibge
 ORDER BY d.id_mdfe, c.codigo_municipio_ibge)";

// The documents of one model at their unloading municipality, each under that municipality's row.
#define DOCUMENTOS(colunas, juncao, modelo)                                                             \
    "SELECT " colunas ", d.id_mdfe::text || '/' || c.codigo_municipio_ibge::text || '/' || "             \
    "d.id_mdfe_documento::text\n"                                                                       \
    "  FROM tulva_fis.mdfe_documento d\n"                                                              \
    "  JOIN tulva_fin.cidade c ON c.id_cidade = d.municipio_descarregamento_id\n" juncao                \
    " WHERE " DO_LOTE("d.id_mdfe") " AND d.modelo_tipo = " modelo "\n"                                  \
    " ORDER BY d.id_mdfe, d.id_mdfe_documento"

// The key of the linked CT-e wins over the one stored on the document row. The join is a left join
// so that a document without a linked CT-e still goes out, with its own stored key.
const char* const kCTe = DOCUMENTOS("coalesce(ct.chave_acesso, d.chave_acesso) AS chCTe_49",
                                    "  LEFT JOIN tulva_fis.cte ct ON ct.id_cte = d.id_cte\n", "1");
// Model 2 has no linked record to consult: number, series, date and value come straight from the
// document row, hence the empty join argument.
const char* const kCT = DOCUMENTOS("d.numero_documento AS nCT_52, d.serie AS serie_53, "
                                   "to_char(d.data_emissao, 'YYYY-MM-DD') AS dEmi_55, d.valor_total_carga AS vCarga_56",
                                   "", "2");
// The same preference as for the CT-e: the linked invoice's key first, then the stored one. The
// second bar code is computed for emission form 5; for other forms, or without a linked invoice
// (forma_emissao is then null), the CASE gives null.
const char* const kNFe = DOCUMENTOS("coalesce(nf.chave_acesso, d.chave_acesso) AS chNFe_58, "
                                    "CASE WHEN nf.forma_emissao = 5 THEN tulva_nfe.chave_acesso_contingencia(nf.id_nota_fiscal) "
                                    "END AS SegCodBarra_59",
                                    "  LEFT JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = d.id_nota_fiscal\n", "3");
// Model 4 is identified by issuer, number, series and date, as no access key is read for it. Like
// model 2 it needs no further join.
const char* const kNF = DOCUMENTOS("d.emitente_cnpj AS CNPJ_61, c.uf AS UF_62, d.numero_documento AS nNF_63, "
                                   "d.serie AS serie_64, to_char(d.data_emissao, 'YYYY-MM-DD') AS dEmi_65, "
                                   "d.valor_total_carga AS vNF_66, d.emitente_pin_suframa AS PIN_67",
                                   "", "4");

// Keyed by the manifest alone, so the seals belong to the whole manifest and not to a municipality
// or vehicle.
const char* const kLacres = R"(
SELECT l.lacre AS nLacre_77, l.id_mdfe::text
  FROM tulva_fis.mdfe_lacre l
 WHERE )" DO_LOTE("l.id_mdfe") R"(
 ORDER BY l.id_mdfe, l.id_mdfe_lacre)";

// The owner fields of vehicle v (of the manifest m) when it belongs to someone else.
#define PROPRIETARIO(v, cpf, cnpj, rntrc, nome, ie, uf, tp)                                                   \
    "CASE WHEN m.veiculo" v "_outro_proprietario <> 0 AND m.veiculo" v "_proprietario_tipo = 'F' "            \
    "THEN m.veiculo" v "_proprietario_cpf_cnpj END AS " cpf ", "                                               \
    "CASE WHEN m.veiculo" v "_outro_proprietario <> 0 AND m.veiculo" v "_proprietario_tipo = 'J' "            \
    "THEN m.veiculo" v "_proprietario_cpf_cnpj END AS " cnpj ", "                                              \
    "CASE WHEN m.veiculo" v "_outro_proprietario <> 0 THEN lpad(m.veiculo" v "_proprietario_rntc, 8, '0') END AS " rntrc ", " \
    "CASE WHEN m.veiculo" v "_outro_proprietario <> 0 THEN m.veiculo" v "_proprietario_nome END AS " nome ", "   \
    "CASE WHEN m.veiculo" v "_outro_proprietario <> 0 THEN m.veiculo" v "_proprietario_ie END AS " ie ", "       \
    "CASE WHEN m.veiculo" v "_outro_proprietario <> 0 THEN m.veiculo" v "_proprietario_uf END AS " uf ", "       \
    "CASE WHEN m.veiculo" v "_outro_proprietario <> 0 THEN '2' END AS " tp

// Vehicle 1 is the towing vehicle and has its own block; 2 to 4 go out through kReboque. The owner
// columns are null unless the vehicle belongs to someone else, and the owner type then decides
// between CPF and CNPJ. The vehicle combination is stored on the toll vouchers but has a single
// place here, so max() reduces them to one value: vouchers with 2 and 4 give 04, and a manifest
// without vouchers gives null.
const char* const kRodo = "SELECT lpad(m.rntrc, 8, '0') AS RNTRC_rodo_2, m.veiculo1_codigo AS cInt_rodo_5, "
                          "m.veiculo1_placa AS placa_rodo_6, m.veiculo1_tara AS tara_rodo_7, "
                          "m.veiculo1_capacidade_kg AS capKG_rodo_8, m.veiculo1_capacidade_m3 AS capM3_rodo_9, "
    PROPRIETARIO("1", "CPF_rodo_28", "CNPJ_rodo_29", "RNTRC_rodo_11", "xNome_rodo_30", "IE_rodo_31", "UF_rodo_32", "tpProp_33") R"(,
       m.veiculo1_tipo_rodado AS tpRod_rodo_34,
       m.veiculo1_tipo_carroceria AS tpCar_rodo_35,
       m.veiculo1_uf AS UF_rodo_36,
       CASE WHEN nt.nt_2021_001 THEN (SELECT lpad(max(v.combinacao_veicular)::text, 2, '0')
                                        FROM tulva_fis.mdfe_vale_pedagio v WHERE v.id_mdfe = m.id_mdfe) END AS CATEGCOMBVEIC_RODO_213,
       m.id_mdfe::text
  FROM tulva_fis.v_mdfe m)" NOTAS_VIGENTES R"(
 WHERE )" DO_LOTE("m.id_mdfe") R"(
 ORDER BY m.id_mdfe)";

// The two conditions on blank fields are those of TEM_CIOT, which kContratante uses to leave the
// contractor out. Keep them alike: if they differed, a manifest could go out with both groups or
// with neither. A registration shorter than 12 characters is filled with zeros on the left, so
// 12345 becomes 000000012345.
const char* const kCiot = R"(
SELECT lpad(ci.registro_ciot, 12, '0') AS CIOT_rodo_3, ci.cnpj_responsavel_ciot AS CNPJ_rodo_161, ci.id_mdfe::text
  FROM tulva_fis.mdfe_ciot ci
 WHERE )" DO_LOTE("ci.id_mdfe") R"(
   AND nullif(trim(ci.registro_ciot), '') IS NOT NULL AND nullif(trim(ci.cnpj_responsavel_ciot), '') IS NOT NULL
 ORDER BY ci.id_mdfe, ci.id_mdfe_ciot)";

// One row a driver, in row id order, so repeated runs give the same text.
const char* const kCondutor = R"(
SELECT mo.nome AS xNome_rodo_13, mo.cpf AS CPF_rodo_14, mo.id_mdfe::text
  FROM tulva_fis.mdfe_motorista mo
 WHERE )" DO_LOTE("mo.id_mdfe") R"(
 ORDER BY mo.id_mdfe, mo.id_mdfe_motorista)";

// The trailers: vehicles 2, 3 and 4, each only with its code.
#define REBOQUE(v)                                                                                        \
    "SELECT " v " AS n, m.veiculo" v "_codigo AS cInt_rodo_16, m.veiculo" v "_placa AS placa_rodo_17, "   \
    "m.veiculo" v "_tara AS tara_rodo_18, m.veiculo" v "_capacidade_kg AS capKG_rodo_19, "               \
    "m.veiculo" v "_capacidade_m3 AS capM3_rodo_20, "                                                     \
    PROPRIETARIO(v, "CPF_rodo_37", "CNPJ_rodo_38", "RNTRC_rodo_22", "xNome_rodo_39", "IE_rodo_40", "UF_rodo_41", "tpProp_42") \
    ", m.veiculo" v "_tipo_carroceria AS tpCar_rodo_43, m.veiculo" v "_uf AS UF_rodo_44, m.id_mdfe "     \
    "FROM tulva_fis.v_mdfe m WHERE " DO_LOTE("m.id_mdfe") " AND nullif(trim(m.veiculo" v "_codigo), '') IS NOT NULL"

// Turns the three trailer column sets of a manifest into rows. A vehicle without code gives no
// row, so a manifest with vehicles 2 and 4 has two trailers. UNION ALL matches columns by
// position, which holds because the branches come from one macro. The column n serves the ordering
// and is left out of the outer list, since a selected column would count as part of the row; the
// id is cast to text here, after the sort by number.
const char* const kReboque = "SELECT r.cInt_rodo_16, r.placa_rodo_17, r.tara_rodo_18, r.capKG_rodo_19, r.capM3_rodo_20, "
                             "r.CPF_rodo_37, r.CNPJ_rodo_38, r.RNTRC_rodo_22, r.xNome_rodo_39, r.IE_rodo_40, r.UF_rodo_41, "
                             "r.tpProp_42, r.tpCar_rodo_43, r.UF_rodo_44, r.id_mdfe::text FROM (" REBOQUE("2")
                             " UNION ALL " REBOQUE("3") " UNION ALL " REBOQUE("4") ") r ORDER BY r.id_mdfe, r.n";

// The manifest is joined for its company and model, which NOTAS_VIGENTES needs to tell whether a
// note is in force. The voucher type stays null until note 2021.001 applies. A value of 45.5 is
// written 45.50.
const char* const kValePedagio = R"(
SELECT v.cnpj_fornecedor AS CNPJForn_rodo_25, v.cnpj_pagador AS CNPJPg_rodo_26, v.numero_compra AS nCompra_rodo_27,
       )" DECIMAL("v.valor") R"( AS vValePed_rodo_71,
       CASE WHEN nt.nt_2021_001 THEN v.tipo END AS tpValePed_rodo_212,
       v.id_mdfe::text
  FROM tulva_fis.mdfe_vale_pedagio v
  JOIN tulva_fis.mdfe m ON m.id_mdfe = v.id_mdfe)" NOTAS_VIGENTES R"(
 WHERE )" DO_LOTE("v.id_mdfe") R"(
 ORDER BY v.id_mdfe, v.id_mdfe_vale_pedagio)";

// The contractor only goes without a CIOT and without toll vouchers.
const char* const kContratante = R"(
SELECT c.cpf AS CPF_rodo_172, c.cnpj AS CNPJ_rodo_173, c.nome AS xNome_210, c.id_estrangeiro AS idEstrangeiro_211,
       CASE WHEN nt.nt_2022_001 THEN c.numero_contrato END AS NroContrato_219,
       CASE WHEN nt.nt_2022_001 THEN )" DECIMAL("c.valor_global_contrato") R"( END AS vContratoGlobal_220,
       c.id_mdfe::text
  FROM tulva_fis.mdfe_contratante c
  JOIN tulva_fis.mdfe m ON m.id_mdfe = c.id_mdfe)" NOTAS_VIGENTES R"(
 WHERE )" DO_LOTE("c.id_mdfe") R"(
   AND NOT )" TEM_CIOT("m") R"(
   AND NOT EXISTS (SELECT 1 FROM tulva_fis.mdfe_vale_pedagio v WHERE v.id_mdfe = m.id_mdfe)
 ORDER BY c.id_mdfe, c.id_mdfe_contratante)";

// Stored responsible codes 4 and 5 are written as 1 and 2; other codes pass unchanged. The key
// carries the policy's id after the manifest's, such as 15/7, so that kAverbacao can hang its rows
// under the right policy.
const char* const kSeguro = R"(
SELECT CASE s.responsavel_seguro WHEN 4 THEN 1 WHEN 5 THEN 2 ELSE s.responsavel_seguro END AS respSeg_153,
       s.cnpj_responsavel AS CNPJ_154, s.nome_seguradora AS xSeg_156, s.cnpj_seguradora AS CNPJ_157,
       s.numero_apolice AS nApol_158,
       s.id_mdfe::text || '/' || s.id_mdfe_seguro::text
  FROM tulva_fis.mdfe_seguro s
 WHERE )" DO_LOTE("s.id_mdfe") R"(
 ORDER BY s.id_mdfe, s.id_mdfe_seguro)";

// Extends the policy key with its own id (15/7 becomes 15/7/31), which places the number under
// policy 7 and not under another policy of manifest 15. Blank numbers are dropped, so a policy may
// have no such group at all.
const char* const kAverbacao = R"(
SELECT a.numero_averbacao AS nAver_159,
       s.id_mdfe::text || '/' || s.id_mdfe_seguro::text || '/' || a.id_mdfe_seguro_averbacao::text
  FROM tulva_fis.mdfe_seguro_averbacao a
  JOIN tulva_fis.mdfe_seguro s ON s.id_mdfe_seguro = a.id_mdfe_seguro
 WHERE )" DO_LOTE("s.id_mdfe") R"( AND nullif(trim(a.numero_averbacao), '') IS NOT NULL
 ORDER BY s.id_mdfe, a.id_mdfe_seguro_averbacao)";

// The bank fields give way to a PIX key once note 2021.001 is in force.
const char* const kPagamento = R"(
SELECT e.nome AS xnome_185,
       CASE WHEN e.tipo_entidade = 'F' THEN e.cpf_cnpj END AS CPF_186,
       CASE WHEN e.tipo_entidade = 'J' THEN e.cpf_cnpj END AS CNPJ_187,
       CASE WHEN e.tipo_entidade = 'E' THEN e.cpf_cnpj END AS idEstrangeiro_188,
       )" DECIMAL("coalesce(pf.valor_contrato, 0)") R"( AS vContrato_189,
       CASE WHEN nt.nt_2021_001 AND pf.transporte_alto_desempenho = 1 THEN pf.transporte_alto_desempenho END AS indAltoDesemp_214,
       pf.tipo_pagamento AS indPag_190,
       CASE WHEN nt.nt_2021_002 AND pf.tipo_pagamento = 1 THEN )" DECIMAL("coalesce(pf.valor_adiantamento, 0)") R"( END AS vAdiant_216,
       CASE WHEN nt.nt_2022_001 AND pf.permite_antecipar_adiantamento > 0 THEN pf.permite_antecipar_adiantamento END AS indAntecipaAdiant_217,
       CASE WHEN nt.nt_2022_001 THEN coalesce(pf.antecipacao_parcela, 0) END AS tpAntecip_218,
       CASE WHEN NOT b.pix THEN lpad(pf.codigo_banco, 3, '0') END AS codBanco_191,
       -- The agency with its digit; none without either (a blank agency beside the payment
       -- institution's CNPJ would leave the bank group with an empty agency).
       CASE WHEN NOT b.pix THEN nullif(coalesce(pf.agencia, '') || coalesce(pf.digito_agencia, ''), '') END AS codAgencia_192,
       CASE WHEN NOT b.pix THEN pf.cnpj_epef END AS CNPJIPEF_193,
       CASE WHEN nt.nt_2021_001 THEN pf.chave_pix END AS PIX_215,
       pf.id_mdfe::text
  FROM tulva_fis.mdfe_pagamento_frete pf
  JOIN tulva_fis.mdfe m ON m.id_mdfe = pf.id_mdfe
  LEFT JOIN tulva_ven.entidade e ON e.id_entidade = pf.id_responsavel_pagamento)" NOTAS_VIGENTES R"(
 CROSS JOIN LATERAL (SELECT nt.nt_2021_001 AND nullif(trim(pf.chave_pix), '') IS NOT NULL AS pix OFFSET 0) b
 WHERE )" DO_LOTE("pf.id_mdfe") R"(
 ORDER BY pf.id_mdfe, pf.id_mdfe_pagamento_frete)";

// The key is the manifest and not the payment, because Blocos lists this block beside infPag and
// not beneath it. The join to the component types is an inner one: a component whose type is not
// in that view is not written. Type 1 becomes 01 and the description is cut to 60 characters.
const char* const kComponentes = R"(
SELECT lpad(cp.tipo_componente::text, 2, '0') AS tpComp_194, )" DECIMAL("cp.valor") R"( AS vComp_195,
       left(tc.descricao, 60) AS xComp_196,
       pf.id_mdfe::text
  FROM tulva_fis.mdfe_componentes_pag_frete cp
  JOIN tulva_fis.mdfe_pagamento_frete pf ON pf.id_mdfe_pagamento_frete = cp.id_mdfe_pagamento_frete
  JOIN tulva_fis.v_tipo_componente_frete tc ON tc.codigo = cp.tipo_componente
 WHERE )" DO_LOTE("pf.id_mdfe") R"(
 ORDER BY pf.id_mdfe, cp.id_mdfe_componentes_pag_frete)";

// Instalments numbered in due-date order within the manifest.
const char* const kPrazos = R"(
SELECT lpad((row_number() OVER (PARTITION BY pf.id_mdfe ORDER BY pp.data_vencimento, pp.id_mdfe_pagamento_prazo))::text, 3, '0') AS nParcela_197,
       to_char(pp.data_vencimento, 'YYYY-MM-DD') AS dVenc_198,
       )" DECIMAL("pp.valor_contrato") R"( AS vParcela_199,
       pf.id_mdfe::text
  FROM tulva_fis.mdfe_pagamento_prazo pp
  JOIN tulva_fis.mdfe_pagamento_frete pf ON pf.id_mdfe_pagamento_frete = pp.id_mdfe_pagamento_frete
 WHERE )" DO_LOTE("pf.id_mdfe") R"( AND coalesce(pp.tipo_pagamento, 0) = 1
 ORDER BY pf.id_mdfe, pp.data_vencimento, pp.id_mdfe_pagamento_prazo)";

// What the client needs of each manifest besides its blocks: the key and the company's CSRT.
const char* const kManifestos = R"(
SELECT m.id_mdfe, substr('MDFe' || coalesce(m.chave_acesso, ''), 5, 44) AS chave, m.codigo_empresa,
       coalesce(p.envia_hash_resp_tecnico, 0) = 1 AS hash
  FROM tulva_fis.v_mdfe m
  LEFT JOIN tulva_nfe.parametros p ON p.codigo_empresa = m.codigo_empresa
 WHERE )" DO_LOTE("m.id_mdfe");

// Shorthand for the table in Blocos: a block of the group form, from its query, its group name and
// the blocks nested under its rows. Without the last argument the block has no children.
Bloco Grupo(const char* sql, const char* grupo, std::vector<Bloco> filhos = {})
{
    return {FormaBloco::Grupo, QString::fromUtf8(sql), QString::fromLatin1(grupo), std::move(filhos)};
}

} // namespace

// The order of this table is the order of the groups in the text, and nesting marks a group that
// repeats under a row of its parent. A nested query's key must begin with its parent's key, as the
// municipality and policy queries show. Moving an entry changes the document sent.
const std::vector<Bloco>& TextoMDFe::Blocos()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and later batches reuse the table.
    static const std::vector<Bloco> blocos = {
        Grupo(kEnvelope, "enviMDFe"),
        Grupo(kMunicipioCarregamento, "infMunCarrega"),
        Grupo(kPercurso, "infPercurso"),
        Grupo(kMunicipioDescarga, "infMunDescarga",
              {Grupo(kCTe, "infCTe"), Grupo(kCT, "infCT"), Grupo(kNFe, "infNFe"), Grupo(kNF, "infNF")}),
        Grupo(kLacres, "lacres"),
        Grupo(kRodo, "Rodo"),
        Grupo(kCiot, "INFCIOT"),
        Grupo(kCondutor, "condutor"),
        Grupo(kReboque, "veicReboque"),
        Grupo(kValePedagio, "disp"),
        Grupo(kContratante, "INFCONTRATANTE"),
        Grupo(kSeguro, "seg", {Grupo(kAverbacao, "NAVER")}),
        Grupo(kPagamento, "infPag"),
        Grupo(kComponentes, "Comp"),
        Grupo(kPrazos, "infPrazo"),
    };
    return blocos;
}

// Reads what the whole batch needs up front: first the blocks of the text, then the keys and
// hashes into manifestos_. gerarTX2MDFe later finds both by manifest id, so it serves just the
// manifests listed here. The lot number is the same in all their envelopes. Errors are not caught,
// so a failed read leaves no object behind.
TextoMDFe::TextoMDFe(platform::Connection& banco, const std::vector<qint64>& manifestos, qint64 lote,
                     const QString& rotuloAmbiente)
    : banco_(banco)
{
    // The same ids in two forms: text for LoteTx2, whose rows are keyed by text, and variants for
    // the array literal of the query below.
    QStringList documentos;
    QVariantList ids;
    for (qint64 id : manifestos) {
        documentos.append(QString::number(id));
        ids.append(id);
    }
    // The notes' validity is asked by environment letter, so the label is reduced to its first
    // letter in upper case: " homologação " gives H. A blank label counts as P.
    const QString r = rotuloAmbiente.trimmed();
    platform::Params parametros = {{QStringLiteral("lote"), lote},
                                   {QStringLiteral("ambiente"), r.isEmpty() ? QStringLiteral("P") : r.left(1).toUpper()}};
    // The parameters hold the lot and the environment; the ids for :documentos are handed over
    // separately in documentos.
    lote_ = std::make_unique<LoteTx2>(banco, Blocos(), documentos, parametros);

    const platform::Result r2 = banco.exec(QString::fromUtf8(kManifestos),
                                           {{QStringLiteral("documentos"), platform::arrayLiteral(ids)}});
    // The secret is fetched once a company, however many of its manifests are in the batch. The
    // test is contains() and not emptiness, so a company without a CSRT is not asked for again
    // either.
    QHash<qint64, QString> csrts;
    for (int i = 0; i < r2.rowCount(); ++i) {
        Manifesto m;
        // A missing key arrives as an empty string and not as null: the query puts MDFe before it
        // and then takes 44 characters from the fifth on. gerarTX2MDFe relies on this emptiness to
        // refuse the manifest.
        m.chave = r2.value(i, 1).toString().trimmed();
        // The hash is made from the secret and the access key together, so both must be present.
        // In the other cases m.hash stays empty, which gerarTX2MDFe reads as "write no hash line".
        if (r2.value(i, 3).toBool() && !m.chave.isEmpty()) {
            const qint64 empresa = r2.value(i, 2).toLongLong();
            if (!csrts.contains(empresa)) csrts.insert(empresa, CsrtDaEmpresa(empresa));
            if (!csrts.value(empresa).isEmpty()) m.hash = HashCSRT(csrts.value(empresa), m.chave);
        }
        manifestos_.insert(r2.value(i, 0).toLongLong(), m);
    }
}

// Defined here, where LoteTx2 is a complete type, as the smart pointer lote_ needs in order to
// delete it.
TextoMDFe::~TextoMDFe() = default;

// Builds one manifest's text from what the constructor read: it checks the key, has lote_ write
// the blocks and then puts the hash in its place. It does not store the text; gravarTX2MDFe does
// that as a separate step.
void TextoMDFe::gerarTX2MDFe(console::TMDFe& mdfe) const
{
    // Emptied before the key is checked, so that a refused manifest is not left with the lines of
    // an earlier run.
    mdfe.MDFe = QStringList();
    // An id that was not in the batch gives a default Manifesto, whose key is empty, and so ends
    // in the same error as a manifest without key.
    const Manifesto m = manifestos_.value(mdfe.id_mdfe);
    mdfe.chave_acesso = m.chave;
    if (m.chave.isEmpty())
        throw platform::Error(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    QStringList& lista = mdfe.MDFe;
    // The id is written as plain decimal text, the form used in documentos and in the last column
    // of the envelope query.
    lote_->escreve(lista, QString::number(mdfe.id_mdfe));
    // The header writes the hash's place where the company sends one: the manifest's own hash, or
    // no line without a CSRT (the secret never leaves the client).
    static const QLatin1String nome("hashcsrt_184");
    // Searches for the line by field name, because its position depends on which lines were
    // written before it.
    for (qsizetype i = 0; i < lista.size(); ++i) {
        if (!LinhaDoCampo(lista.at(i), nome)) continue;
        if (m.hash.isEmpty())
            lista.removeAt(i);
        else
            lista[i] = lista.at(i).left(nome.size() + 1) + m.hash;
        // The envelope gives one such line, so the search ends here. Leaving at once also means
        // that the index is not used again after removeAt has shifted the list.
        break;
    }
}

// Stores the text as it stands in mdfe.MDFe, so it belongs after gerarTX2MDFe; an empty list would
// overwrite the stored text with an empty one. A standard exception from the database is dropped
// and nothing is returned, so a caller cannot tell whether the text was stored, and the text in
// memory is unaffected.
void gravarTX2MDFe(platform::Connection& banco, const console::TMDFe& mdfe)
{
    try {
        platform::Transaction t(banco);
        // CR LF goes between the lines and not after the last one. An id that matches no row
        // updates nothing and raises no error.
        banco.execute(QStringLiteral("UPDATE tulva_fis.mdfe SET arquivo_tx2 = :texto WHERE id_mdfe = :id"),
                      {{QStringLiteral("texto"), mdfe.MDFe.join(QStringLiteral("\r\n"))},
                       {QStringLiteral("id"), mdfe.id_mdfe}});
        t.commit();
    } catch (const std::exception&) {
    }
}

} // namespace tulva::fiscal_docs::text
