// Kind "F" of the outside emitter's text: the invoicing note of a romaneio, its items, titles and
// observation rows.
#include "fiscal_docs/emitter_text/TiposNota.h"

namespace tulva::fiscal_docs::emitter_text {

namespace {

// The requested notes found in their table, for the missing-note list.
// One row per note of key 1 in note-number order. Inner joins leave out a note without romaneio,
// category, customer entity, tax lines, or whose company's postal code or city is missing; in
// production a category that makes documents without fiscal validity leaves its notes out too.
const char* const kCabecalho = R"(
    SELECT n.sequencial_nota_saida AS sequencial_nota, n.codigo_empresa, n.id_nota_fiscal, n.nota_saida AS nnf,
           n.sequencial_romaneio, a.versao, a.id, a.cuf, a.cnf, a.serie, a.demi, a.dsaient, a.tpnf, a.cmunfg,
           a.tpimp, a.tpemis, a.cdv, a.tpamb, a.procemi, a.verproc, a.xnome, a.xfant, a.ie, a.iest, a.im, a.cnae,
           a.cnpj, a.xlgr, a.nro, a.xcpl, a.xbairro, a.cmun, a.xmun, a.uf, a.cep, a.cpais, a.xpais, a.fone,
           a.infadfisco,
           coalesce(left(tulva_ven.concatena_cfop_saida(n.sequencial_nota_saida), 60), ' ') AS natop,
           coalesce(cp.tipo_condicao, 0)::text AS indpag, '55' AS mod, '1' AS finnfe,
           -- The recipient: the customer, or the rural property of an agricultural company's note.
           coalesce(CASE WHEN d.agri THEN epr.nome ELSE cl.razao_social END, ' ') AS xnomedest,
           coalesce(nullif(CASE WHEN d.agri THEN tulva.completar_ie(pr.inscricao_estadual, prcid.uf, 'J')
                                ELSE tulva.completar_ie(cl.inscricao_estadual, cl.uf, cl.tipo_pessoa) END, ''), ' ')
             AS iedest,
           coalesce(nullif(left(cl.suframa, 9), ''), ' ') AS isuf,
           CASE WHEN cl.tipo_pessoa = 'J' THEN '02' ELSE '03' END AS tag_e02_03,
           d.cnpjdest,
           coalesce(CASE WHEN d.agri THEN pr.endereco ELSE cl.endereco END, ' ') AS xlgrdest,
           CASE WHEN d.agri THEN 'SN' ELSE coalesce(trim(cl.numero), 'SN') END AS nrodest,
           ' ' AS xcpldest,
           CASE WHEN d.agri THEN 'Sem bairro' ELSE coalesce(cl.bairro, ' ') END AS xbairrodest,
           CASE WHEN d.exterior THEN '9999999'
                ELSE coalesce(CASE WHEN d.agri THEN prcid.codigo_municipio_ibge ELSE ccid.codigo_municipio_ibge END::text, ' ')
           END AS cmundest,
           CASE WHEN d.exterior THEN 'Exterior'
                ELSE coalesce(tulva_nfe.nome_cidade_texto(CASE WHEN d.agri THEN prcid.descricao
                                                               ELSE coalesce(ccid.descricao, cl.cidade) END), ' ')
           END AS xmundest,
           CASE WHEN d.exterior THEN 'EX' ELSE coalesce(CASE WHEN d.agri THEN prcid.uf ELSE cl.uf END, ' ') END AS ufdest,
           coalesce(replace(CASE WHEN d.agri THEN pr.cep ELSE cl.cep END, '-', ''), ' ') AS cepdest,
           CASE WHEN pais.codigo_pais IS NULL THEN '1058' WHEN pais.codigo_bacen = -1 THEN ' '
                ELSE pais.codigo_bacen::text END AS cpaisdest,
           coalesce(upper(pais.descricao), 'BRASIL') AS xpaisdest,
           tulva_nfe.fone_texto(CASE WHEN d.agri THEN pr.telefone ELSE cl.fone END) AS fonedest,
           -- The delivery place of the order.
           pe.sequencial_local_entrega, d.cnpjdest AS cnpjentr, coalesce(le.endereco, ' ') AS xlgrentr,
           coalesce(le.numero, ' ') AS nroentr, ' ' AS xcplentr, coalesce(le.bairro, ' ') AS xbairroentr,
           CASE WHEN d.exterior THEN '9999999' ELSE coalesce(lecid.codigo_municipio_ibge::text, ' ') END AS cmunentr,
           CASE WHEN d.exterior THEN 'Exterior' ELSE coalesce(tulva_nfe.nome_cidade_texto(lecid.descricao), ' ') END
             AS xmunentr,
           CASE WHEN d.exterior THEN 'EX' ELSE coalesce(lecid.uf, ' ') END AS ufentr,
           -- Totals.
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
           -- Transport: the carrier, or the party its freight names (the customer for "F").
           CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS modfrete,
           coalesce(x.nome, ' ') AS xnome_trans, coalesce(nullif(x.ie, ''), ' ') AS ie_trans,
           coalesce(x.ender, ' ') AS xender_trans, coalesce(x.uf, ' ') AS uf_trans,
           coalesce(x.mun, ' ') AS xmun_trans, x.doc AS cpf_cnpj_trans,
           coalesce(nullif(translate(r.placa_veiculo, '- .', ''), ''), ' ') AS placa,
           coalesce(r.uf_placa, ' ') AS uf_placa, ' ' AS rntc,
           coalesce(trunc(n.quantidade_volumes)::text, ' ') AS qvol, coalesce(n.especie_volumes, ' ') AS esp,
           coalesce(n.marca, ' ') AS marca, ' ' AS nvol,
           CASE WHEN p.exibe_peso_nfe_saida = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(round(n.peso_liquido, coalesce(p.casa_decimal_peso_nfe, 3)::int), 3) END AS pesol,
           CASE WHEN p.exibe_peso_nfe_saida = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(round(n.peso_bruto, coalesce(p.casa_decimal_peso_nfe, 3)::int), 3) END AS pesob,
           coalesce(r.numero_lacre, ' ') AS nlacre,
           -- The additional information, its parts in order; amounts in the Brazilian form.
           coalesce(nullif(translate(concat(
             CASE WHEN prod.cnpj IS NOT NULL AND nullif(trim(e.sif), '') IS NOT NULL
                  THEN 'MERCADORIA PRODUZIDA POR ' || coalesce(nullif(prod.nome, ''), e.razao_social) || ' SIF '
                       || e.sif || '. ' END,
             CASE WHEN d.exterior THEN 'País destino: ' || pais.descricao || '. ' END,
             'Romaneio: ' || n.sequencial_romaneio || '. ',
             CASE WHEN pe.numero_pedido IS NOT NULL THEN 'Nro pedido: ' || pe.numero_pedido || '. ' END,
             CASE WHEN pe.ordem_carregamento IS NOT NULL THEN 'Seq.: ' || pe.ordem_carregamento || '. ' END,
             CASE WHEN emot.nome IS NOT NULL THEN 'Motorista: ' || emot.nome || '. ' END,
             CASE WHEN n.frete > 0 AND p.exibe_valor_frete_nfe = 1
                  THEN 'Valor frete: ' || tulva.valor_brasileiro(n.frete) || '. ' END,
             CASE WHEN n.frete > 0 AND p.imprime_icms_frete_nota = 1
                  THEN ' Base Cálculo Frete: ' || tulva.valor_brasileiro(n.frete) || ' Valor ICMS frete: '
                       || tulva.valor_brasileiro(n.frete * coalesce(n.aliquota_frete, 0) / 100) || ' Aliq.: '
                       || tulva.valor_brasileiro(coalesce(n.aliquota_frete, 0)) || '. ' END,
             CASE WHEN nullif(trim(r.numero_lacre), '') IS NOT NULL THEN 'Nro lacre: ' || r.numero_lacre || '. ' END,
             CASE WHEN nullif(trim(n.observacoes_corpo), '') IS NOT NULL THEN n.observacoes_corpo || '. ' END,
             CASE WHEN cat.valida_suframa = 1 AND nullif(trim(cl.suframa), '') IS NOT NULL
                       AND cl.data_validade_suframa >= date_trunc('day', n.data_emissao)
                  THEN 'Cadastro SUFRAMA nro: ' || cl.suframa || ' Validade: '
                       || to_char(cl.data_validade_suframa, 'DD/MM/YYYY') || '. ' END,
             CASE WHEN p.utiliza_selo_fiscal = 1 AND nullif(trim(n.selo_fiscal), '') IS NOT NULL
                  THEN 'Esta NF-e acompanha selo fiscal nro. ' || n.selo_fiscal || '. ' END,
             CASE WHEN nullif(trim(n.observacoes_adicionais), '') IS NOT NULL THEN n.observacoes_adicionais || '. ' END
           ), E'\r\n', ''), ''), ' ') AS infcpl
      FROM tulva_mat.nota_saida n
      JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
      JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = n.sequencial_categoria_pedido
      JOIN tulva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
      -- The access key once per note, from the note and company rows at hand: passed straight into
      -- the inlined emitente_texto it would be computed for each of its uses, and the lookup of
      -- tulva_mat.chave_acesso_nfe cost most of this query's time.
      CROSS JOIN LATERAL (SELECT tulva_mat.chave_acesso_nfe_partes(e.uf, n.data_emissao, e.cgc, n.serie, n.nota_saida,
                                                                  n.sequencial_nota_saida) AS chave OFFSET 0) k
      CROSS JOIN LATERAL tulva_nfe.emitente_texto(n.codigo_empresa, n.sequencial_nota_saida, k.chave, n.serie,
                                                  n.data_emissao, n.data_saida, '1', n.observacoes, 'F') a
      -- The companies configured to print their producer, by CNPJ (the deployed setting).
      LEFT JOIN LATERAL (SELECT j.key AS cnpj, j.value AS nome FROM jsonb_each_text(CAST(:produtoras AS jsonb)) j
                          WHERE j.key = tulva.so_numero(e.cgc)) prod ON true
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
      JOIN tulva_ven.entidade ent ON ent.id_entidade = cl.id_entidade
      JOIN LATERAL (SELECT sum(t.imposto_debitado) FILTER (WHERE t.codigo_tipo_imposto = 3) AS pis,
                           sum(t.imposto_debitado) FILTER (WHERE t.codigo_tipo_imposto = 4) AS cofins
                      FROM tulva_fis.tributacao_saida t
                     WHERE t.sequencial_nota_saida = n.sequencial_nota_saida
                    HAVING count(*) > 0) ts ON true
      LEFT JOIN tulva_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
      LEFT JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = n.sequencial_pedido
      LEFT JOIN tulva_ven.condicao_pagamento cp ON cp.codigo_condicao_pagamento = pe.codigo_condicao_pagamento
      LEFT JOIN tulva_rh.funcionario mot ON mot.codigo_funcionario = r.codigo_motorista
      LEFT JOIN tulva_ven.entidade emot ON emot.id_entidade = mot.id_entidade
      LEFT JOIN tulva_fin.cep ccep ON ccep.cep = cl.cep
      LEFT JOIN tulva_fin.cidade ccid ON ccid.codigo_cidade = ccep.codigo_cidade
      LEFT JOIN tulva_fin.pais pais ON pais.codigo_pais = cl.codigo_pais
      LEFT JOIN tulva_agr.propriedade_rural pr ON pr.sequencial_propriedade = n.sequencial_propriedade
      LEFT JOIN tulva_ven.entidade epr ON epr.id_entidade = pr.id_entidade
      LEFT JOIN tulva_fin.cep prcep ON prcep.cep = pr.cep
      LEFT JOIN tulva_fin.cidade prcid ON prcid.codigo_cidade = prcep.codigo_cidade
      LEFT JOIN tulva_fin.local_entrega le ON le.sequencial_local_entrega = pe.sequencial_local_entrega
      LEFT JOIN tulva_fin.cidade lecid ON lecid.codigo_cidade = le.codigo_cidade
      CROSS JOIN LATERAL (
        SELECT e.ramo_atividade = 'AGRI' AND pr.sequencial_propriedade IS NOT NULL AS agri,
               cl.tipo_pessoa = 'E' AS exterior,
               CASE WHEN cl.tipo_pessoa = 'E' THEN ' '
                    WHEN cl.tipo_pessoa = 'J' THEN lpad(tulva.so_numero(cl.cgc), 14, '0')
                    ELSE lpad(tulva.so_numero(cl.cgc), 11, '0') END AS cnpjdest) d
      CROSS JOIN LATERAL tulva_nfe.transporte_texto(n.sequencial_transportadora, n.tipo_frete, n.codigo_empresa,
                                                    cl.tipo_pessoa, cl.cgc, cl.razao_social, cl.inscricao_estadual,
                                                    cl.uf, cl.endereco, cl.numero, cl.cidade) x
     WHERE n.sequencial_nota_saida IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
       AND (a.ambiente <> 1 OR coalesce(cat.gera_doc_sem_validade_fiscal, 0) <> 1)
     ORDER BY n.nota_saida, n.sequencial_nota_saida)";

// The items of the batch's notes, numbered from 1 in the order read.
// The note's ICMS total is asked once a note, not once an item.
const char* const kItens = R"(
    WITH nota AS MATERIALIZED (
      SELECT n.sequencial_nota_saida, n.codigo_cliente, tulva_fis.valor_icms(n.sequencial_nota_saida) AS valor_icms,
             coalesce(p.identificacao_ambiente_nfe, 2) AS ambiente
        FROM tulva_mat.nota_saida n
        LEFT JOIN tulva_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
       WHERE n.sequencial_nota_saida = ANY (CAST(:notas AS numeric[])))
    SELECT i.sequencial_nota_saida AS sequencial_nota,
           row_number() OVER (PARTITION BY i.sequencial_nota_saida ORDER BY i.id_item_saida_produto) AS nitem,
           CASE WHEN i.valor_unitario < pauta.preco
                THEN 'Pauta Fiscal: Prod.: ' || pr.codigo_produto || ' Valor Pauta: '
                     || tulva_nfe.numero_texto(pauta.preco, 2) || '.'
                ELSE ' ' END AS infadprod,
           coalesce(pr.codigo_produto::text, ' ') AS cprod,
           left(coalesce(CASE WHEN cl.uf = 'EX' THEN pr.descricao_exportacao ELSE pr.descricao_faturamento END, '')
                || ' (' || trim_scale(i.quantidade)::text || ')', 120) AS xprod,
           coalesce(lpad(replace(cf.codigo_ncm, '.', ''), 8, '0'), ' ') AS ncm,
           to_char(trunc(i.codigo_natureza_operacao), 'FM0000') AS cfop,
           coalesce(i.codigo_unidade_medida, pr.codigo_unidade_medida, ' ') AS ucom,
           coalesce(i.codigo_unidade_medida, pr.codigo_unidade_medida, ' ') AS utrib,
           tulva_nfe.numero_texto(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade
                                       WHEN lote.id_item_saida_produto IS NOT NULL THEN lote.peso
                                       WHEN i.codigo_unidade_medida IS NULL THEN i.peso
                                       ELSE i.quantidade END, 4) AS qcom,
           tulva_nfe.numero_texto(q.faturada, 4) AS qtrib,
           tulva_nfe.numero_texto(i.valor_unitario, 4) AS vuncom,
           tulva_nfe.numero_texto(i.valor_unitario, 4) AS vuntrib,
           tulva_nfe.numero_texto(round(q.faturada * tulva_ven.valor_unitario_liquido(i.valor_unitario, i.desconto), 2), 2)
             AS vprod,
           ' ' AS vdesc,
           tulva_nfe.numero_texto(CASE WHEN coalesce(n.valor_icms, 0) = 0 THEN 0
                                       ELSE i.base_calculo_icms END, 2) AS vbc,
           tulva_nfe.numero_texto(i.aliquota_icms_nfe, 2) AS picms,
           tulva_nfe.numero_texto(i.valor_icms_nfe, 2) AS vicms,
           CASE WHEN coalesce(i.aliquota_reducao, 0) = 0 AND (n.ambiente = 2 OR t.cst = '90') THEN ' '
                ELSE tulva_nfe.numero_texto(coalesce(i.aliquota_reducao, 0), 2) END AS predbc,
           coalesce(left(i.modalidade_icms_st, 1), ' ') AS modbcst,
           CASE WHEN i.modalidade_icms_st IS NULL OR coalesce(i.aliquota_reducao, 0) = 0 THEN ' '
                ELSE tulva_nfe.numero_texto(i.aliquota_reducao, 2) END AS predbcst,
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
           tulva_nfe.numero_texto(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.peso ELSE i.quantidade END, 4) AS qbcprod,
           tulva_nfe.numero_texto(i.valor_pis_nfe, 4) AS valiqprod,
           tulva_nfe.numero_texto(i.base_calculo_cofins, 2) AS vbc_cofins,
           tulva_nfe.numero_texto(i.aliquota_percentual_cofins, 2) AS pcofins,
           tulva_nfe.numero_texto(i.valor_cofins_nfe, 2) AS vcofins,
           tulva_nfe.numero_texto(i.quantidade, 4) AS qbcprod_cofins,
           tulva_nfe.numero_texto(i.valor_cofins_nfe, 4) AS valiqprod_cofins,
           t.*
      FROM tulva_ven.item_saida_produto i
      JOIN nota n ON n.sequencial_nota_saida = i.sequencial_nota_saida
      JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
      LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = pr.sequencial_classificacao_fiscal
      LEFT JOIN tulva_ven.item_saida_produto_lote lote ON lote.id_item_saida_produto = i.id_item_saida_produto
      LEFT JOIN LATERAL (SELECT max(ip.preco_tabela) AS preco FROM tulva_ven.item_preco ip
                          WHERE ip.sequencial_tabela_preco = (SELECT max(c.tabela_pauta) FROM tulva.config_tulva c)
                            AND ip.sequencial_produto = i.sequencial_produto AND ip.preco_tabela > 0) pauta ON true
      CROSS JOIN LATERAL (SELECT tulva_ven.quantidade_faturada(i.tipo_unidade_medida, i.codigo_unidade_medida, i.quantidade,
                                                                    i.peso) AS faturada) q
      CROSS JOIN LATERAL tulva_nfe.tags_item_texto(i.situacao_icms, i.situacao_ipi, i.situacao_pis, i.situacao_cofins,
                                                   i.modalidade_icms) t
     WHERE i.sequencial_nota_saida = ANY (CAST(:notas AS numeric[]))
     ORDER BY i.sequencial_nota_saida, i.id_item_saida_produto)";

} // namespace

