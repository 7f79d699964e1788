// Kind "DS" of the outside emitter's text: a customer's return received, the outgoing notes it
// names and the items returned.
#include "fiscal_docs/emitter_text/TiposNota.h"

namespace tulva::fiscal_docs::emitter_text {

namespace {

// Takes the note numbers from the rows of tulva.clausula_in under chave 1, so those rows must be
// in place before the query runs. The IN test lets a number listed twice there still give its note
// once. The customer is a left join: a note without a matching customer still comes back, with
// codigo and nome null, so a reader must accept nulls in both. No ORDER BY is given, so the rows
// may come in any order.
const char* const kSolicitadas = R"(
    SELECT n.sequencial_nota_entrada AS sequencial_nota, n.nota_entrada AS numero, n.serie,
           c.codigo_cliente AS codigo, c.razao_social AS nome
      FROM tulva_mat.nota_entrada n
      LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
     WHERE n.sequencial_nota_entrada IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1))";

// One row per note of key 1 in note order. Inner joins leave out a note without return record,
// customer entity, postal code or city, entry tax line, or whose return names no carrier.
const char* const kCabecalho = R"(
    SELECT n.sequencial_nota_entrada AS sequencial_nota, n.codigo_empresa, n.id_nota_fiscal, n.nota_entrada AS nnf,
           a.versao, a.id, a.cuf, a.cnf, a.serie, a.demi, a.dsaient, a.tpnf, a.cmunfg,
           a.tpimp, a.tpemis, a.cdv, a.tpamb, a.procemi, a.verproc, a.xnome, a.xfant, a.ie, a.iest, a.im, a.cnae,
           a.cnpj, a.xlgr, a.nro, a.xcpl, a.xbairro, a.cmun, a.xmun, a.uf, a.cep, a.cpais, a.xpais, a.fone,
           a.infadfisco,
           coalesce(left(tulva_mat.concatena_cfop_entrada(n.sequencial_nota_entrada), 60), ' ') AS natop,
           '0' AS indpag, '55' AS mod, '1' AS finnfe,
           -- The recipient: the customer as on an invoicing note (agricultural, foreign).
           coalesce(CASE WHEN d.agri THEN epr.nome ELSE cl.razao_social END, ' ') AS xnomedest,
           coalesce(nullif(CASE WHEN d.agri THEN tulva.completar_ie(pr.inscricao_estadual, prcid.uf, 'J')
                                ELSE tulva.completar_ie(cl.inscricao_estadual, cl.uf, cl.tipo_pessoa) END, ''), ' ')
             AS iedest,
           coalesce(nullif(left(cl.suframa, 9), ''), ' ') AS isuf,
           CASE WHEN cl.tipo_pessoa = 'J' THEN '02' ELSE '03' END AS tag_e02_03,
           CASE WHEN d.exterior THEN ' ' WHEN cl.tipo_pessoa = 'J' THEN lpad(tulva.so_numero(cl.cgc), 14, '0')
                ELSE lpad(tulva.so_numero(cl.cgc), 11, '0') END AS cnpjdest,
           coalesce(CASE WHEN d.agri THEN pr.endereco ELSE cl.endereco END, ' ') AS xlgrdest,
           CASE WHEN d.agri THEN 'SN' ELSE coalesce(trim(cl.numero), 'SN') END AS nrodest,
           ' ' AS xcpldest,
           CASE WHEN d.agri THEN 'Sem bairro' ELSE coalesce(cl.bairro, ' ') END AS xbairrodest,
           CASE WHEN d.exterior THEN '9999999'
                ELSE coalesce(CASE WHEN d.agri THEN prcid.codigo_municipio_ibge ELSE ccid.codigo_municipio_ibge END::text, ' ')
           END AS cmundest,
           CASE WHEN d.exterior THEN 'Exterior'
                ELSE coalesce(tulva_nfe.nome_cidade_texto(CASE WHEN d.agri THEN prcid.descricao ELSE ccid.descricao END), ' ')
           END AS xmundest,
           CASE WHEN d.exterior THEN 'EX' ELSE coalesce(CASE WHEN d.agri THEN prcid.uf ELSE cl.uf END, ' ') END AS ufdest,
           coalesce(replace(CASE WHEN d.agri THEN pr.cep ELSE cl.cep END, '-', ''), ' ') AS cepdest,
           CASE WHEN pais.codigo_pais IS NULL THEN '1058' WHEN pais.codigo_bacen = -1 THEN ' '
                ELSE pais.codigo_bacen::text END AS cpaisdest,
           coalesce(upper(pais.descricao), 'BRASIL') AS xpaisdest,
           tulva_nfe.fone_texto(CASE WHEN d.agri THEN pr.telefone ELSE cl.fone END) AS fonedest,
           tulva_nfe.numero_texto(coalesce(tulva_mat.f_base_icms(n.sequencial_nota_entrada), 0), 2) AS vbc_icms,
           tulva_nfe.numero_texto(coalesce(tulva_mat.f_valor_icms(n.sequencial_nota_entrada), 0), 2) AS vicms,
           tulva_nfe.numero_texto(coalesce(tulva_fis.base_icms_substituicao_entr(n.sequencial_nota_entrada), 0), 2)
             AS vbcst_icms,
           tulva_nfe.numero_texto(coalesce(tulva_fis.valor_icms_substituicao_entr(n.sequencial_nota_entrada), 0), 2) AS vst,
           tulva_nfe.numero_texto(n.total_produtos, 2) AS vprod,
           CASE WHEN p.exibe_valor_frete_nfe = 0 THEN ' ' ELSE tulva_nfe.numero_texto(n.frete, 2) END AS vfrete,
           ' ' AS vseg, tulva_nfe.numero_texto(n.descontos, 2) AS vdesc, ' ' AS vii,
           tulva_nfe.numero_texto(n.valor_ipi, 2) AS vipi,
           tulva_nfe.numero_texto(coalesce(ts.pis, 0), 2) AS vpis,
           tulva_nfe.numero_texto(coalesce(ts.cofins, 0), 2) AS vcofins,
           tulva_nfe.numero_texto(n.despesas_acessorias, 2) AS voutro,
           tulva_nfe.numero_texto(n.valor_total, 2) AS vnf,
           CASE WHEN dv.tipo_frete = 'C' THEN '0' ELSE '1' END AS modfrete,
           coalesce(x.nome, ' ') AS xnome_trans, coalesce(nullif(x.ie, ''), ' ') AS ie_trans,
           coalesce(x.ender, ' ') AS xender_trans, coalesce(x.uf, ' ') AS uf_trans,
           coalesce(x.mun, ' ') AS xmun_trans, x.doc AS cpf_cnpj_trans,
           ' ' AS placa, ' ' AS uf_placa, ' ' AS rntc,
           coalesce(trunc((SELECT sum(i.quantidade) FROM tulva_ven.devolucao_cliente_nota dn
                             JOIN tulva_ven.devolucao_cliente_item i
                               ON i.sequencial_devolucao_cliente_nota = dn.sequencial_devolucao_cliente_nota
                            WHERE dn.sequencial_devolucao_cliente = dv.sequencial_devolucao_cliente))::text, ' ') AS qvol,
           coalesce(n.especie_volumes, ' ') AS esp, ' ' AS marca, ' ' AS nvol,
           CASE WHEN p.exibe_peso_nfe_entrada = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(round(n.peso_liquido, coalesce(p.casa_decimal_peso_nfe, 3)::int), 3) END AS pesol,
           CASE WHEN p.exibe_peso_nfe_entrada = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(round(n.peso_bruto, coalesce(p.casa_decimal_peso_nfe, 3)::int), 3) END AS pesob,
           coalesce(nullif(trim(translate(n.observacoes_adicionais, E'\r\n', '')), ''), ' ') AS infcpl
      FROM tulva_mat.nota_entrada n
      JOIN tulva_ven.devolucao_cliente dv ON dv.sequencial_nota_entrada = n.sequencial_nota_entrada
      JOIN tulva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
      CROSS JOIN LATERAL tulva_nfe.emitente_texto(n.codigo_empresa, n.sequencial_nota_entrada,
                                                  tulva_mat.chave_acesso_nfe(n.sequencial_nota_entrada, 'E'), n.serie,
                                                  n.data_emissao, n.data_entrada, '0', n.observacoes, 'DS') a
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
      JOIN tulva_ven.entidade ent ON ent.id_entidade = cl.id_entidade
      JOIN tulva_fin.cep ccep ON ccep.cep = cl.cep
      JOIN tulva_fin.cidade ccid ON ccid.codigo_cidade = ccep.codigo_cidade
      JOIN tulva_ven.transportadora tr ON tr.sequencial_transportadora = dv.sequencial_transportadora
      JOIN LATERAL (SELECT sum(t.imposto_creditado) FILTER (WHERE t.codigo_tipo_imposto = 3) AS pis,
                           sum(t.imposto_creditado) FILTER (WHERE t.codigo_tipo_imposto = 4) AS cofins
                      FROM tulva_mat.tributacao_entrada t
                     WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada
                    HAVING count(*) > 0) ts ON true
      LEFT JOIN tulva_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
      LEFT JOIN tulva_fin.pais pais ON pais.codigo_pais = cl.codigo_pais
      LEFT JOIN tulva_agr.propriedade_rural pr ON pr.sequencial_propriedade = n.sequencial_propriedade
      LEFT JOIN tulva_ven.entidade epr ON epr.id_entidade = pr.id_entidade
      LEFT JOIN tulva_fin.cep prcep ON prcep.cep = pr.cep
      LEFT JOIN tulva_fin.cidade prcid ON prcid.codigo_cidade = prcep.codigo_cidade
      CROSS JOIN LATERAL (
        SELECT e.ramo_atividade = 'AGRI' AND pr.sequencial_propriedade IS NOT NULL AS agri,
               cl.tipo_pessoa = 'E' AS exterior) d
      CROSS JOIN LATERAL tulva_nfe.transporte_texto(dv.sequencial_transportadora, dv.tipo_frete, n.codigo_empresa,
                                                    cl.tipo_pessoa, cl.cgc, cl.razao_social, cl.inscricao_estadual,
                                                    cl.uf, cl.endereco, cl.numero, cl.cidade) x
     WHERE n.sequencial_nota_entrada IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
     ORDER BY n.nota_entrada, n.sequencial_nota_entrada)";

