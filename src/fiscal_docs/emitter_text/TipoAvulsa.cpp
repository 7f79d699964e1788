// Kind "A" of the outside emitter's text: the manual note, its service items, the note it
// complements; titles and observation rows as kind "F".
#include "fiscal_docs/emitter_text/TiposNota.h"

namespace tulva::fiscal_docs::emitter_text {

namespace {

// One row per note of key 1. Inner joins leave out a note without category, or whose customer's
// or company's postal code or city is missing. The notes come by their key, so the text does not
// depend on the plan.
const char* const kCabecalho = R"(
    SELECT n.sequencial_nota_saida AS sequencial_nota, n.codigo_empresa, n.id_nota_fiscal, n.nota_saida AS nnf,
           a.versao, a.id, a.cuf, a.cnf, a.serie, a.demi, a.dsaient, a.tpnf, a.cmunfg,
           a.tpimp, a.tpemis, a.cdv, a.tpamb, a.procemi, a.verproc, a.xnome, a.xfant, a.ie, a.iest, a.im, a.cnae,
           a.cnpj, a.xlgr, a.nro, a.xcpl, a.xbairro, a.cmun, a.xmun, a.uf, a.cep, a.cpais, a.xpais, a.fone,
           a.infadfisco,
           coalesce(left(tulva_ven.concatena_cfop_saida(n.sequencial_nota_saida), 60), ' ') AS natop,
           coalesce(cp.tipo_condicao, 0)::text AS indpag, '55' AS mod,
           CASE WHEN cat.nota_complemento = 1 THEN '2' ELSE '1' END AS finnfe,
           -- The recipient: the customer; an agricultural company's rural property; else the
           -- producer's property of the note.
           coalesce(CASE WHEN d.agri THEN epr.nome WHEN d.pec THEN epp.nome ELSE cl.razao_social END, ' ') AS xnomedest,
           coalesce(nullif(CASE WHEN d.agri THEN tulva.completar_ie(pr.inscricao_estadual, prcid.uf, 'J')
                                WHEN d.pec THEN tulva.completar_ie(pp.inscricao_produtor, ppcid.uf, 'P')
                                ELSE tulva.completar_ie(cl.inscricao_estadual, cl.uf, cl.tipo_pessoa) END, ''), ' ')
             AS iedest,
           coalesce(nullif(left(cl.suframa, 9), ''), ' ') AS isuf,
           CASE WHEN cl.tipo_pessoa = 'J' THEN '02' ELSE '03' END AS tag_e02_03,
           CASE WHEN cl.tipo_pessoa = 'J' THEN lpad(tulva.so_numero(cl.cgc), 14, '0')
                ELSE lpad(tulva.so_numero(cl.cgc), 11, '0') END AS cnpjdest,
           coalesce(CASE WHEN d.agri THEN pr.endereco WHEN d.pec THEN pp.endereco ELSE cl.endereco END, ' ') AS xlgrdest,
           CASE WHEN d.agri THEN 'SN' ELSE coalesce(trim(CASE WHEN d.pec THEN pp.numero ELSE cl.numero END), 'SN') END
             AS nrodest,
           ' ' AS xcpldest,
           CASE WHEN d.agri THEN 'Sem bairro' ELSE coalesce(CASE WHEN d.pec THEN pp.bairro ELSE cl.bairro END, ' ') END
             AS xbairrodest,
           coalesce(CASE WHEN d.agri THEN prcid.codigo_municipio_ibge WHEN d.pec THEN ppcid.codigo_municipio_ibge
                         ELSE ccid.codigo_municipio_ibge END::text, ' ') AS cmundest,
           coalesce(tulva_nfe.nome_cidade_texto(CASE WHEN d.agri THEN prcid.descricao WHEN d.pec THEN ppcid.descricao
                                                     ELSE ccid.descricao END), ' ') AS xmundest,
           coalesce(CASE WHEN d.agri THEN prcid.uf WHEN d.pec THEN ppcid.uf ELSE ccid.uf END, ' ') AS ufdest,
           coalesce(replace(CASE WHEN d.agri THEN pr.cep WHEN d.pec THEN pp.cep ELSE cl.cep END, '-', ''), ' ') AS cepdest,
           '1058' AS cpaisdest, 'BRASIL' AS xpaisdest,
           tulva_nfe.fone_texto(CASE WHEN d.agri THEN pr.telefone ELSE cl.fone END) AS fonedest,
           -- Totals; the discount is the sum of the note's discounts.
           tulva_nfe.numero_texto(coalesce(tulva_fis.base_icms(n.sequencial_nota_saida), 0), 2) AS vbc_icms,
           tulva_nfe.numero_texto(coalesce(tulva_fis.valor_icms(n.sequencial_nota_saida), 0), 2) AS vicms,
           tulva_nfe.numero_texto(coalesce(tulva_fis.base_icms_substituicao(n.sequencial_nota_saida), 0), 2) AS vbcst_icms,
           tulva_nfe.numero_texto(coalesce(tulva_fis.valor_icms_substituicao(n.sequencial_nota_saida), 0), 2) AS vst,
           tulva_nfe.numero_texto(n.total_produtos, 2) AS vprod,
           CASE WHEN p.exibe_valor_frete_nfe = 0 THEN ' ' ELSE tulva_nfe.numero_texto(n.frete, 2) END AS vfrete,
           ' ' AS vseg,
           tulva_nfe.numero_texto((SELECT coalesce(sum(ds.valor), 0) FROM tulva_mat.nota_saida_desconto ds
                                    WHERE ds.sequencial_nota_saida = n.sequencial_nota_saida), 2) AS vdesc,
           ' ' AS vii, tulva_nfe.numero_texto(n.valor_ipi, 2) AS vipi,
           tulva_nfe.numero_texto(coalesce(ts.pis, 0), 2) AS vpis,
           tulva_nfe.numero_texto(coalesce(ts.cofins, 0), 2) AS vcofins,
           tulva_nfe.numero_texto(n.despesas_acessorias, 2) AS voutro,
           tulva_nfe.numero_texto(n.valor_total_nota, 2) AS vnf,
           CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS modfrete,
           coalesce(x.nome, ' ') AS xnome_trans, coalesce(nullif(x.ie, ''), ' ') AS ie_trans,
           coalesce(x.ender, ' ') AS xender_trans, coalesce(x.uf, ' ') AS uf_trans,
           coalesce(x.mun, ' ') AS xmun_trans, x.doc AS cpf_cnpj_trans,
           coalesce(nullif(translate(n.placa_veiculo, '- .', ''), ''), ' ') AS placa,
           coalesce(n.uf_placa, ' ') AS uf_placa, ' ' AS rntc,
           coalesce(trunc(n.quantidade_volumes)::text, ' ') AS qvol, coalesce(n.especie_volumes, ' ') AS esp,
           coalesce(n.marca, ' ') AS marca, ' ' AS nvol,
           CASE WHEN p.exibe_peso_nfe_saida = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(round(coalesce(n.peso_liquido, 0), coalesce(p.casa_decimal_peso_nfe, 3)::int), 3)
           END AS pesol,
           CASE WHEN p.exibe_peso_nfe_saida = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(round(coalesce(n.peso_bruto, 0), coalesce(p.casa_decimal_peso_nfe, 3)::int), 3)
           END AS pesob,
           coalesce(nullif(translate(concat(
             CASE WHEN n.frete > 0 AND p.exibe_valor_frete_nfe = 1
                  THEN 'Vlr frete: ' || tulva.valor_brasileiro(n.frete) || '. ' END,
             CASE WHEN nullif(trim(n.observacoes_corpo), '') IS NOT NULL THEN n.observacoes_corpo || '. ' END,
             CASE WHEN nullif(trim(n.observacoes_adicionais), '') IS NOT NULL THEN n.observacoes_adicionais || '. ' END
           ), E'\r\n\t', ''), ''), ' ') AS infcpl
      FROM tulva_mat.nota_saida n
      JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = n.sequencial_categoria_pedido
      JOIN tulva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
      CROSS JOIN LATERAL tulva_nfe.emitente_texto(n.codigo_empresa, n.sequencial_nota_saida,
                                                  tulva_mat.chave_acesso_nfe(n.sequencial_nota_saida, 'S'), n.serie,
                                                  n.data_emissao, n.data_saida, '1', n.observacoes, 'A') a
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
      JOIN tulva_fin.cep ccep ON ccep.cep = cl.cep
      JOIN tulva_fin.cidade ccid ON ccid.codigo_cidade = ccep.codigo_cidade
      CROSS JOIN LATERAL (SELECT sum(t.imposto_debitado) FILTER (WHERE t.codigo_tipo_imposto = 3) AS pis,
                                 sum(t.imposto_debitado) FILTER (WHERE t.codigo_tipo_imposto = 4) AS cofins
                            FROM tulva_fis.tributacao_saida t
                           WHERE t.sequencial_nota_saida = n.sequencial_nota_saida) ts
      LEFT JOIN tulva_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
      LEFT JOIN tulva_ven.condicao_pagamento cp ON cp.codigo_condicao_pagamento = n.codigo_condicao_pagamento
      LEFT JOIN tulva_agr.propriedade_rural pr ON pr.sequencial_propriedade = n.sequencial_propriedade
      LEFT JOIN tulva_ven.entidade epr ON epr.id_entidade = pr.id_entidade
      LEFT JOIN tulva_fin.cep prcep ON prcep.cep = pr.cep
      LEFT JOIN tulva_fin.cidade prcid ON prcid.codigo_cidade = prcep.codigo_cidade
      LEFT JOIN tulva_pec.propriedade_rural pp ON pp.sequencial_propriedade_rural = n.sequencial_propriedade_pec
      LEFT JOIN tulva_ven.entidade epp ON epp.id_entidade = pp.id_entidade
      LEFT JOIN tulva_fin.cep ppcep ON ppcep.cep = pp.cep
      LEFT JOIN tulva_fin.cidade ppcid ON ppcid.codigo_cidade = ppcep.codigo_cidade
      CROSS JOIN LATERAL (
        SELECT e.ramo_atividade = 'AGRI' AND pr.sequencial_propriedade IS NOT NULL AS agri,
               NOT (e.ramo_atividade = 'AGRI' AND pr.sequencial_propriedade IS NOT NULL)
                 AND pp.sequencial_propriedade_rural IS NOT NULL AS pec) d
      CROSS JOIN LATERAL tulva_nfe.transporte_texto(n.sequencial_transportadora, n.tipo_frete, n.codigo_empresa,
                                                    cl.tipo_pessoa, cl.cgc, cl.razao_social, cl.inscricao_estadual,
                                                    cl.uf, cl.endereco, cl.numero, cl.cidade) x
     WHERE n.sequencial_nota_saida IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
     ORDER BY n.sequencial_nota_saida)";

// The service items in their order, numbered from 1.
const char* const kItens = R"(
    WITH nota AS MATERIALIZED (
      SELECT n.sequencial_nota_saida, tulva_fis.base_icms(n.sequencial_nota_saida) AS base_icms,
             coalesce(p.identificacao_ambiente_nfe, 2) AS ambiente,
             coalesce(tulva_ven.codigo_natureza(n.sequencial_nota_saida), 0) AS natureza
        FROM tulva_mat.nota_saida n
        LEFT JOIN tulva_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
       WHERE n.sequencial_nota_saida = ANY (CAST(:notas AS numeric[])))
    SELECT i.sequencial_nota_saida AS sequencial_nota,
           row_number() OVER (PARTITION BY i.sequencial_nota_saida ORDER BY i.sequencial_item_nota_servico) AS nitem,
           ' ' AS infadprod,
           coalesce(i.codigo_produto, 'CFOP' || n.natureza) AS cprod,
           left(translate(coalesce(i.descricao, '') || ' (' || trim_scale(i.quantidade)::text || ')', E'\r\n', ''), 120)
             AS xprod,
           coalesce(lpad(replace(cf.codigo_ncm, '.', ''), 8, '0'), ' ') AS ncm,
           to_char(trunc(i.codigo_natureza_operacao), 'FM0000') AS cfop,
           u.unidade AS ucom, u.unidade AS utrib,
           tulva_nfe.numero_texto(q.quantidade, 4) AS qcom, tulva_nfe.numero_texto(q.quantidade, 4) AS qtrib,
           tulva_nfe.numero_texto(i.valor_unitario, 4) AS vuncom, tulva_nfe.numero_texto(i.valor_unitario, 4) AS vuntrib,
           tulva_nfe.numero_texto(round(q.quantidade * i.valor_unitario, 2), 2) AS vprod,
           CASE WHEN coalesce(i.desconto_valor, 0) = 0 THEN ' ' ELSE tulva_nfe.numero_texto(i.desconto_valor, 2) END AS vdesc,
           tulva_nfe.numero_texto(CASE WHEN coalesce(n.base_icms, 0) = 0 THEN 0 ELSE i.base_calculo_icms END, 2) AS vbc,
           tulva_nfe.numero_texto(i.aliquota_icms_nfe, 2) AS picms,
           tulva_nfe.numero_texto(i.valor_icms_nfe, 2) AS vicms,
           CASE WHEN coalesce(i.reducao_base_icms, 0) = 0 AND (n.ambiente = 2 OR t.cst = '90') THEN ' '
                ELSE tulva_nfe.numero_texto(coalesce(i.reducao_base_icms, 0), 2) END AS predbc,
           coalesce(left(i.modalidade_icms_st, 1), ' ') AS modbcst,
           CASE WHEN i.modalidade_icms_st IS NULL THEN ' ' ELSE tulva_nfe.numero_texto(coalesce(i.reducao_base_icms_st, 0), 2) END
             AS predbcst,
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
           tulva_nfe.numero_texto(q.quantidade, 4) AS qbcprod,
           tulva_nfe.numero_texto(i.valor_pis_nfe, 4) AS valiqprod,
           tulva_nfe.numero_texto(i.base_calculo_cofins, 2) AS vbc_cofins,
           tulva_nfe.numero_texto(i.aliquota_percentual_cofins, 2) AS pcofins,
           tulva_nfe.numero_texto(i.valor_cofins_nfe, 2) AS vcofins,
           tulva_nfe.numero_texto(q.quantidade, 4) AS qbcprod_cofins,
           tulva_nfe.numero_texto(i.valor_cofins_nfe, 4) AS valiqprod_cofins,
           t.*
      FROM tulva_mat.item_nota_servico i
      JOIN nota n ON n.sequencial_nota_saida = i.sequencial_nota_saida
      LEFT JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = pr.sequencial_classificacao_fiscal
      CROSS JOIN LATERAL (SELECT coalesce(pr.codigo_unidade_peso, i.codigo_unidade_medida, 'UN') AS unidade) u
      CROSS JOIN LATERAL (SELECT CASE WHEN u.unidade = 'KG' THEN i.peso ELSE i.quantidade END AS quantidade) q
      CROSS JOIN LATERAL tulva_nfe.tags_item_texto(i.situacao_icms, i.situacao_ipi, i.situacao_pis, i.situacao_cofins,
                                                   i.modalidade_icms) t
     ORDER BY i.sequencial_nota_saida, i.sequencial_item_nota_servico)";

