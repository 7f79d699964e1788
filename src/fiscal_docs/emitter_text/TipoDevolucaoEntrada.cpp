// Kind "DE" of the outside emitter's text: a return to a supplier, its cattle and material items
// and the entry notes it gives back.
#include "fiscal_docs/emitter_text/TiposNota.h"
#include "fiscal_docs/emitter_text/TributosItemTexto.h"

namespace tulva::fiscal_docs::emitter_text {

namespace {

// Builds the descriptor of kind "DE" from four SQL texts, without running any of them. The
// requested-notes and header queries read their notes from tulva.clausula_in under key 1, whereas
// the item and reference queries take the bound array :notas; both sources must name the same
// notes for the results to fit together. The column sequencial_nota, always the key of nota_saida,
// ties the four results to each other. The item query numbers the lines itself, so its order
// decides the numbers in the output.
const char* const kSolicitadas = R"(
    SELECT n.sequencial_nota_saida AS sequencial_nota, n.nota_saida AS numero, n.serie,
           f.codigo_fornecedor AS codigo, f.razao_social AS nome
      FROM tulva_mat.nota_saida n
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
     WHERE n.sequencial_nota_saida IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1))";

// One row per note of key 1. Inner joins leave out a note without return record, supplier, tax
// line, or whose property's (else supplier's) postal code or city is missing. No order is set.
const char* const kCabecalho = R"(
    SELECT n.sequencial_nota_saida AS sequencial_nota, n.codigo_empresa, n.id_nota_fiscal, n.nota_saida AS nnf,
           a.versao, a.id, a.cuf, a.cnf, a.serie, a.demi, a.dsaient, a.tpnf, a.cmunfg,
           a.tpimp, a.tpemis, a.cdv, a.tpamb, a.procemi, a.verproc, a.xnome, a.xfant, a.ie, a.iest, a.im, a.cnae,
           a.cnpj, a.xlgr, a.nro, a.xcpl, a.xbairro, a.cmun, a.xmun, a.uf, a.cep, a.cpais, a.xpais, a.fone,
           a.infadfisco,
           coalesce(left(tulva_ven.concatena_cfop_saida(n.sequencial_nota_saida), 60), ' ') AS natop,
           '0' AS indpag, '55' AS mod, '1' AS finnfe,
           coalesce(f.razao_social, ' ') AS xnomedest,
           coalesce(nullif(tulva.completar_ie(coalesce(pp.inscricao_produtor, pr.inscricao_estadual, f.inscricao_estadual),
                                              cid.uf, CASE WHEN d.propriedade THEN 'P' ELSE f.tipo_pessoa END), ''), ' ')
             AS iedest,
           ' ' AS isuf,
           CASE WHEN f.tipo_pessoa = 'J' THEN '02' ELSE '03' END AS tag_e02_03,
           CASE WHEN f.tipo_pessoa = 'J' THEN lpad(tulva.so_numero(f.cgc), 14, '0')
                ELSE lpad(tulva.so_numero(f.cgc), 11, '0') END AS cnpjdest,
           coalesce(pp.endereco, pr.endereco, f.endereco, ' ') AS xlgrdest,
           coalesce(trim(CASE WHEN d.propriedade THEN pp.numero ELSE f.numero END), 'SN') AS nrodest,
           ' ' AS xcpldest,
           CASE WHEN pp.sequencial_propriedade_rural IS NOT NULL THEN coalesce(pp.bairro, ' ')
                ELSE coalesce(pr.complemento, '-') END AS xbairrodest,
           coalesce(cid.codigo_municipio_ibge::text, ' ') AS cmundest,
           coalesce(tulva_nfe.nome_cidade_texto(CASE WHEN d.propriedade THEN cid.descricao ELSE f.cidade END), ' ') AS xmundest,
           coalesce(cid.uf, ' ') AS ufdest,
           coalesce(replace(coalesce(pp.cep, pr.cep, f.cep), '-', ''), ' ') AS cepdest,
           '1058' AS cpaisdest, 'BRASIL' AS xpaisdest, tulva_nfe.fone_texto(f.fone) AS fonedest,
           tulva_nfe.numero_texto(coalesce(tulva_fis.base_icms(n.sequencial_nota_saida), 0), 2) AS vbc_icms,
           tulva_nfe.numero_texto(coalesce(tulva_fis.valor_icms(n.sequencial_nota_saida), 0), 2) AS vicms,
           tulva_nfe.numero_texto(coalesce(tulva_fis.base_icms_substituicao(n.sequencial_nota_saida), 0), 2) AS vbcst_icms,
           tulva_nfe.numero_texto(coalesce(tulva_fis.valor_icms_substituicao(n.sequencial_nota_saida), 0), 2) AS vst,
           tulva_nfe.numero_texto(n.total_produtos, 2) AS vprod,
           CASE WHEN p.exibe_valor_frete_nfe = 0 THEN ' ' ELSE tulva_nfe.numero_texto(n.frete, 2) END AS vfrete,
           ' ' AS vseg, tulva_nfe.numero_texto(n.desconto_valor, 2) AS vdesc, ' ' AS vii,
           tulva_nfe.numero_texto(n.valor_ipi, 2) AS vipi,
           tulva_nfe.numero_texto(coalesce(ts.pis, 0), 2) AS vpis,
           tulva_nfe.numero_texto(coalesce(ts.cofins, 0), 2) AS vcofins,
           tulva_nfe.numero_texto(n.despesas_acessorias, 2) AS voutro,
           tulva_nfe.numero_texto(n.valor_total_nota, 2) AS vnf,
           -- Transport from the return record, the supplier standing for the customer.
           CASE WHEN dv.tipo_frete = 'C' THEN '0' ELSE '1' END AS modfrete,
           coalesce(x.nome, ' ') AS xnome_trans, coalesce(nullif(x.ie, ''), ' ') AS ie_trans,
           coalesce(x.ender, ' ') AS xender_trans, coalesce(x.uf, ' ') AS uf_trans,
           coalesce(x.mun, ' ') AS xmun_trans, x.doc AS cpf_cnpj_trans,
           coalesce(nullif(translate(dv.placa_veiculo, '- ', ''), ''), ' ') AS placa,
           coalesce(dv.uf_placa, ' ') AS uf_placa, ' ' AS rntc,
           coalesce(trunc(dv.quantidade_volume)::text, ' ') AS qvol, coalesce(dv.especie_volume, ' ') AS esp,
           ' ' AS marca, ' ' AS nvol,
           tulva_nfe.numero_texto(dv.peso_liquido, 3) AS pesol, tulva_nfe.numero_texto(dv.peso_bruto, 3) AS pesob,
           translate(coalesce(trim(n.observacoes_corpo), '') || '. ' || trim(coalesce(n.observacoes_adicionais, '') || '.'),
                     E'\r\n', '') AS infcpl
      FROM tulva_mat.nota_saida n
      JOIN tulva_mat.nota_devolucao dv ON dv.sequencial_nota_saida = n.sequencial_nota_saida
      CROSS JOIN LATERAL tulva_nfe.emitente_texto(n.codigo_empresa, n.sequencial_nota_saida,
                                                  tulva_mat.chave_acesso_nfe(n.sequencial_nota_saida, 'S'), n.serie,
                                                  n.data_emissao, n.data_saida, '1', n.observacoes, 'DE') a
      JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
      LEFT JOIN tulva_pec.propriedade_rural pp ON pp.sequencial_propriedade_rural = n.sequencial_propriedade_pec
      LEFT JOIN tulva_agr.propriedade_rural pr ON pr.sequencial_propriedade = n.sequencial_propriedade
      JOIN tulva_fin.cep cep ON cep.cep = coalesce(pp.cep, pr.cep, f.cep)
      JOIN tulva_fin.cidade cid ON cid.codigo_cidade = cep.codigo_cidade
      JOIN LATERAL (SELECT sum(t.imposto_debitado) FILTER (WHERE t.codigo_tipo_imposto = 3) AS pis,
                           sum(t.imposto_debitado) FILTER (WHERE t.codigo_tipo_imposto = 4) AS cofins
                      FROM tulva_fis.tributacao_saida t
                     WHERE t.sequencial_nota_saida = n.sequencial_nota_saida
                    HAVING count(*) > 0) ts ON true
      LEFT JOIN tulva_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
      CROSS JOIN LATERAL (SELECT pp.sequencial_propriedade_rural IS NOT NULL
                                 OR pr.sequencial_propriedade IS NOT NULL AS propriedade) d
      CROSS JOIN LATERAL tulva_nfe.transporte_texto(dv.sequencial_transportadora, dv.tipo_frete, n.codigo_empresa,
                                                    f.tipo_pessoa, f.cgc, f.razao_social, f.inscricao_estadual,
                                                    f.uf, f.endereco, f.numero, f.cidade) x
     WHERE n.sequencial_nota_saida IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1))";