// The items returned, through the notes the return names, numbered from 1.
const char* const kItens = R"(
    WITH nota AS MATERIALIZED (
      SELECT n.sequencial_nota_entrada, tulva_mat.f_base_icms(n.sequencial_nota_entrada) AS base_icms
        FROM tulva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = ANY (CAST(:notas AS numeric[])))
    SELECT n.sequencial_nota_entrada AS sequencial_nota,
           row_number() OVER (PARTITION BY n.sequencial_nota_entrada
                              ORDER BY dn.sequencial_devolucao_cliente_nota, i.id_devolucao_cliente_item) AS nitem,
           ' ' AS infadprod, coalesce(pr.codigo_produto::text, ' ') AS cprod, coalesce(pr.descricao, ' ') AS xprod,
           ' ' AS ncm, to_char(trunc(i.codigo_natureza_operacao), 'FM0000') AS cfop,
           coalesce(pr.codigo_unidade_medida, ' ') AS ucom, coalesce(pr.codigo_unidade_medida, ' ') AS utrib,
           tulva_nfe.numero_texto(i.peso, 4) AS qcom, tulva_nfe.numero_texto(i.peso, 4) AS qtrib,
           tulva_nfe.numero_texto(i.valor_unitario, 4) AS vuncom, tulva_nfe.numero_texto(i.valor_unitario, 4) AS vuntrib,
           tulva_nfe.numero_texto(i.peso * i.valor_unitario, 2) AS vprod, ' ' AS vdesc,
           tulva_nfe.numero_texto(CASE WHEN coalesce(n.base_icms, 0) = 0 THEN 0 ELSE i.base_calculo_icms END, 2) AS vbc,
           tulva_nfe.numero_texto(i.aliquota_icms_nfe, 2) AS picms,
           tulva_nfe.numero_texto(i.valor_icms_nfe, 2) AS vicms,
           CASE WHEN t.cst = '90' AND coalesce(i.reducao_base_icms, 0) = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(coalesce(i.reducao_base_icms, 0), 2) END AS predbc,
           coalesce(left(i.modalidade_icms_st, 1), ' ') AS modbcst, ' ' AS predbcst,
           CASE WHEN i.modalidade_icms_st IS NULL THEN ' ' ELSE tulva_nfe.numero_texto(coalesce(i.base_calculo_icms_st, 0), 2) END
             AS vbcst,
           CASE WHEN i.modalidade_icms_st IS NULL THEN ' ' ELSE tulva_nfe.numero_texto(coalesce(i.aliquota_icms_st, 0), 2) END
             AS picmsst,
           CASE WHEN i.modalidade_icms_st IS NULL THEN ' ' ELSE tulva_nfe.numero_texto(coalesce(i.valor_icms_st, 0), 2) END
             AS vicmsst,
           tulva_nfe.numero_texto(i.valor_ipi_nfe, 2) AS vipi,
           tulva_nfe.numero_texto(i.base_calculo_ipi, 2) AS vbcipi,
           tulva_nfe.numero_texto(i.aliquota_ipi_nfe, 2) AS pipi,
           tulva_nfe.numero_texto(i.base_calculo_pis, 2) AS vbc_pis,
           tulva_nfe.numero_texto(i.aliquota_percentual_pis, 2) AS ppis,
           tulva_nfe.numero_texto(i.valor_pis_nfe, 2) AS vpis,
           tulva_nfe.numero_texto(i.peso, 4) AS qbcprod,
           tulva_nfe.numero_texto(i.valor_pis_nfe, 4) AS valiqprod,
           tulva_nfe.numero_texto(i.base_calculo_cofins, 2) AS vbc_cofins,
           tulva_nfe.numero_texto(i.aliquota_percentual_cofins, 2) AS pcofins,
           tulva_nfe.numero_texto(i.valor_cofins_nfe, 2) AS vcofins,
           tulva_nfe.numero_texto(i.quantidade, 4) AS qbcprod_cofins,
           tulva_nfe.numero_texto(i.valor_cofins_nfe, 4) AS valiqprod_cofins,
           t.*
      FROM nota n
      JOIN tulva_ven.devolucao_cliente dv ON dv.sequencial_nota_entrada = n.sequencial_nota_entrada
      JOIN tulva_ven.devolucao_cliente_nota dn ON dn.sequencial_devolucao_cliente = dv.sequencial_devolucao_cliente
      JOIN tulva_ven.devolucao_cliente_item i ON i.sequencial_devolucao_cliente_nota = dn.sequencial_devolucao_cliente_nota
      LEFT JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
      CROSS JOIN LATERAL tulva_nfe.tags_item_texto(i.situacao_icms, i.situacao_ipi, i.situacao_pis, i.situacao_cofins,
                                                   i.modalidade_icms) t
     ORDER BY n.sequencial_nota_entrada, dn.sequencial_devolucao_cliente_nota, i.id_devolucao_cliente_item)";

