// The document text of a point-of-sale receipt sent as NFC-e (or as NF-e through the receipt
// path), from the point-of-sale tables.
#include "fiscal_docs/text/TextoNFCe.h"

#include "fiscal_docs/text/EscritorTx2.h"
#include "fiscal_docs/text/PagamentosNFe.h"
#include "fiscal_docs/text/TextoNFe.h"
#include "frame/ConexaoCobranca.h"

namespace tulva::fiscal_docs::text {

namespace {

// The receipt with its parameters and the layout it goes in: t.nfce (sent as NFC-e), v.versao
// (the NFC-e version for an NFC-e, the NF-e version otherwise), x.moderno (an NFC-e or layout
// 3.10 or 4.00), x.v3 (a version starting with "3"), x.v310 (layout 3.10).
#define TULVA_CUPOM                                                                                        \
    "  FROM tulva_pdv.cupom c\n"                                                                           \
    "  JOIN tulva_pdv.parametros p ON p.codigo_empresa = c.codigo_empresa\n"                               \
    " CROSS JOIN LATERAL (SELECT CAST(:tipo_envio AS text) = 'NFCE' AS nfce) t\n"                          \
    " CROSS JOIN LATERAL (SELECT CASE WHEN t.nfce THEN p.versao_xml_nfce ELSE p.versao_xml END AS versao) v\n" \
    " CROSS JOIN LATERAL (SELECT t.nfce OR v.versao IN ('3.10', '4.00') AS moderno,\n"                     \
    "                            left(coalesce(v.versao, ''), 1) = '3' AS v3,\n"                           \
    "                            coalesce(v.versao, '') = '3.10' AS v310) x\n"

// In force: the validity date of the technical note's version for the receipt's company and model
// at the environment letter has come.
#define TULVA_VIGENTE_PDV(nota, versao)                                                                   \
    "coalesce(tulva_pdv.datavigencianotatecnica('" nota "', c.codigo_empresa, CAST(:modelo AS text), '" versao \
    "', CAST(:ambiente AS text)) <= current_date, false)"

// Every batch query ends in "WHERE" straight before this macro, so the leading space is what keeps
// the two words apart. The alias c comes from TULVA_CUPOM, which must stand earlier in the same
// query. The ids arrive as one numeric array, so a query runs once for a whole batch and tells its
// receipts apart by the chave column. kReceita doesn't use it, as it reads one receipt through
// :cupom.
#define TULVA_DOCUMENTOS " c.id_cupom = ANY(CAST(:documentos AS numeric[]))"

// The header (Q_TagsNFCe). An empty value of the point-of-sale database is a NULL: no line.
// Without a key password the numeric code is the key's own (8 digits, as the layout has it).
const char* const kCabecalho = R"(
SELECT v.versao AS VERSAO_A02,
       CAST(:tipo_envio AS text) || c.chave_acesso AS ID_A03,
       left(e.codigo_ibge_cidade, 2) AS CUF_B02,
       coalesce(c.senha_chave_acesso, substr(c.chave_acesso, 36, 8)) AS CNF_B03,
       (SELECT left(n.codigo || ' ' || n.descricao, 60)
          FROM tulva_pdv.cupom_item i JOIN tulva_pdv.natureza_operacao n ON n.codigo = i.codigo_natureza_operacao
         WHERE i.id_cupom = c.id_cupom
         GROUP BY n.codigo, n.descricao ORDER BY sum(i.valor_total) DESC, n.codigo LIMIT 1) AS NATOP_B04,
       CASE WHEN x.v310 THEN tulva_pdv.retorna_forma_pgto_nfce(c.id_cupom) END AS INDPAG_B05,
       c.codigo_modelo_documento AS MOD_B06,
       CASE WHEN t.nfce THEN c.serie ELSE c.serie_nfe END AS SERIE_B07,
       CASE WHEN t.nfce THEN c.numero_cupom ELSE c.numero_documento END AS NNF_B08,
       CASE WHEN x.moderno THEN tulva_pdv.format_date_nfce(c.data_emissao) END AS DHEMI_B09,
       CASE WHEN NOT x.moderno THEN to_char(c.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') END AS DEMI_B09,
       1 AS TPNF_B11,
       CASE WHEN x.moderno THEN 1 END AS IDDEST_B11A,
       e.codigo_ibge_cidade AS CMUNFG_B12,
       CASE WHEN t.nfce THEN 4 ELSE 1 END AS TPIMP_B21,
       p.tipo_emissao_nfce AS TPEMIS_B22,
       substr(c.chave_acesso, 44, 1) AS CDV_B23,
       p.identificacao_ambiente_nfce AS TPAMB_B24,
       1 AS FINNFE_B25,
       CASE WHEN x.moderno THEN 1 END AS INDFINAL_B25A,
       CASE WHEN x.moderno THEN 1 END AS INDPRES_B25B,
       CASE WHEN x.moderno AND )" TULVA_VIGENTE_PDV("2020.006", "1.10") R"( THEN coalesce(cat.utiliza_intermediador, 0)
       END AS indIntermed_b25c,
       0 AS PROCEMI_B26,
       0 AS VERPROC_B27,
       lpad(tulva_pdv.so_numero(e.cgc), 14, '0') AS CNPJ_C02,
       e.razao_social AS XNOME_C03,
       e.nome_fantasia AS XFANT_C04,
       trim(e.endereco) AS XLGR_C06,
       coalesce(nullif(trim(e.numero), ''), 'SN') AS NRO_C07,
       trim(e.bairro) AS XBAIRRO_C09,
       e.codigo_ibge_cidade AS CMUN_C10,
       trim(e.cidade) AS XMUN_C11,
       e.uf AS UF_C12,
       nullif(replace(e.cep, '-', ''), '') AS CEP_C13,
       '1058' AS CPAIS_C14,
       'BRASIL' AS XPAIS_C15,
       substr(lpad(tulva_pdv.so_numero(e.telefone), 12, '0'), 2, 11) AS FONE_C16,
       tulva_pdv.so_numero(e.inscricao_estadual) AS IE_C17,
       e.regime_tributario AS CRT_C21,
       CASE WHEN prp.cnpj_propriedade IS NOT NULL THEN CASE WHEN c.cpf IS NOT NULL THEN tulva_pdv.so_numero(prp.cnpj_propriedade) END
            WHEN length(c.cpf) = 14 AND d.identificado AND coalesce(cli.uf, '') <> 'EX' THEN c.cpf END AS CNPJ_E02,
       CASE WHEN prp.cnpj_propriedade IS NULL AND length(c.cpf) < 14 AND d.identificado AND coalesce(cli.uf, '') <> 'EX'
            THEN c.cpf END AS CPF_E03,
       CASE WHEN c.cpf = '00000000000' THEN NULL
            WHEN p.identificacao_ambiente_nfce = 2 AND c.cpf IS NOT NULL
            THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'
            ELSE cli.razao_social END AS XNOME_E04,
       CASE WHEN d.endereco THEN trim(CASE WHEN d.rural THEN prp.endereco ELSE cli.endereco END) END AS XLGR_E06,
       CASE WHEN d.endereco THEN coalesce(nullif(trim(CASE WHEN d.rural THEN prp.numero ELSE cli.numero END), ''), 'S/N')
       END AS NRO_E07,
       CASE WHEN d.endereco THEN trim(CASE WHEN d.rural THEN prp.bairro ELSE cli.bairro END) END AS XBAIRRO_E09,
       CASE WHEN d.endereco THEN CASE WHEN d.rural THEN prp.codigo_ibge_cidade ELSE cli.codigo_ibge_cidade END END AS CMUN_E10,
       CASE WHEN d.endereco THEN initcap(trim(CASE WHEN d.rural THEN prp.cidade ELSE cli.cidade END)) END AS XMUN_E11,
       CASE WHEN d.endereco THEN CASE WHEN d.rural THEN prp.uf ELSE cli.uf END END AS UF_E12,
       CASE WHEN d.endereco THEN nullif(replace(CASE WHEN d.rural THEN prp.cep ELSE cli.cep END, '-', ''), '') END AS CEP_E13,
       CASE WHEN d.endereco THEN '1058' END AS CPAIS_E14,
       CASE WHEN d.endereco THEN 'BRASIL' END AS XPAIS_E15,
       CASE WHEN d.endereco
            THEN substr(lpad(tulva_pdv.so_numero(CASE WHEN d.rural THEN prp.telefone ELSE cli.fone END), 12, '0'), 2, 11)
       END AS FONE_E16,
       CASE WHEN t.nfce THEN CASE WHEN v.versao = '3.00' THEN NULL ELSE 9 END
            WHEN NOT x.moderno THEN NULL
            WHEN cli.tipo_pessoa IN ('E', 'F') OR ent.nao_contribuinte_icms = 1 THEN 9
            WHEN d.ie IS NULL OR upper(d.ie) IN ('ISENTO', 'ISENTA') THEN 2
            ELSE 1 END AS INDIEDEST_E16A,
       CASE WHEN t.nfce THEN NULL
            WHEN NOT x.moderno THEN tulva_pdv.so_numero(d.ie)
            WHEN d.ie IS NULL OR upper(d.ie) IN ('ISENTO', 'ISENTA') THEN NULL
            ELSE tulva_pdv.so_numero(d.ie) END AS IE_E17,
       CASE WHEN d.identificado THEN nullif(trim(cli.suframa), '') END AS ISUF_E18,
       c.observacoes AS INFCPL_Z03,
       p.cnpj_resp_tecnico AS CNPJ_ZD02,
       p.nome_resp_tecnico AS XCONTATO_ZD04,
       p.email_resp_tecnico AS EMAIL_ZD05,
       p.fone_resp_tecnico AS FONE_ZD06,
       c.id_cupom::text AS chave
)" TULVA_CUPOM R"(
  JOIN tulva_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa
  LEFT JOIN tulva_pdv.categoria_pedido cat ON cat.sequencial_categoria_pedido = c.sequencial_categoria_pedido
  LEFT JOIN tulva_pdv.cliente cli ON cli.codigo_cliente = c.codigo_cliente
  LEFT JOIN tulva_pdv.entidade ent ON ent.id_entidade = cli.id_entidade
  LEFT JOIN tulva_pdv.propriedade_rural prp ON prp.id_propriedade_rural = c.id_propriedade_rural
 CROSS JOIN LATERAL (
       SELECT coalesce(c.cpf, '') <> '00000000000' AS identificado,
              prp.id_propriedade_rural IS NOT NULL AS rural,
              (cli.codigo_cliente IS NOT NULL OR prp.id_propriedade_rural IS NOT NULL)
              AND coalesce(c.cpf, '') <> '00000000000' AS endereco,
              nullif(trim(coalesce(nullif(trim(c.inscricao_estadual), ''), cli.inscricao_estadual)), '') AS ie) d
 WHERE)" TULVA_DOCUMENTOS;

// The totals (Q_TagsNFCe_Soma_Totais), sums over the receipt's items. The receipts carry no import
// tax: vII is 0, so that the totals add up to vNF.
#define TULVA_CST_C "('000','010','020','051','070','090','100','110','120','151','170','190','200','210','220','251','270','290','900')"
// The codes whose ST base enters vBCST. Like TULVA_CST_C, the list brings its own parentheses,
// since it is pasted right after "IN" between two raw strings. The codes are three digits long:
// "110" is origin 1 with CST 10, and an item writes just the "10" in CST_N12, while "201", "202"
// and "900" are Simples Nacional codes that go whole into CSOSN_N12A. A code missing here leaves
// its base out of the sum without any error. The ST value itself is summed without this filter, in
// VST_W06 and in vNF alike.
#define TULVA_CST_ST "('010','030','070','090','110','130','170','190','201','202','210','230','270','290','900')"
const char* const kTotais = R"(
SELECT CASE WHEN coalesce(sum(i.icms_base_calculo), 0) = 0
              OR (e.regime_tributario = 1 AND NOT bool_or(i.icms_cst = '900')) THEN '0.00'
            ELSE tulva_pdv.format_valor_nfce(coalesce(sum(i.icms_base_calculo) FILTER (WHERE i.icms_cst IN )" TULVA_CST_C R"(), 0), 2)
       END AS VBC_W03,
       tulva_pdv.format_valor_nfce(coalesce(sum(i.icms_valor) FILTER (WHERE i.icms_cst IN )" TULVA_CST_C R"(), 0), 2) AS VICMS_W04,
       tulva_pdv.format_valor_nfce(coalesce(sum(i.valor_desoneracao_beneficio), 0), 2) AS vICMSDeson_W04a,
       CASE WHEN NOT x.v310 THEN '0.00' END AS VFCP_W04H,
       tulva_pdv.format_valor_nfce(coalesce(sum(i.icms_st_base_calculo) FILTER (WHERE i.icms_cst IN )" TULVA_CST_ST R"(), 0), 2) AS VBCST_W05,
       tulva_pdv.format_valor_nfce(coalesce(sum(i.icms_st_valor), 0), 2) AS VST_W06,
       CASE WHEN NOT x.v310 THEN '0.00' END AS VFCPST_W06A,
       CASE WHEN NOT x.v310 THEN '0.00' END AS VFCPSTRET_W06B,
       tulva_pdv.format_valor_nfce(coalesce(sum(i.valor_bruto), 0), 2) AS VPROD_W07,
       '0.00' AS VFRETE_W08,
       '0.00' AS VSEG_W09,
       tulva_pdv.format_valor_nfce(coalesce(sum(coalesce(i.valor_desconto, 0) + coalesce(i.valor_desconto_venda, 0)), 0), 2) AS VDESC_W10,
       '0.00' AS VII_W11,
       tulva_pdv.format_valor_nfce(coalesce(sum(i.ipi_valor), 0), 2) AS VIPI_W12,
       CASE WHEN NOT x.v310 THEN '0.00' END AS VIPIDEVOL_W12A,
       tulva_pdv.format_valor_nfce(coalesce(sum(i.pis_valor), 0), 2) AS VPIS_W13,
       tulva_pdv.format_valor_nfce(coalesce(sum(i.cofins_valor), 0), 2) AS VCOFINS_W14,
       tulva_pdv.format_valor_nfce(coalesce(sum(coalesce(i.valor_acrescimo, 0) + coalesce(i.valor_acrescimo_venda, 0)), 0), 2) AS VOUTRO_W15,
       tulva_pdv.format_valor_nfce(coalesce(sum(coalesce(i.valor_bruto, 0) - coalesce(i.valor_desconto, 0)
                                       - coalesce(i.valor_desconto_venda, 0) + coalesce(i.icms_st_valor, 0)
                                       + coalesce(i.valor_acrescimo, 0) + coalesce(i.valor_acrescimo_venda, 0)
                                       + coalesce(i.ipi_valor, 0)), 0), 2) AS VNF_W16,
       tulva_pdv.format_valor_nfce(coalesce(sum(CASE WHEN i.valor_aproximado_tributos > 0 THEN i.valor_aproximado_tributos
                                                     ELSE i.valor_total_tributos END), 0), 2) AS vTotTrib_W16a,
       9 AS MODFRETE_X02,
       c.id_cupom::text || '/totais' AS chave
)" TULVA_CUPOM R"(
  JOIN tulva_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa
  LEFT JOIN tulva_pdv.cupom_item i ON i.id_cupom = c.id_cupom
 WHERE)" TULVA_DOCUMENTOS R"(
 GROUP BY c.id_cupom, e.regime_tributario, x.v310)";

// The items (Q_TagsNFCeItem), numbered in their order. Layout 3.x leaves the GTIN blank and has
// no benefit code nor relief; the base modality and the ST rate are the item's own.
const char* const kItens = R"(
SELECT row_number() OVER (PARTITION BY c.id_cupom ORDER BY i.sequencial_ins) AS NITEM_H02,
       i.codigo_produto AS CPROD_I02,
       CASE WHEN x.v3 THEN ' ' ELSE coalesce(nullif(trim(pr.codigo_barra), ''), 'SEM GTIN') END AS CEAN_I03,
       CASE WHEN p.identificacao_ambiente_nfce = 2 AND i.sequencial_ins = min(i.sequencial_ins) OVER (PARTITION BY c.id_cupom)
            THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE pr.descricao END AS XPROD_I04,
       CASE WHEN trim(pr.ncm) = '99' THEN '99' ELSE lpad(trim(replace(pr.ncm, '.', '')), 8, '0') END AS NCM_I05,
       lpad(nullif(trim(replace(pr.cest, '.', '')), ''), 7, '0') AS CEST_I05c,
       CASE WHEN NOT x.v3 THEN nullif(trim(pr.codigo_beneficio_icms), '') END AS cBenef_I05f,
       i.cfop AS CFOP_I08,
       pr.unidade AS UCOM_I09,
       tulva_pdv.format_valor_nfce(i.quantidade, 4) AS QCOM_I10,
       tulva_pdv.format_valor_nfce(i.valor_unitario, 2) AS VUNCOM_I10A,
       tulva_pdv.format_valor_nfce(i.valor_bruto, 2) AS VPROD_I11,
       CASE WHEN NOT x.v3 THEN coalesce(nullif(trim(pr.codigo_barra), ''), 'SEM GTIN') END AS cEANTrib_I12,
       pr.unidade AS UTRIB_I13,
       tulva_pdv.format_valor_nfce(i.quantidade, 4) AS QTRIB_I14,
       tulva_pdv.format_valor_nfce(i.valor_unitario, 2) AS VUNTRIB_I14A,
       CASE WHEN coalesce(i.valor_desconto, 0) + coalesce(i.valor_desconto_venda, 0) <> 0
            THEN tulva_pdv.format_valor_nfce(coalesce(i.valor_desconto, 0) + coalesce(i.valor_desconto_venda, 0), 2) END AS VDESC_I17,
       CASE WHEN coalesce(i.valor_acrescimo, 0) + coalesce(i.valor_acrescimo_venda, 0) <> 0
            THEN tulva_pdv.format_valor_nfce(coalesce(i.valor_acrescimo, 0) + coalesce(i.valor_acrescimo_venda, 0), 2) END AS VOUTRO_I17A,
       1 AS INDTOT_I17B,
       CASE WHEN i.origem = 9 THEN 0 ELSE i.origem END AS ORIG_N11,
       CASE WHEN NOT k.sn THEN right(i.icms_cst, 2) END AS CST_N12,
       CASE WHEN k.sn THEN i.icms_cst END AS CSOSN_N12A,
       CASE WHEN k.c THEN i.icms_modalidade_bc END AS MODBC_N13,
       CASE WHEN k.reducao AND coalesce(i.icms_aliquota_reducao, 0) <> 0
            THEN tulva_pdv.format_valor_nfce(i.icms_aliquota_reducao, 2) END AS PREDBC_N14,
       CASE WHEN k.c THEN tulva_pdv.format_valor_nfce(i.icms_base_calculo, 2) END AS VBC_N15,
       CASE WHEN k.c THEN tulva_pdv.format_valor_nfce(i.icms_aliquota, 2) END AS PICMS_N16,
       CASE WHEN k.c THEN tulva_pdv.format_valor_nfce(i.icms_valor, 2) END AS VICMS_N17,
       CASE WHEN k.st THEN i.icms_modalidade END AS MODBCST_N18,
       CASE WHEN i.icms_cst IN ('201', '202') THEN tulva_pdv.format_valor_nfce(i.icms_st_margem_lucro, 2) END AS PMVAST_N19,
       CASE WHEN k.st THEN tulva_pdv.format_valor_nfce(i.icms_st_base_calculo, 2) END AS VBCST_N21,
       CASE WHEN k.st THEN tulva_pdv.format_valor_nfce(i.icms_st_aliquota, 2) END AS PICMSST_N22,
       CASE WHEN k.st THEN tulva_pdv.format_valor_nfce(i.icms_st_valor, 2) END AS VICMSST_N23,
       CASE WHEN i.icms_cst IN ('101', '201', '900') THEN tulva_pdv.format_valor_nfce(nullif(i.icms_aliquota, 0), 2) END AS PCREDSN_N29,
       CASE WHEN i.icms_cst IN ('101', '201', '900') THEN tulva_pdv.format_valor_nfce(nullif(i.icms_valor, 0), 2) END AS VCREDICMSSN_N30,
       CASE WHEN NOT x.v3 AND i.valor_desoneracao_beneficio > 0 AND right(i.icms_cst, 2) IN ('20', '30', '40', '41', '50', '70', '90')
             AND NOT k.sn THEN tulva_pdv.format_valor_nfce(i.valor_desoneracao_beneficio, 2) END AS vICMSDeson_N28a,
       CASE WHEN NOT x.v3 AND ((right(i.icms_cst, 2) IN ('30', '40', '41', '51') AND NOT k.sn
                                AND i.valor_desoneracao_beneficio IS NOT NULL)
                               OR (nullif(trim(pr.codigo_beneficio_icms), '') IS NOT NULL
                                   AND i.valor_desoneracao_beneficio IS NOT NULL AND i.icms_modalidade IS NOT NULL))
            THEN i.icms_modalidade END AS MOTDESICMS_N28,
       CASE WHEN NOT t.nfce THEN '999' END AS CENQ_O06,
       CASE WHEN NOT t.nfce AND i.ipi_valor > 0 THEN right(i.ipi_cst, 2) END AS CST_O09,
       CASE WHEN NOT t.nfce AND i.ipi_valor > 0 THEN tulva_pdv.format_valor_nfce(i.ipi_base_calculo, 2) END AS VBC_O10,
       CASE WHEN NOT t.nfce AND i.ipi_valor > 0 THEN tulva_pdv.format_valor_nfce(i.ipi_aliquota, 4) END AS PIPI_O13,
       CASE WHEN NOT t.nfce AND i.ipi_valor > 0 THEN tulva_pdv.format_valor_nfce(i.ipi_valor, 2) END AS VIPI_O14,
       i.pis_cst AS CST_Q06,
       CASE WHEN k.pis_base THEN tulva_pdv.format_valor_nfce(i.pis_base_calculo, 2) END AS VBC_Q07,
       CASE WHEN k.pis_base THEN tulva_pdv.format_valor_nfce(i.pis_aliquota, 2) END AS PPIS_Q08,
       CASE WHEN k.pis_valor THEN tulva_pdv.format_valor_nfce(i.pis_valor, 2) END AS VPIS_Q09,
       CASE WHEN i.pis_cst = '03' THEN tulva_pdv.format_valor_nfce(i.quantidade, 4) END AS QBCPROD_Q10,
       CASE WHEN i.pis_cst = '03' THEN tulva_pdv.format_valor_nfce(i.pis_valor, 2) END AS VALIQPROD_Q11,
       i.cofins_cst AS CST_S06,
       CASE WHEN k.cofins_base THEN tulva_pdv.format_valor_nfce(i.cofins_base_calculo, 2) END AS VBC_S07,
       CASE WHEN k.cofins_base THEN tulva_pdv.format_valor_nfce(i.cofins_aliquota, 2) END AS PCOFINS_S08,
       CASE WHEN k.cofins_valor THEN tulva_pdv.format_valor_nfce(i.cofins_valor, 2) END AS VCOFINS_S11,
       CASE WHEN i.cofins_cst = '03' THEN tulva_pdv.format_valor_nfce(i.quantidade, 2) END AS QBCPROD_S09,
       CASE WHEN i.cofins_cst = '03' THEN tulva_pdv.format_valor_nfce(i.cofins_valor, 2) END AS VALIQPROD_S10,
       tulva_pdv.format_valor_nfce(CASE WHEN i.valor_aproximado_tributos > 0 THEN i.valor_aproximado_tributos
                                        ELSE i.valor_total_tributos END, 2) AS vTotTrib_M02,
       c.id_cupom::text || '/' || i.sequencial_ins AS chave
)" TULVA_CUPOM R"(
  JOIN tulva_pdv.cupom_item i ON i.id_cupom = c.id_cupom
  LEFT JOIN tulva_pdv.produto pr ON pr.codigo_produto = i.codigo_produto
 CROSS JOIN LATERAL (
       SELECT i.icms_cst IN ('101', '102', '201', '202', '500', '900') AS sn,
              i.icms_cst IN )" TULVA_CST_C R"( AS c,
              i.icms_cst IN ('010', '030', '070', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900') AS st,
              i.icms_cst IN ('020', '051', '070', '090', '120', '151', '170', '190', '220', '251', '270', '290', '900') AS reducao,
              i.pis_cst IN ('01', '02') OR i.pis_cst NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') AS pis_base,
              i.pis_cst IN ('01', '02', '03') OR i.pis_cst NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') AS pis_valor,
              i.cofins_cst IN ('01', '02') OR i.cofins_cst NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') AS cofins_base,
              i.cofins_cst IN ('01', '02', '03') OR i.cofins_cst NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') AS cofins_valor) k
 WHERE)" TULVA_DOCUMENTOS R"(
 ORDER BY c.id_cupom, i.sequencial_ins)";

// The payments (Q_ParteNFCe): TEF card payments (origin "T" with a TEF operation "CRT" and none
// "CNC") first, then those typed at the till (origin "M" or none). The change goes into the cash
// payment's value and into vTroco, except in layout 3.x (the change line after "SALVAR" there).
// For NF-e receipts only in layout 4.00.
const char* const kPagamentos = R"(
SELECT fp.codigo_forma_pgto_sefaz AS tPag_YA02,
       CASE WHEN )" TULVA_VIGENTE_PDV("2020.006", "1.20") R"(
            THEN CASE WHEN fp.codigo_forma_pgto_sefaz = '99' THEN c.desc_meio_pagamento_sefaz ELSE fp.descricao END
       END AS xPag_YA02a,
       CASE WHEN NOT x.v3 AND fp.codigo_forma_pgto_sefaz = '01'
            THEN tulva_pdv.format_valor_nfce(r.valor + coalesce(r.valor_troco, 0), 2)
            ELSE tulva_pdv.format_valor_nfce(r.valor, 2) END AS vPag_YA03,
       CASE WHEN f.tef THEN 1 WHEN fp.codigo_forma_pgto_sefaz IN ('03', '04') THEN 2 END AS tpIntegra_YA04a,
       CASE WHEN )" TULVA_VIGENTE_PDV("2020.006", "1.10") R"(
            THEN CASE WHEN f.intermediador THEN tulva_pdv.so_numero(cat.cnpj_intermediador)
                      WHEN f.tef THEN tulva_pdv.so_numero(coalesce(eo.cpf_cnpj,
                               (SELECT e2.cpf_cnpj FROM tulva_pdv.cartao_operadora o2
                                  JOIN tulva_pdv.entidade e2 ON e2.id_entidade = o2.id_entidade
                                 WHERE o2.rede = r.rede
                                   AND upper(o2.descricao) LIKE '%' || upper(r.nome_administradora) || '%'
                                 ORDER BY o2.id_cartao_operadora DESC LIMIT 1))) END
       END AS CNPJ_YA05,
       CASE WHEN f.tef THEN )" "%BANDEIRA%" R"( END AS tBand_YA06,
       CASE WHEN f.tef THEN r.protocolo_autorizacao END AS cAut_YA07,
       CASE WHEN NOT x.v3 AND fp.codigo_forma_pgto_sefaz = '01' THEN tulva_pdv.format_valor_nfce(r.valor_troco, 2)
       END AS vTroco_YA09,
       c.id_cupom::text || '/' || r.id_cupom_recebimento AS chave
)" TULVA_CUPOM R"(
  JOIN tulva_pdv.cupom_recebimento r ON r.id_cupom = c.id_cupom
  JOIN tulva_pdv.forma_pagamento fp ON fp.id_forma_pagamento = r.id_forma_pagamento
  LEFT JOIN tulva_pdv.cartao_operadora o ON o.id_cartao_operadora = r.id_cartao_operadora
  LEFT JOIN tulva_pdv.entidade eo ON eo.id_entidade = o.id_entidade
  LEFT JOIN tulva_pdv.categoria_pedido cat ON cat.sequencial_categoria_pedido = c.sequencial_categoria_pedido
 CROSS JOIN LATERAL (
       SELECT r.origem = 'T'
              AND EXISTS (SELECT 1 FROM tulva_pdv.cupom_recebimento_tef o1
                           WHERE o1.id_cupom_recebimento = r.id_cupom_recebimento AND o1.operacao = 'CRT')
              AND NOT EXISTS (SELECT 1 FROM tulva_pdv.cupom_recebimento_tef o1
                               WHERE o1.id_cupom_recebimento = r.id_cupom_recebimento AND o1.operacao = 'CNC') AS tef,
              CAST(:intermediador AS text) = '1' AS intermediador) f
 WHERE)" TULVA_DOCUMENTOS R"(
   AND (f.tef OR coalesce(r.origem, 'M') = 'M')
   AND (t.nfce OR v.versao = '4.00')
 ORDER BY c.id_cupom, f.tef DESC, r.id_cupom_recebimento)";

// The intermediary (Q_Parte_YB) of a receipt sold through one, once note 2020.006 is in force.
const char* const kIntermediador = R"(
SELECT tulva_pdv.so_numero(cat.cnpj_intermediador) AS CNPJ_YB02,
       cat.identificacao_perfil AS idCadIntTran_YB03,
       c.id_cupom::text || '/yb' AS chave
)" TULVA_CUPOM R"(
  JOIN tulva_pdv.categoria_pedido cat ON cat.sequencial_categoria_pedido = c.sequencial_categoria_pedido
 WHERE)" TULVA_DOCUMENTOS R"(
   AND CAST(:intermediador AS text) = '1'
   AND (t.nfce OR v.versao = '4.00'))";