// The cattle items of the entry notes given back, then the return's materials: one numbering
// across both, so that a note never repeats an item number.
const char* const kItens = R"(
    WITH nota AS MATERIALIZED (
      SELECT n.sequencial_nota_saida, dv.sequencial_nota_devolucao, dv.codigo_natureza_operacao AS natureza_devolucao,
             tulva_fis.valor_icms(n.sequencial_nota_saida) AS valor_icms,
             (SELECT trunc(max(t.codigo_natureza_operacao)) FROM tulva_fis.tributacao_saida t
               WHERE t.sequencial_nota_saida = n.sequencial_nota_saida) AS cfop_nota
        FROM tulva_mat.nota_saida n
        JOIN tulva_mat.nota_devolucao dv ON dv.sequencial_nota_saida = n.sequencial_nota_saida
       WHERE n.sequencial_nota_saida = ANY (CAST(:notas AS numeric[]))),
    item AS (
      SELECT n.sequencial_nota_saida, 1 AS fonte, g.id_item_nota_devolucao AS ordem,
             'CFOP' || to_char(trunc(n.natureza_devolucao), 'FM0000') AS cprod,
             translate(g.descricao, E'\r\n', '') AS xprod, to_char(n.cfop_nota, 'FM0000') AS cfop,
             g.codigo_unidade_medida AS unidade, g.quantidade, g.valor_unitario, g.valor_total, g.situacao_icms, g.situacao_ipi, g.situacao_pis, g.situacao_cofins, g.modalidade_icms, g.modalidade_icms_st, g.base_calculo_icms, g.aliquota_icms_nfe, g.valor_icms_nfe, g.reducao_base_icms, g.base_calculo_icms_st, g.aliquota_icms_st, g.valor_icms_st, g.valor_ipi_nfe, g.base_calculo_ipi, g.aliquota_ipi_nfe, g.base_calculo_pis, g.aliquota_percentual_pis, g.valor_pis_nfe, g.base_calculo_cofins, g.aliquota_percentual_cofins, g.valor_cofins_nfe
        FROM nota n
        JOIN tulva_mat.entrada_nota_devolucao en ON en.sequencial_nota_devolucao = n.sequencial_nota_devolucao
        JOIN tulva_pec.item_nota_devolucao g ON g.sequencial_nota_entrada = en.sequencial_nota_entrada
      UNION ALL
      SELECT n.sequencial_nota_saida, 2, m.sequencial_item_nota_devolucao, m.codigo_material::text,
             left(mat.nome, 120), to_char(trunc(m.codigo_natureza_operacao), 'FM0000'), m.codigo_unidade_digitada,
             m.quantidade, m.valor_unitario, round(m.quantidade * m.valor_unitario, 2), m.situacao_icms, m.situacao_ipi, m.situacao_pis, m.situacao_cofins, m.modalidade_icms, m.modalidade_icms_st, m.base_calculo_icms, m.aliquota_icms_nfe, m.valor_icms_nfe, m.reducao_base_icms, m.base_calculo_icms_st, m.aliquota_icms_st, m.valor_icms_st, m.valor_ipi_nfe, m.base_calculo_ipi, m.aliquota_ipi_nfe, m.base_calculo_pis, m.aliquota_percentual_pis, m.valor_pis_nfe, m.base_calculo_cofins, m.aliquota_percentual_cofins, m.valor_cofins_nfe
        FROM nota n
        JOIN tulva_mat.item_nota_devolucao m ON m.sequencial_nota_devolucao = n.sequencial_nota_devolucao
        LEFT JOIN tulva_mat.material mat ON mat.codigo_material = m.codigo_material)
    SELECT i.sequencial_nota_saida AS sequencial_nota,
           row_number() OVER (PARTITION BY i.sequencial_nota_saida ORDER BY i.fonte, i.ordem) AS nitem,
           ' ' AS infadprod, coalesce(i.cprod, ' ') AS cprod, coalesce(i.xprod, ' ') AS xprod, ' ' AS ncm,
           coalesce(i.cfop, ' ') AS cfop, coalesce(i.unidade, ' ') AS ucom, coalesce(i.unidade, ' ') AS utrib,
           tulva_nfe.numero_texto(i.quantidade, 4) AS qcom, tulva_nfe.numero_texto(i.quantidade, 4) AS qtrib,
           tulva_nfe.numero_texto(i.valor_unitario, 4) AS vuncom, tulva_nfe.numero_texto(i.valor_unitario, 4) AS vuntrib,
           tulva_nfe.numero_texto(i.valor_total, 2) AS vprod, ' ' AS vdesc,
           tulva_nfe.numero_texto(CASE WHEN coalesce(n.valor_icms, 0) = 0 THEN 0 ELSE i.base_calculo_icms END, 2) AS vbc,
           tulva_nfe.numero_texto(i.aliquota_icms_nfe, 2) AS picms,
           tulva_nfe.numero_texto(i.valor_icms_nfe, 2) AS vicms,
           CASE WHEN t.cst = '90' AND coalesce(i.reducao_base_icms, 0) = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(coalesce(i.reducao_base_icms, 0), 2) END AS predbc,
)" TULVA_TRIBUTOS_ITEM_TEXTO R"(           t.*
      FROM item i
      JOIN nota n ON n.sequencial_nota_saida = i.sequencial_nota_saida
      CROSS JOIN LATERAL tulva_nfe.tags_item_texto(i.situacao_icms, i.situacao_ipi, i.situacao_pis, i.situacao_cofins,
                                                   i.modalidade_icms) t
     ORDER BY i.sequencial_nota_saida, i.fonte, i.ordem)";

