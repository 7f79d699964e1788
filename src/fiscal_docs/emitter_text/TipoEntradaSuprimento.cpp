// Kind "ES" of the outside emitter's text: the supply entry note, from a supplier or a customer,
// and its items.
#include "fiscal_docs/emitter_text/TiposNota.h"
#include "fiscal_docs/emitter_text/TotaisNotaEntrada.h"

namespace tulva::fiscal_docs::emitter_text {

namespace {

// One row per note of key 1 in note order. Inner joins leave out a note without entity (of its
// supplier, else its customer), whose entity's postal code or city is missing, without entry
// category, or whose company's postal code or city is missing.
const char* const kCabecalho = R"(
    SELECT n.sequencial_nota_entrada AS sequencial_nota, n.codigo_empresa, n.id_nota_fiscal, n.nota_entrada AS nnf,
           a.versao, a.id, a.cuf, a.cnf, a.serie, a.demi, a.dsaient, a.tpnf, a.cmunfg,
           a.tpimp, a.tpemis, a.cdv, a.tpamb, a.procemi, a.verproc, a.xnome, a.xfant, a.ie, a.iest, a.im, a.cnae,
           a.cnpj, a.xlgr, a.nro, a.xcpl, a.xbairro, a.cmun, a.xmun, a.uf, a.cep, a.cpais, a.xpais, a.fone,
           a.infadfisco,
           coalesce(left(tulva_mat.concatena_cfop_entrada(n.sequencial_nota_entrada), 60), ' ') AS natop,
           '0' AS indpag, coalesce(md.codigo, '55') AS mod, '1' AS finnfe,
           coalesce(left(ent.nome, 60), ' ') AS xnomedest,
           coalesce(nullif(CASE WHEN pp.sequencial_propriedade_rural IS NULL
                                THEN tulva.completar_ie(ent.rg_inscricao, ent.uf, ent.tipo_entidade)
                                ELSE tulva.completar_ie(pp.inscricao_produtor, coalesce(ppcid.uf, ent.uf), 'P') END, ''), ' ')
             AS iedest,
           ' ' AS isuf,
           CASE WHEN ent.tipo_entidade = 'J' THEN '02' ELSE '03' END AS tag_e02_03,
           CASE WHEN ent.tipo_entidade = 'J' THEN lpad(tulva.so_numero(ent.cpf_cnpj), 14, '0')
                ELSE lpad(tulva.so_numero(ent.cpf_cnpj), 11, '0') END AS cnpjdest,
           coalesce(pp.endereco, ent.endereco, ' ') AS xlgrdest,
           coalesce(trim(CASE WHEN pp.endereco IS NULL THEN ent.numero ELSE pp.numero END), 'SN') AS nrodest,
           ' ' AS xcpldest, coalesce(pp.bairro, ent.bairro, ' ') AS xbairrodest,
           coalesce(ecid.codigo_municipio_ibge::text, ' ') AS cmundest,
           coalesce(tulva_nfe.nome_cidade_texto(coalesce(ecid.descricao, ent.cidade)), ' ') AS xmundest,
           coalesce(ecid.uf, ent.uf, ' ') AS ufdest,
           coalesce(replace(coalesce(pp.cep, ent.cep), '-', ''), ' ') AS cepdest,
           '1058' AS cpaisdest, 'BRASIL' AS xpaisdest,
           tulva_nfe.fone_texto(coalesce(ent.fone, pp.telefone)) AS fonedest,
)" TULVA_TOTAIS_NOTA_ENTRADA R"(
           CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS modfrete,
           -- Always the note's own carrier; none: X05 with an empty number.
           coalesce(tr.razao_social, ' ') AS xnome_trans,
           coalesce(nullif(CASE WHEN etr.tipo_entidade = 'J' THEN tulva.completar_ie(tr.inscricao_estadual, tr.uf, 'J') END, ''),
                    ' ') AS ie_trans,
           coalesce(tr.endereco || ' ' || coalesce(tr.numero, ''), ' ') AS xender_trans,
           coalesce(tr.uf, ' ') AS uf_trans, coalesce(tr.cidade, ' ') AS xmun_trans,
           CASE WHEN tr.sequencial_transportadora IS NULL THEN 'X05|'
                WHEN etr.tipo_entidade = 'J' THEN 'X04|' || lpad(tulva.so_numero(tr.cgc), 14, '0')
                ELSE 'X05|' || lpad(tulva.so_numero(etr.cpf_cnpj), 11, '0') END AS cpf_cnpj_trans,
           coalesce(nullif(translate(coalesce(tr.placa_veiculo, n.placa_veiculo), '- .', ''), ''), ' ') AS placa,
           coalesce(tr.uf_placa, n.uf_placa, ' ') AS uf_placa, ' ' AS rntc,
           coalesce(trunc(qv.quantidade)::text, ' ') AS qvol, coalesce(n.especie_volumes, ' ') AS esp,
           ' ' AS marca, ' ' AS nvol,
           CASE WHEN p.exibe_peso_nfe_entrada = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(round(n.peso_liquido, coalesce(p.casa_decimal_peso_nfe, 3)::int), 3) END AS pesol,
           CASE WHEN p.exibe_peso_nfe_entrada = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(round(n.peso_bruto, coalesce(p.casa_decimal_peso_nfe, 3)::int), 3) END AS pesob,
           coalesce(nullif(trim(concat(
             CASE WHEN nullif(trim(n.observacoes_adicionais), '') IS NOT NULL THEN n.observacoes_adicionais || '. ' END,
             trim(translate(left(trim(n.observacoes), 255), E'\r\n', '')))), ''), ' ') AS infcpl
      FROM tulva_mat.nota_entrada n
      JOIN tulva_mat.categoria_nota_entrada cat ON cat.numero = n.numero_categoria_nota_entrada
      LEFT JOIN tulva_fis.modelo_documento_efd md ON md.id_modelo_documento_efd = cat.id_modelo_documento_efd
      CROSS JOIN LATERAL tulva_nfe.emitente_texto(n.codigo_empresa, n.sequencial_nota_entrada,
                                                  tulva_mat.chave_acesso_nfe(n.sequencial_nota_entrada, 'E'), n.serie,
                                                  n.data_emissao, n.data_entrada, '0', n.observacoes, 'ES') a
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
      LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente AND f.codigo_fornecedor IS NULL
      JOIN tulva_ven.entidade ent ON ent.id_entidade = coalesce(f.id_entidade, cl.id_entidade)
      JOIN tulva_fin.cep ecep ON ecep.cep = ent.cep
      JOIN tulva_fin.cidade ecid ON ecid.codigo_cidade = ecep.codigo_cidade
      LEFT JOIN tulva_pec.propriedade_rural pp ON pp.sequencial_propriedade_rural = n.sequencial_propriedade_pec
      LEFT JOIN tulva_fin.cep ppcep ON ppcep.cep = pp.cep
      LEFT JOIN tulva_fin.cidade ppcid ON ppcid.codigo_cidade = ppcep.codigo_cidade
      LEFT JOIN tulva_ven.transportadora tr ON tr.sequencial_transportadora = n.sequencial_transportadora
      LEFT JOIN tulva_ven.entidade etr ON etr.id_entidade = tr.id_entidade
      LEFT JOIN tulva_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
      CROSS JOIN LATERAL (SELECT sum(t.imposto_creditado) FILTER (WHERE t.codigo_tipo_imposto = 2) AS ipi,
                                 sum(t.imposto_creditado) FILTER (WHERE t.codigo_tipo_imposto = 3) AS pis,
                                 sum(t.imposto_creditado) FILTER (WHERE t.codigo_tipo_imposto = 4) AS cofins
                            FROM tulva_mat.tributacao_entrada t
                           WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada) ts
      CROSS JOIN LATERAL (SELECT sum(ie.quantidade_und) AS quantidade FROM tulva_mat.item_entrada ie
                           WHERE ie.sequencial_nota_entrada = n.sequencial_nota_entrada) qv
     WHERE n.sequencial_nota_entrada IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
     ORDER BY n.nota_entrada, n.sequencial_nota_entrada)";

// The items, numbered from 1 in material order; ST values whatever the item's modality.
const char* const kItens = R"(
    WITH nota AS MATERIALIZED (
      SELECT n.sequencial_nota_entrada, tulva_mat.f_base_icms(n.sequencial_nota_entrada) AS base_icms
        FROM tulva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = ANY (CAST(:notas AS numeric[])))
    SELECT i.sequencial_nota_entrada AS sequencial_nota,
           row_number() OVER (PARTITION BY i.sequencial_nota_entrada ORDER BY i.codigo_material) AS nitem,
           ' ' AS infadprod, i.codigo_material::text AS cprod,
           coalesce(left(nullif(trim(i.detalhes), ''), 120), m.nome, ' ') AS xprod,
           coalesce(lpad(replace(cf.codigo_ncm, '.', ''), 8, '0'), ' ') AS ncm,
           to_char(trunc(i.codigo_natureza_operacao), 'FM0000') AS cfop,
           coalesce(i.unidade_entrada, ' ') AS ucom, coalesce(i.unidade_entrada, ' ') AS utrib,
           tulva_nfe.numero_texto(i.quantidade, 4) AS qcom, tulva_nfe.numero_texto(i.quantidade, 4) AS qtrib,
           tulva_nfe.numero_texto(i.valor_unitario, 4) AS vuncom, tulva_nfe.numero_texto(i.valor_unitario, 4) AS vuntrib,
           tulva_nfe.numero_texto(i.valor_total, 2) AS vprod, ' ' AS vdesc,
           tulva_nfe.numero_texto(CASE WHEN coalesce(n.base_icms, 0) = 0 THEN 0 ELSE i.base_calculo_icms END, 2) AS vbc,
           tulva_nfe.numero_texto(i.aliquota_icms_nfe, 2) AS picms,
           tulva_nfe.numero_texto(coalesce(i.valor_icms_nfe, 0), 2) AS vicms,
           CASE WHEN coalesce(i.reducao_icms, 0) = 0 THEN ' ' ELSE tulva_nfe.numero_texto(i.reducao_icms, 2) END AS predbc,
           '3' AS modbcst,
           CASE WHEN coalesce(i.aliquota_reducao_icms_st, 0) = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(i.aliquota_reducao_icms_st, 2) END AS predbcst,
           tulva_nfe.numero_texto(i.base_calculo_icms_st, 2) AS vbcst,
           tulva_nfe.numero_texto(i.aliquota_icms_st, 2) AS picmsst,
           tulva_nfe.numero_texto(i.valor_icms_st, 2) AS vicmsst,
           tulva_nfe.numero_texto(i.valor_ipi_nfe, 2) AS vipi,
           tulva_nfe.numero_texto(i.base_calculo_ipi, 2) AS vbcipi,
           tulva_nfe.numero_texto(i.aliquota_ipi_nfe, 2) AS pipi,
           tulva_nfe.numero_texto(i.base_calculo_pis, 2) AS vbc_pis,
           tulva_nfe.numero_texto(i.aliquota_percentual_pis, 2) AS ppis,
           tulva_nfe.numero_texto(i.valor_pis_nfe, 2) AS vpis,
           tulva_nfe.numero_texto(i.quantidade, 4) AS qbcprod,
           tulva_nfe.numero_texto(i.valor_pis_nfe, 4) AS valiqprod,
           tulva_nfe.numero_texto(i.base_calculo_cofins, 2) AS vbc_cofins,
           tulva_nfe.numero_texto(i.aliquota_percentual_cofins, 2) AS pcofins,
           tulva_nfe.numero_texto(i.valor_cofins_nfe, 2) AS vcofins,
           tulva_nfe.numero_texto(i.quantidade, 4) AS qbcprod_cofins,
           tulva_nfe.numero_texto(i.valor_cofins_nfe, 4) AS valiqprod_cofins,
           t.*
      FROM tulva_mat.item_entrada i
      JOIN nota n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
      LEFT JOIN tulva_mat.material m ON m.codigo_material = i.codigo_material
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = m.sequencial_classificacao_fiscal
      CROSS JOIN LATERAL tulva_nfe.tags_item_texto(i.situacao_icms, i.situacao_ipi, i.situacao_pis, i.situacao_cofins,
                                                   i.modalidade_icms) t
     ORDER BY i.sequencial_nota_entrada, i.codigo_material)";

} // namespace