// What the text needs besides its blocks, one row: the model, the versions, the intermediary,
// note 2020.006's date, printer, e-mail and change.
const char* const kReceita = R"(
SELECT coalesce(md.codigo, ''), t.nfce, v.versao,
       x.moderno AND coalesce(cat.utiliza_intermediador, 0) = 1
         AND coalesce(tulva_pdv.datavigencianotatecnica('2020.006', c.codigo_empresa, md.codigo, '1.10',
                                                        CAST(:ambiente AS text)) <= current_date, false),
       tulva_pdv.datavigencianotatecnica('2020.006', c.codigo_empresa, md.codigo, '1.00', CAST(:ambiente AS text)),
       CASE WHEN t.nfce AND pdv.forma_impressao = 'E' THEN nullif(trim(pdv.nfce_impressora), '') END,
       nullif(trim(c.email), ''), tulva_pdv.format_valor_nfce(c.valor_troco, 2)
)" TULVA_CUPOM R"(
  LEFT JOIN tulva_pdv.modelo_documento_efd md ON md.id_modelo_documento_efd = c.id_modelo_documento_efd
  LEFT JOIN tulva_pdv.categoria_pedido cat ON cat.sequencial_categoria_pedido = c.sequencial_categoria_pedido
  LEFT JOIN tulva_pdv.pdv pdv ON pdv.id_pdv = c.id_pdv
 WHERE c.id_cupom = CAST(:cupom AS numeric))";

} // namespace