// The entry notes the return gives back, issued by the supplier.
const char* const kReferenciadas = R"(
    SELECT n.sequencial_nota_saida AS sequencial_nota, 'D' AS tipo,
           coalesce(nullif(trim(e.chave_acesso_nfe), ''), ' ') AS refnfe,
           tulva_nfe.codigo_uf_ibge(f.uf) AS cuf, to_char(e.data_emissao, 'YYMM') AS aamm,
           tulva.so_numero(f.cgc) AS cnpj, '01' AS mod,
           coalesce(nullif(tulva.so_numero(e.serie), ''), '1') AS serie, e.nota_entrada::text AS nnf
      FROM tulva_mat.nota_saida n
      JOIN tulva_mat.nota_devolucao dv ON dv.sequencial_nota_saida = n.sequencial_nota_saida
      JOIN tulva_mat.entrada_nota_devolucao en ON en.sequencial_nota_devolucao = dv.sequencial_nota_devolucao
      JOIN tulva_mat.nota_entrada e ON e.sequencial_nota_entrada = en.sequencial_nota_entrada
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = coalesce(e.codigo_fornecedor, n.codigo_fornecedor)
     WHERE n.sequencial_nota_saida = ANY (CAST(:notas AS numeric[]))
     ORDER BY n.sequencial_nota_saida, e.nota_entrada)";

} // namespace