// The note this one complements (by its NF-e id).
// The notes a manual note refers to: the note it complements (TIPO "C"), then the cattle
// settlements it returns (TIPO "D"): the entry notes of a settlement that names no entry note of
// its return, and the entry note of the return a settlement names.
const char* const kReferenciadas = R"(
    SELECT x.sequencial_nota, x.tipo, coalesce(nullif(trim(x.chave), ''), ' ') AS refnfe,
           tulva_nfe.codigo_uf_ibge(coalesce(x.uf, e.uf)) AS cuf, to_char(x.emissao, 'YYMM') AS aamm,
           tulva.so_numero(e.cgc) AS cnpj, '01' AS mod,
           coalesce(nullif(tulva.so_numero(x.serie), ''), '1') AS serie, x.numero::text AS nnf,
           ' Nota fiscal Nro. ' || x.numero || ' emitida em: ' || to_char(x.emissao, 'DD/MM/YYYY') AS observacao
      FROM (SELECT n.sequencial_nota_saida AS sequencial_nota, 1 AS fonte, 'C' AS tipo, r.chave_acesso_nfe AS chave,
                   er.uf, r.data_emissao AS emissao, r.serie, r.nota_saida AS numero, r.codigo_empresa AS empresa
              FROM tulva_mat.nota_saida n
              JOIN tulva_mat.nota_saida r ON r.id_nota_fiscal = n.id_nota_fiscal_referencia
              JOIN tulva_fis.empresa er ON er.codigo_empresa = r.codigo_empresa
             WHERE n.sequencial_nota_saida = ANY (CAST(:notas AS numeric[]))
            UNION ALL
            SELECT n.sequencial_nota_saida, 2, 'D', en.chave_acesso_nfe, en.uf, en.data_emissao, en.serie,
                   en.nota_entrada, n.codigo_empresa
              FROM tulva_mat.nota_saida n
              JOIN tulva_pec.acerto ac ON ac.sequencial_nota_saida_devolucao = n.sequencial_nota_saida
                                      AND ac.sequencial_nota_entrada_devolucao IS NULL
              JOIN tulva_pec.acerto_nota_fiscal anf ON anf.id_acerto = ac.id_acerto
              JOIN tulva_mat.nota_entrada en ON en.sequencial_nota_entrada = anf.sequencial_nota_entrada
             WHERE n.sequencial_nota_saida = ANY (CAST(:notas AS numeric[]))
            UNION ALL
            SELECT n.sequencial_nota_saida, 3, 'D', en.chave_acesso_nfe, en.uf, en.data_emissao, en.serie,
                   en.nota_entrada, n.codigo_empresa
              FROM tulva_mat.nota_saida n
              JOIN tulva_pec.acerto ac ON ac.sequencial_nota_saida_devolucao = n.sequencial_nota_saida
              JOIN tulva_mat.nota_entrada en ON en.sequencial_nota_entrada = ac.sequencial_nota_entrada_devolucao
             WHERE n.sequencial_nota_saida = ANY (CAST(:notas AS numeric[]))) x
      JOIN tulva_fis.empresa e ON e.codigo_empresa = x.empresa
     ORDER BY x.sequencial_nota, x.fonte, x.numero)";

} // namespace