// Lists the receipt's blocks as header, totals, items, payments and intermediary. Each query's
// column aliases are the field names of the text, and its last column, chave, starts with the
// receipt's id: for receipt 7 the header has "7", the totals "7/totais", an item "7/" and its
// sequence, a payment "7/" and its own id, the intermediary "7/yb". A new block needs a key of the
// same shape. The returned reference stays valid for the life of the program.
const std::vector<Bloco>& BlocosNFCe()
{
    // Built once, at the first call, and C++ makes that first build thread-safe. The other SQL
    // pieces are macros joined when compiling, but the card brand expression is returned by a
    // function at run time, so kPagamentos holds the mark %BANDEIRA% and it is replaced here. The
    // query's other percent signs, in its LIKE pattern, don't form that mark and stay as they are.
    // The brand is judged from the card operator's description and, when there is none, from the
    // administrator name stored with the payment.
    static const std::vector<Bloco> blocos{
        {FormaBloco::Campos, QString::fromUtf8(kCabecalho)},
        {FormaBloco::Campos, QString::fromUtf8(kTotais)},
        {FormaBloco::Item, QString::fromUtf8(kItens)},
        {FormaBloco::Parte,
         QString::fromUtf8(kPagamentos)
             .replace(QStringLiteral("%BANDEIRA%"),
                      BandeiraCartaoSql(QStringLiteral("coalesce(o.descricao, r.nome_administradora)"),
                                        ComparacaoBandeira::PrimeiroTrecho)),
         QStringLiteral("YA")},
        {FormaBloco::Parte, QString::fromUtf8(kIntermediador), QStringLiteral("YB")},
    };
    return blocos;
}