// The outgoing notes the return names.
const char* const kReferenciadas = R"(
    SELECT n.sequencial_nota_entrada AS sequencial_nota, 'D' AS tipo,
           coalesce(nullif(trim(s.chave_acesso_nfe), ''), ' ') AS refnfe,
           tulva_nfe.codigo_uf_ibge(e.uf) AS cuf, to_char(s.data_emissao, 'YYMM') AS aamm,
           CASE WHEN cl.tipo_pessoa = 'J' THEN tulva.so_numero(cl.cgc) ELSE tulva.so_numero(e.cgc) END AS cnpj,
           '01' AS mod, coalesce(nullif(translate(s.serie, '-U', ''), ''), '1') AS serie, s.nota_saida::text AS nnf,
           ' Nota fiscal Nro. ' || s.nota_saida || ' emitida em: ' || to_char(s.data_emissao, 'DD/MM/YYYY') AS observacao
      FROM tulva_mat.nota_entrada n
      JOIN tulva_ven.devolucao_cliente dv ON dv.sequencial_nota_entrada = n.sequencial_nota_entrada
      JOIN tulva_ven.devolucao_cliente_nota dn ON dn.sequencial_devolucao_cliente = dv.sequencial_devolucao_cliente
      JOIN tulva_mat.nota_saida s ON s.sequencial_nota_saida = dn.sequencial_nota_saida
      JOIN tulva_fis.empresa e ON e.codigo_empresa = s.codigo_empresa
      LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = s.codigo_cliente
     WHERE n.sequencial_nota_entrada = ANY (CAST(:notas AS numeric[]))
     ORDER BY n.sequencial_nota_entrada, dn.sequencial_devolucao_cliente_nota)";