// Only assembles query texts and reads nothing from the database. The header and the
// requested-note list select through key 1, whereas items, references, titles and observations
// expect the notes as an array in :notas. The rows of all six queries carry the note's key as
// sequencial_nota, and that column ties them together; a changed query must keep it under that
// name. The items, references, titles and observations sort by it first, so the rows of one note
// stand together.
TipoNotaTexto TipoAvulsa()
{
    // The queries of this kind share a few conventions. Many optional fields give a single space
    // instead of null when there is no value, mostly through coalesce with ' ', so a new optional
    // column should do likewise. Numbers pass through numero_texto with the number of decimals
    // wanted: two for amounts, four for quantities and unit prices, three for weights. The column
    // aliases are the names by which the values leave the query, so renaming one changes what its
    // reader finds.
    TipoNotaTexto t;
    // The letter appears in other places that must agree with it: the header passes 'A' as the
    // last argument of emitente_texto, and the observation query compares :tpnf with it. Changing
    // it here alone would leave those two behind.
    t.codigo = QStringLiteral("A");
    // This list is wider than the header's result, although both start from key 1. Its only join
    // is a left one, so every requested note found in the table appears, while the header's inner
    // joins can drop some. A note requested under key 1 whose customer has a postal code without a
    // city, for instance, is in this list and not in the header. Keep its joins outer, or such a
    // note would vanish from both.
    t.solicitadas = SolicitadasNotaSaida();
    // The recipient's name and address come from one of three places. A company of activity AGRI
    // with a rural property on the note uses that property, with "SN" as number and "Sem bairro"
    // as district; otherwise a producer's property is used, and failing that the customer. The
    // CNPJ or CPF is the customer's in all three cases, padded to 14 digits for a legal person and
    // 11 for others. The customer's postal code and city are therefore needed even when a property
    // gives the address.
    t.cabecalho = QString::fromUtf8(kCabecalho);
    // A product's weight unit comes before the item's own, and "UN" is the last resort. With KG
    // the quantity is the weight: 10 pieces weighing 250 at 4.00 give qcom 250 and vprod 1000.00,
    // while the description still ends in "(10)". An item without product code gets "CFOP" plus
    // the note's operation code. The ICMS base is 0 when the whole note has none, and the
    // substitution fields stay blank together when modalidade_icms_st is null. MATERIALIZED has
    // the note's functions evaluated once per note, not once per item.
    t.itens = QString::fromUtf8(kItens);
    // A settlement falls into only one of the two "D" sources, since one requires its return entry
    // note to be null and the other joins on it. The column fonte only orders the result:
    // complemented note first, then the settlements. Without an access key refnfe is a space, and
    // state, year and month, CNPJ, model, series and number still describe the note. For "C" the
    // CNPJ is that of the referenced note's company, for "D" that of the manual note's company. A
    // series that so_numero leaves empty becomes '1'.
    t.referenciadas = QString::fromUtf8(kReferenciadas);
    // The titles come from the same query as kind "F", so a change there reaches both kinds. It
    // finds them by the outgoing note's key or its order, and a note with no related title gives
    // no rows at all, not a row of blanks.
    t.titulos = TitulosNotaSaida();
    // Of the three parts of this shared query, a :tpnf of 'A' admits only the tax lines and the
    // ICMS group texts; the public body's discount is limited to 'F'. The group texts are found
    // through tulva_ven.item_saida_produto, not through the service items that kItens reads, so a
    // manual note with service items alone gets none of them. The note's own remarks do not come
    // from here: the header puts them in infcpl.
    t.observacao = ObservacoesNotaSaida();
    // The manual note is a row of tulva_mat.nota_saida and is identified by its outgoing key in
    // every query above, hence the outgoing log.
    t.log = LogTexto::Saida;
    return t;
}

} // namespace tulva::fiscal_docs::emitter_text