// Fills in the parts that TipoCooperados leaves unset as well, the referenced notes and the
// observations. The assignments do not depend on each other, so their order is free. The constants
// share names with those of the "EC" kind; the unnamed namespace keeps the two sets apart at link
// time.
TipoNotaTexto TipoDevolucaoEntrada()
{
    TipoNotaTexto t;
    // Must match the 'DE' that kCabecalho passes as the last argument of emitente_texto, which is
    // a literal of its own and does not follow this one.
    t.codigo = QStringLiteral("DE");
    // The supplier is joined with LEFT JOIN, so a note without one is still listed, with codigo
    // and nome null. The header query is stricter, so this result can hold notes that the header
    // result lacks; comparing the two by sequencial_nota shows which ones dropped out.
    t.solicitadas = QString::fromUtf8(kSolicitadas);
    // The address falls back column by column: the tulva_pec property, then the tulva_agr one,
    // then the supplier. A property without a street thus shows the supplier's street but keeps
    // its own postal code. The ts join drops notes without tax lines through HAVING count(*) > 0;
    // without it the aggregate would return a row of nulls and the note would stay. In infcpl each
    // part is guarded by coalesce, because a single null would turn the whole concatenation null;
    // "A" and "B" give "A. B.". The SQL has -- comments, so its line breaks must be kept.
    t.cabecalho = QString::fromUtf8(kCabecalho);
    // UNION ALL pairs columns by position, so a column added to one branch needs its partner at
    // the same place in the other. Sorting by fonte first puts cattle before materials whatever
    // their keys: two cattle and three material rows become 1, 2 and 3, 4, 5. Cattle rows take the
    // highest nature of the note's tax lines as CFOP, so 5201 and 5202 give "5202"; materials use
    // their own. Material totals are computed, 2.5 * 1.25 = 3.125 giving 3.13, while cattle totals
    // are read as stored.
    t.itens = QString::fromUtf8(kItens);
    // Gives one row per link in entrada_nota_devolucao, so a return of three entry notes yields
    // three rows. The supplier is the entry note's own, and the return's only when the entry note
    // has none. An access key that is null or blank becomes a single space in refnfe; state, year
    // and month, CNPJ, series and number are filled in either case, so the note can still be
    // identified by them. A series left empty by so_numero becomes "1".
    t.referenciadas = QString::fromUtf8(kReferenciadas);
    // Set for this kind in addition to infcpl, which the header query already builds from
    // observacoes_corpo and observacoes_adicionais. A change to how observations appear may
    // therefore concern both places.
    t.observacao = ObservacoesNotaSaida();
    // Saida, although the note returns goods that came in: the document itself is a row of
    // nota_saida, and its key is what the queries return as sequencial_nota.
    t.log = LogTexto::Saida;
    // In the item query that goes out here, vbc is forced to 0 when the note's ICMS is null or 0,
    // so an item base of 500.00 then prints as zero, while picms and vicms still come from the
    // item. A missing reduction prints as a blank for CST "90" and as zero for other codes. The
    // nota CTE is materialized, so valor_icms and the CFOP lookup run once per note although three
    // places read it. The tax fragment sits before t.* and must end with a comma.
    return t;
}

} // namespace tulva::fiscal_docs::emitter_text