// The ICMS groups' texts of the returned notes, matched as on the invoicing note.
const char* const kObservacao = R"(
    SELECT DISTINCT n.sequencial_nota_entrada AS sequencial_nota, translate(g.observacao, E'\r\n', '') AS observacao
      FROM tulva_mat.nota_entrada n
      JOIN tulva_ven.devolucao_cliente dv ON dv.sequencial_nota_entrada = n.sequencial_nota_entrada
      JOIN tulva_ven.devolucao_cliente_nota dn ON dn.sequencial_devolucao_cliente = dv.sequencial_devolucao_cliente
      JOIN tulva_mat.nota_saida s ON s.sequencial_nota_saida = dn.sequencial_nota_saida
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = s.codigo_cliente
      JOIN tulva_mat.estado uf ON uf.uf = cl.uf
      JOIN tulva_ven.item_saida_produto i ON i.sequencial_nota_saida = s.sequencial_nota_saida
      JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
      JOIN tulva_ven.item_grupo_icms g ON g.sequencial_categoria_pedido = s.sequencial_categoria_pedido
                                      AND g.sequencial_grupo_icms = pr.sequencial_grupo_icms
                                      AND g.codigo_regiao_uf = uf.codigo_regiao_uf
     WHERE n.sequencial_nota_entrada = ANY (CAST(:notas AS numeric[])) AND nullif(trim(g.observacao), '') IS NOT NULL
     ORDER BY 1, 2)";

} // namespace