// The header text is made of three adjacent string literals that the compiler joins, the middle
// one being TULVA_TOTAIS_NOTA_ENTRADA. The macro must therefore stay a plain literal, not a
// variable. The SQL before it ends in a comma and the SQL after it starts with the modfrete
// column, so the macro's text has to end in a comma too, with none at its start. It can use just
// the aliases this query defines, so renaming n, p or ts means reading the macro first.
TipoNotaTexto TipoEntradaSuprimento()
{
    // Neither titulos, referenciadas nor observacao is filled for this kind, so they stay as
    // TipoNotaTexto creates them, as do the two flags numeraHomologacao and parteRomaneio. Code
    // that handles all kinds alike has to cope with a kind that brings no query for those parts.
    TipoNotaTexto t;
    // Must agree with the 'ES' that the header query hands to tulva_nfe.emitente_texto, which is
    // written out separately inside the SQL.
    t.codigo = QStringLiteral("ES");
    // The header's inner joins leave out an existing note as silently as an unknown one, so the
    // notes found need a query of their own. It comes from a function here, while the return kind
    // writes its own with the customer's code and name.
    t.solicitadas = SolicitadasNotaEntrada();
    // The supplier comes first: the customer is joined only when no supplier row is found, so a
    // note naming both uses the supplier's entity. The street number follows the street's source,
    // so a property's street never gets the entity's number. The laterals ts and qv have no HAVING
    // and always give one row; notes without tax lines or items therefore stay, unlike in the
    // return. In infcpl, concat skips a null part where || would lose the whole text: "Lote 7" and
    // "Entregar cedo" give "Lote 7. Entregar cedo". A carrier's CNPJ 1234567000189 becomes
    // X04|01234567000189, and plate ABC-1234 becomes ABC1234.
    t.cabecalho = QString::fromUtf8(kCabecalho);
    // The inner join to the CTE nota is what limits the items to :notas, as there is no WHERE; it
    // also supplies the ICMS base worked out once a note, and a zero or null base forces vbc to 0.
    // The name is the item's own details cut to 120 characters, or the material's name if those
    // are blank. An NCM of 207.14.00 loses its dots and is padded to 02071400; a CFOP of 949
    // becomes 0949. Here vprod is the stored valor_total, not quantity times price. The material
    // joins are left joins, so an item with an unknown material is still written, with blanks.
    t.itens = QString::fromUtf8(kItens);
    // The same log as the return's, since both kinds key their rows by sequencial_nota_entrada.
    // Entry and outgoing keys come from different tables, so the same number can stand for two
    // different notes, and the log choice has to follow the table the header reads.
    t.log = LogTexto::Entrada;
    // Returned by value and built anew on each call, with no state kept between calls. Like the
    // return, it needs both tulva.clausula_in under chave 1 for the header and the :notas array
    // for the items.
    return t;
}

} // namespace tulva::fiscal_docs::emitter_text