// Besides clausula_in and :notas, this kind's header needs the parameter :produtoras, which the
// other two do not have. It is a JSON object whose keys are CNPJs in digits only and whose values
// are producer names. The key is compared with the digits of the company's cgc exactly as stored,
// without padding, so a lost leading zero means no match. A company that is not listed, or an
// empty object, simply leaves out the "MERCADORIA PRODUZIDA POR" phrase. A listed company with an
// empty name prints its own razao_social, and a company with a blank SIF prints no phrase at all.
TipoNotaTexto TipoFaturamento()
{
    // The one member that the return fills and this kind does not is referenciadas, so it keeps
    // its default. In exchange this kind sets titulos and both flags, which the return and the
    // supply entry leave alone.
    TipoNotaTexto t;
    // The header passes the same 'F' to tulva_nfe.emitente_texto. It has nothing to do with a
    // tipo_frete of F, which is a separate value handed to transporte_texto; a search and replace
    // on the letter would mix the two up.
    t.codigo = QStringLiteral("F");
    // More notes can be found here than the header returns, as the header also applies a condition
    // beyond its joins. A note in environment 1 whose category has gera_doc_sem_validade_fiscal =
    // 1 is left out, while the same note in environment 2 is kept. A null in that category column
    // counts as 0 and keeps the note.
    t.solicitadas = SolicitadasNotaSaida();
    // OFFSET 0 in the lateral k looks idle, but it stops PostgreSQL from merging the subquery into
    // the outer query; without it the key would again be computed for each use. In infcpl a phrase
    // with a null part turns null and concat skips it. Freight of 250.00 at 12 percent prints an
    // ICMS of 30.00. The SUFRAMA date is compared with the start of the issue day, so a
    // registration expiring on the 10th still counts for a note issued on the 10th at 14:30.
    // Without a parametros row the freight and weight columns are printed, but the freight phrases
    // are not.
    t.cabecalho = QString::fromUtf8(kCabecalho);
    // The two quantities differ on purpose of the data: qcom takes the quantity for unit type U,
    // else the lot's weight, else the item's weight when it has no unit, else the quantity, while
    // qtrib comes from quantidade_faturada. vprod is qtrib's quantity times the net price, so the
    // discount is already inside and vdesc stays blank. A price of 8.50 against a pauta of 9.20
    // adds the pauta text; an equal price or no pauta adds none. In xprod, 10.500 shows as (10.5),
    // and the cut to 120 comes last, so a long description loses that ending first.
    t.itens = QString::fromUtf8(kItens);
    // Of the three kinds here, this is the one that brings titles. The text comes from
    // TitulosNotaSaida(), so it is not among this file's constants, and a change made in that
    // function reaches every other kind that calls it. The header's indpag is a separate matter:
    // it is read from the payment condition of the note's order, and is 0 when the note has no
    // order or the order has no condition.
    t.titulos = TitulosNotaSaida();
    // The return kind fills the same member with a query of its own that, by its comment, matches
    // the ICMS groups as on the invoicing note. A change to the matching in ObservacoesNotaSaida()
    // therefore has to be carried over to the return's kObservacao by hand, or the two will print
    // different texts for the same sale.
    t.observacao = ObservacoesNotaSaida();
    // Here sequencial_nota holds sequencial_nota_saida, from nota_saida, so the log is the
    // outgoing one. The header agrees with this by passing '1' and data_saida to emitente_texto,
    // where the two entry kinds pass '0' and data_entrada.
    t.log = LogTexto::Saida;
    // None of the queries in this file reads this flag; they test the environment themselves, the
    // header through a.ambiente and the items through n.ambiente. The items count a company
    // without a parametros row, or with a null setting, as environment 2. There a zero ICMS
    // reduction is written as a blank for any CST, while in environment 1 it is blank only for CST
    // 90 and otherwise written as 0. Setting or clearing the flag changes none of that.
    t.numeraHomologacao = true;
    // This kind's header is the one that returns sequencial_romaneio, and its inner join to
    // tulva_ven.romaneio ensures that the column is filled in each row. The headers of the return
    // and the supply entry have no such column, so turning the flag on for them would also need a
    // change to their SQL. The romaneio also supplies the plate, the seal number and the driver; a
    // romaneio without a driver keeps the note and just leaves out the "Motorista" phrase.
    t.parteRomaneio = true;
    // The texts still hold their named parameters unbound, :produtoras in the header and :notas in
    // the items. The items query uses :notas twice, in the CTE and in its WHERE, so the binding
    // has to reach both places; a named parameter bound once by QSqlQuery does so.
    return t;
}

} // namespace tulva::fiscal_docs::emitter_text