// Works in two rounds of queries: kReceita first, because the model and the intermediary flag it
// yields are parameters of the blocks, then the blocks themselves. The lines are gathered in a
// local list, checked, and completed with the printer and e-mail lines. The nfce argument is only
// read until the last two statements, so an exception on the way leaves its key and text as they
// were. The caller must have set id_NFCe and TipoEnvio beforehand.
void GerarTX2NFCe(platform::Connection& pdv, console::TNFCe& nfce, const ContextoNFCe& contexto)
{
    // Trimmed before the first letter is taken, or a label with a leading space would give a blank
    // environment. A label of spaces alone counts as empty.
    const QString rotulo = contexto.rotuloAmbiente.trimmed();
    // One upper-case letter is what the SQL function for the technical notes' dates receives: "
    // homologação" becomes "H", and an empty label becomes "P". The same letter goes to kReceita,
    // to the blocks and to the payment check below, so that the three judge the notes for the same
    // environment.
    const QString ambiente = rotulo.isEmpty() ? QStringLiteral("P") : rotulo.left(1).toUpper();
    // This text has three uses that must agree: the SQL compares it with 'NFCE' to choose the
    // NFC-e or NF-e columns, the header puts it before the access key in ID_A03, and its length is
    // what is cut off when the key is read back. Any type other than TeNFE goes as NFCE.
    const QString tipoEnvio =
        nfce.TipoEnvio == console::TTipoEnvioNFCe::TeNFE ? QStringLiteral("NFE") : QStringLiteral("NFCE");
    // The id travels as decimal text: SQL casts it to numeric, and here it is also the batch's
    // single document, the argument of escreve and the number in the error message.
    const QString cupom = QString::number(static_cast<qint64>(nfce.id_NFCe));
    // The row is read by position, so the order of kReceita's columns and the indexes below must
    // change together: 0 model, 1 sent as NFC-e, 2 version, 3 intermediary, 4 note date, 5
    // printer, 6 e-mail, 7 change. Model, order category and till are LEFT JOINed, so a receipt
    // without one of them still gives its row.
    const platform::Result r = pdv.exec(QString::fromUtf8(kReceita), {{QStringLiteral("cupom"), cupom},
                                                                      {QStringLiteral("tipo_envio"), tipoEnvio},
                                                                      {QStringLiteral("ambiente"), ambiente}});
    // Without this check the reads below would have no row to work on. The row is also absent when
    // the receipt exists but its company has no record in tulva_pdv.parametros, because
    // TULVA_CUPOM joins that table with an inner join; the message is the same in both cases.
    if (r.rowCount() == 0) throw platform::Error(QStringLiteral("Cupom %1 não encontrado.").arg(cupom));
    // Empty when the receipt has no linked document model. It is passed on as :modelo, with which
    // TULVA_VIGENTE_PDV looks up the date of a technical note.
    const QString modelo = r.value(0, 0).toString();
    const bool comoNFCe = r.value(0, 1).toBool();
    // The version comes from versao_xml_nfce or versao_xml in the company's parameters, depending
    // on the send type. Here it decides only the change line after the closing command; the blocks
    // work out the layout again in SQL from the same columns.
    const QString versao = r.value(0, 2).toString();
    // This is the date of version 1.00 of note 2020.006, while column 3 has already tested version
    // 1.10 in SQL. The intermediary therefore needs both to hold, and the indicator's removal and
    // the payment check further down go by this 1.00 date. A NULL in the database becomes an
    // invalid QDate.
    const QDate vigencia = r.value(0, 4).toDate();
    // The intermediary counts once note 2020.006 is in force; before, its indicator line goes.
    const bool intermediador = r.value(0, 3).toBool() && NotaTecnicaVigente(vigencia);
    // Filled only for an NFC-e whose till has forma_impressao 'E' and a printer name that isn't
    // blank. In the other cases SQL gives NULL, which reads as an empty string and later means no
    // printer line.
    const QString impressora = r.value(0, 5).toString();
    const QString email = r.value(0, 6).toString();
    const QString troco = r.value(0, 7).toString();

    // The list opens with the include command, and kSalvar closes it further down. The document's
    // fields and the printer and e-mail lines must go in between.
    QStringList lista{kIncluir};
    // A batch of one receipt. The parameter names must match the placeholders in the block
    // queries. The intermediary goes as the text "1" or "0" because the queries compare it with
    // '1'. With "0" the YB query returns no row, and a payment takes the card operator's CNPJ if
    // it is a TEF one, or none; with "1" the payments carry the intermediary's CNPJ, provided
    // version 1.10 of the note is in force.
    const LoteTx2 lote(pdv, BlocosNFCe(), {cupom},
                       {{QStringLiteral("tipo_envio"), tipoEnvio},
                        {QStringLiteral("ambiente"), ambiente},
                        {QStringLiteral("modelo"), modelo},
                        {QStringLiteral("intermediador"), intermediador ? QStringLiteral("1") : QStringLiteral("0")}});
    // The fields must be in the list before the steps that follow, since the key search, the
    // indicator's removal and the payment check work on the written lines and not on the database
    // rows.
    lote.escreve(lista, cupom);
    QString chave;
    // The key is taken from the text itself, so the value handed back is the one being sent. The
    // name before the first "=" is compared whole, so a longer name that merely begins alike
    // doesn't match, and without regard to case, since PostgreSQL folds the unquoted alias ID_A03
    // to lower case. If no such line exists, chave stays empty and no exception is raised here.
    for (const QString& linha : std::as_const(lista))
        if (linha.section(u'=', 0, 0).compare(QLatin1String("id_a03"), Qt::CaseInsensitive) == 0) {
            // Takes what follows the first "=" and drops the send type that the header put in
            // front: four characters for "NFCE", three for "NFE". From "id_a03=NFCE35..." the key
            // starts at "35".
            chave = linha.section(u'=', 1).mid(tipoEnvio.size());
            break;
        }
    if (!NotaTecnicaVigente(vigencia)) RetiraIndicadorIntermediador(lista);
    // Run on the finished lines, once the payment block has been written. An empty answer means
    // that the payment means are accepted; otherwise the answer is the reason, and it becomes the
    // exception's text. As nfce hasn't been touched yet, a refused receipt keeps its former key
    // and text.
    const QString recusa = MeioPagamentoForaDeVigencia(lista, vigencia, ambiente);
    if (!recusa.isEmpty()) throw MeioPagamentoNaoVigente(recusa);

    // Stored values such as the printer and the e-mail address pass through ValorTx2 before they
    // join a line, while the fixed texts below are appended as they are.
    if (!impressora.isEmpty()) lista.append(QStringLiteral("Impressora=") + ValorTx2(impressora));
    // The address governs the whole mail group: without one, the subject, the text and the PDF
    // attachment line are left out too.
    if (!email.isEmpty()) {
        lista.append(QStringLiteral("EmailDestinatario=") + ValorTx2(email));
        // The flag is the SQL result of comparing tipo_envio with 'NFCE', so the wording follows
        // the way the receipt is sent and not its stored model.
        if (comoNFCe) {
            lista.append(QStringLiteral("Assunto= Você recebeu uma NFC-e!"));
            lista.append(QStringLiteral("Texto=Segue em anexo o XML e o PDF da NFC-e"));
        } else {
            lista.append(QStringLiteral("Assunto= Você recebeu uma NF-e!"));
            lista.append(QStringLiteral("Texto=Segue em anexo o XML e o PDF da NF-e"));
        }
        lista.append(QStringLiteral("AnexaPDF=1"));
    }
    // Closes the document's fields, so a line that belongs to the document has to be appended
    // above. The change line of layout 3.10 is the one exception and comes after.
    lista.append(kSalvar);
    // In layouts starting with "3" the payment block leaves the change out, so 3.10 states it
    // here. For a cash payment stored as 45.00 with 5.00 of change, layout 4.00 writes 50.00 in
    // vPag and 5.00 in vTroco; layout 3.10 writes 45.00 in vPag, no vTroco, and the 5.00 in this
    // line. Version 3.00 gets neither.
    if (versao == QLatin1String("3.10") && !troco.isEmpty()) lista.append(QStringLiteral("ValorTroco=") + troco);
    // The results are stored last, after the steps that can throw. The text replaces the former
    // list instead of adding to it, so a repeated call doesn't pile up lines.
    nfce.chave_acesso = chave;
    nfce.NFCe = lista;
}

// For callers that hold no point-of-sale connection: it takes one from a PassoCobranca and leaves
// the work, and the exceptions, to the overload above.
void GerarTX2NFCe(console::TNFCe& nfce, const ContextoNFCe& contexto)
{
    // Kept as a named local so that it outlives the call below, which uses its connection for both
    // rounds of queries. It is destroyed when the function ends, also when an exception leaves it.
    frame::PassoCobranca passo;
    GerarTX2NFCe(passo.conexao(), nfce, contexto);
}

} // namespace tulva::fiscal_docs::text