// Only puts query texts together; no query runs here. The five texts take their notes in two ways,
// and whoever runs them must provide both. The requested-note and header queries read
// tulva.clausula_in under chave 1, while the items, referenced notes and observations take the
// parameter :notas, cast to numeric[]. A text such as {101,102} therefore reads notes 101 and 102,
// and {} or null gives no rows. Each query returns the entry note's key as sequencial_nota, the
// one column by which their rows can be matched, so that alias must stay the same in all five.
TipoNotaTexto TipoDevolucaoSaida()
{
    // The members titulos, numeraHomologacao and parteRomaneio are not assigned below and keep
    // what TipoNotaTexto gives them by default. A member added to that type reaches this kind with
    // its default too, so the default has to suit a return, or a line has to be added here.
    TipoNotaTexto t;
    // The header query passes the same 'DS' to tulva_nfe.emitente_texto as a literal of its own.
    // The two are not tied together by the code, so a change of one has to be made in the other as
    // well.
    t.codigo = QStringLiteral("DS");
    // Kept apart from the header because the two can disagree. Suppose note 12 is requested and
    // its customer's postal code is not in tulva_fin.cep: this query still finds it, while the
    // header gives no row for it. Comparing the two results separates a note that does not exist
    // from one that exists but lacks data. Inner joins added to this query would blur that
    // difference.
    t.solicitadas = QString::fromUtf8(kSolicitadas);
    // The joins to tr and ent supply no column; they are there to drop notes, so removing them as
    // unused would let through returns without carrier or entity. HAVING count(*) > 0 does the
    // same for tax lines: without it the aggregate yields a row of nulls even for none. The
    // lateral d settles agri and exterior once for all recipient columns. With agri, name,
    // registration and address come from the rural property, but the CNPJ stays the customer's.
    // Digits are padded on the left, so 1234567000189 becomes 01234567000189. A return record must
    // be unique per entry note, or its header row repeats.
    t.cabecalho = QString::fromUtf8(kCabecalho);
    // The materialized CTE calls f_base_icms once a note, so a note of 40 items costs one call.
    // When that base is zero or null, vbc is written as 0 for all its items, whatever they store.
    // Quantity here is the weight: 10.5 at 4.00 gives a vprod of 42.00, computed and not read. The
    // window and the final ORDER BY use the same keys, so nitem rises in reading order and
    // restarts at 1 for each note; change both together. The ST amounts stay blank without an ST
    // modality, and become 0 when there is one but the amount is null.
    t.itens = QString::fromUtf8(kItens);
    // The return's lines are joined to nota_saida by an inner join, so a line whose outgoing note
    // is not found gives no reference. A missing access key becomes a single blank in refnfe, and
    // the columns after it still describe the note: an issue date of 15/03/2024 gives aamm 2403.
    // The series loses every hyphen and every U, so 1-U becomes 1, and a series of U alone, left
    // empty, falls back to 1. The text in observacao starts with a blank, as in " Nota fiscal Nro.
    // 4512 emitida em: 15/03/2024", and turns null if the number or date is null.
    t.referenciadas = QString::fromUtf8(kReferenciadas);
    // A text is chosen by three keys together: the outgoing note's order category, the product's
    // ICMS group and the region of the customer's state. The products are those of the outgoing
    // note, not just the ones returned, so a group sold but not sent back still adds its text.
    // DISTINCT reduces five items of one group to one row, and since line breaks are removed
    // first, texts differing only in those merge too. ORDER BY 1, 2 sorts by note and then by the
    // text itself, so the order of items has no influence.
    t.observacao = QString::fromUtf8(kObservacao);
    // A customer's return is stored as an entry note: its number, series and totals come from
    // nota_entrada, and sequencial_nota holds sequencial_nota_entrada. The log therefore has to be
    // the entry one. The outgoing notes are reached only through the return's lines, and their own
    // keys do not appear in the results.
    t.log = LogTexto::Entrada;
    // QString::fromUtf8 has copied the constants, so the result does not point into them and the
    // caller may change its texts freely without touching the next call's. Nothing has checked the
    // SQL by now; a mistake in it first shows when the query is run.
    return t;
}

} // namespace tulva::fiscal_docs::emitter_text
