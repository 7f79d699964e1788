// Kind "EC" of the outside emitter's text: a milk entry note of cooperative members, its milk
// rows once per entry tax line.
#include "fiscal_docs/emitter_text/TiposNota.h"
#include "fiscal_docs/emitter_text/TotaisNotaEntrada.h"

namespace tulva::fiscal_docs::emitter_text {

namespace {

// Builds the descriptor of kind "EC": four SQL texts' worth of work is reduced to plain strings
// here, and nothing is run against the database. The header query takes its notes from
// tulva.clausula_in under key 1, while the item query takes them from the bound array :notas, so
// whoever runs them must give both the same notes. Rows of the two belong together by
// sequencial_nota. The header sorts by note number and the items by sequencial_nota, so reading
// both in step would mismatch them: notes 10 and 9 with sequentials 7 and 8 come as 8, 7 in one
// and 7, 8 in the other.
const char* const kCabecalho = R"(
    SELECT n.sequencial_nota_entrada AS sequencial_nota, n.codigo_empresa, n.id_nota_fiscal, n.nota_entrada AS nnf,
           a.versao, a.id, a.cuf, a.cnf, a.serie, a.demi, a.dsaient, a.tpnf, a.cmunfg,
           a.tpimp, a.tpemis, a.cdv, a.tpamb, a.procemi, a.verproc, a.xnome, a.xfant, a.ie, a.iest, a.im, a.cnae,
           a.cnpj, a.xlgr, a.nro, a.xcpl, a.xbairro, a.cmun, a.xmun, a.uf, a.cep, a.cpais, a.xpais, a.fone,
           a.infadfisco,
           coalesce(left(tulva_mat.concatena_cfop_entrada(n.sequencial_nota_entrada), 60), ' ') AS natop,
           '0' AS indpag, coalesce(md.codigo, '55') AS mod, '1' AS finnfe,
           coalesce(left(ent.nome, 60), ' ') AS xnomedest,
           coalesce(nullif(CASE WHEN pp.sequencial_propriedade IS NULL
                                THEN tulva.completar_ie(ent.rg_inscricao, ent.uf, ent.tipo_entidade)
                                ELSE tulva.completar_ie(pp.inscricao_estadual, ecid.uf, 'P') END, ''), ' ')
             AS iedest,
           ' ' AS isuf,
           -- A property with a CNPJ makes the member a legal person.
           CASE WHEN nullif(tulva.so_numero(pp.cnpj), '') IS NOT NULL OR ent.tipo_entidade = 'J' THEN '02' ELSE '03' END
             AS tag_e02_03,
           CASE WHEN nullif(tulva.so_numero(pp.cnpj), '') IS NOT NULL THEN lpad(tulva.so_numero(pp.cnpj), 14, '0')
                WHEN ent.tipo_entidade = 'J' THEN lpad(tulva.so_numero(ent.cpf_cnpj), 14, '0')
                ELSE lpad(tulva.so_numero(ent.cpf_cnpj), 11, '0') END AS cnpjdest,
           coalesce(pp.endereco, ent.endereco, ' ') AS xlgrdest,
           coalesce(trim(CASE WHEN pp.endereco IS NULL THEN ent.numero ELSE pp.numero END), 'SN') AS nrodest,
           ' ' AS xcpldest, coalesce(pp.bairro, ent.bairro, ' ') AS xbairrodest,
           coalesce(ecid.codigo_municipio_ibge::text, ' ') AS cmundest,
           coalesce(tulva_nfe.nome_cidade_texto(coalesce(ecid.descricao, ent.cidade)), ' ') AS xmundest,
           coalesce(ecid.uf, ent.uf, ' ') AS ufdest,
           coalesce(replace(coalesce(pp.cep, ent.cep), '-', ''), ' ') AS cepdest,
           '1058' AS cpaisdest, 'BRASIL' AS xpaisdest,
           tulva_nfe.fone_texto(coalesce(pp.telefone, ent.fone)) AS fonedest,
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
           ' ' AS placa, ' ' AS uf_placa, ' ' AS rntc,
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
                                                  n.data_emissao, n.data_entrada, '0', n.observacoes, 'EC') a
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
      LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente AND f.codigo_fornecedor IS NULL
      JOIN tulva_ven.entidade ent ON ent.id_entidade = coalesce(f.id_entidade, cl.id_entidade)
      LEFT JOIN tulva_coop.propriedade_rural pp ON pp.sequencial_propriedade = n.sequencial_propriedade_coop
      -- City, state and IBGE code by the property's postal code, else the entity's.
      JOIN tulva_fin.cep ecep ON ecep.cep = coalesce(pp.cep, ent.cep)
      JOIN tulva_fin.cidade ecid ON ecid.codigo_cidade = ecep.codigo_cidade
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

// The milk of the note's receipts by type and price, then their composition rows by type and price;
// every such row once per entry tax line of the note.
const char* const kItens = R"(
    WITH leite AS (
      SELECT r.sequencial_nota_entrada, 1 AS fonte, i.id_leite, i.preco_leite, sum(i.quantidade_convertida) AS quantidade
        FROM tulva_coop.recebimento_leite r
        JOIN tulva_coop.item_recebimento i ON i.sequencial_recebimento = r.sequencial_recebimento
       WHERE r.sequencial_nota_entrada = ANY (CAST(:notas AS numeric[])) AND i.quantidade_convertida > 0
       GROUP BY r.sequencial_nota_entrada, i.id_leite, i.preco_leite
      UNION ALL
      SELECT r.sequencial_nota_entrada, 2, c.id_leite, c.preco_leite, sum(c.quantidade)
        FROM tulva_coop.recebimento_leite r
        JOIN tulva_coop.item_recebimento_composicao c ON c.sequencial_recebimento = r.sequencial_recebimento
       WHERE r.sequencial_nota_entrada = ANY (CAST(:notas AS numeric[])) AND c.quantidade > 0
       GROUP BY r.sequencial_nota_entrada, c.id_leite, c.preco_leite)
    SELECT l.sequencial_nota_entrada AS sequencial_nota,
           row_number() OVER (PARTITION BY l.sequencial_nota_entrada
                              ORDER BY l.fonte, l.id_leite, l.preco_leite, te.codigo_natureza_operacao) AS nitem,
           ' ' AS infadprod, lt.id_leite::text AS cprod, coalesce(left(lt.descricao_faturamento, 120), ' ') AS xprod,
           ' ' AS ncm, to_char(trunc(te.codigo_natureza_operacao), 'FM0000') AS cfop, 'LT' AS ucom, 'LT' AS utrib,
           tulva_nfe.numero_texto(l.quantidade, 4) AS qcom, tulva_nfe.numero_texto(l.quantidade, 4) AS qtrib,
           tulva_nfe.numero_texto(l.preco_leite, 4) AS vuncom, tulva_nfe.numero_texto(l.preco_leite, 4) AS vuntrib,
           tulva_nfe.numero_texto(round(round(l.quantidade, 0) * l.preco_leite, 2), 2) AS vprod, ' ' AS vdesc,
           ' ' AS predbc, ' ' AS vbc, ' ' AS picms, ' ' AS vicms, ' ' AS modbcst, ' ' AS predbcst, ' ' AS vbcst,
           ' ' AS picmsst, ' ' AS vicmsst, ' ' AS vipi, ' ' AS vbcipi, ' ' AS pipi, ' ' AS vbc_pis, ' ' AS ppis,
           ' ' AS vpis, ' ' AS qbcprod, ' ' AS valiqprod, ' ' AS vbc_cofins, ' ' AS pcofins, ' ' AS vcofins,
           ' ' AS qbcprod_cofins, ' ' AS valiqprod_cofins,
           t.*
      FROM leite l
      JOIN tulva_coop.leite lt ON lt.id_leite = l.id_leite AND lt.imprime_nota = 1
      JOIN tulva_mat.tributacao_entrada te ON te.sequencial_nota_entrada = l.sequencial_nota_entrada
      CROSS JOIN LATERAL tulva_nfe.tags_item_texto('040', NULL, '07', '07', '3') t
     ORDER BY l.sequencial_nota_entrada, nitem)";

} // namespace

// Returns a fresh value on each call, its texts converted from the constants above, so a caller
// may change its copy without touching those of others. Unlike TipoDevolucaoEntrada it assigns
// neither referenciadas nor observacao; both keep what TipoNotaTexto gives them at construction.
TipoNotaTexto TipoCooperados()
{
    TipoNotaTexto t;
    // The same code stands inside kCabecalho as the last argument of emitente_texto. The two are
    // separate literals, so a change to one has to be made in the other as well.
    t.codigo = QStringLiteral("EC");
    // The text comes from a function and not from a constant of this file. Kind "DE" holds its own
    // query instead, since it reads nota_saida and not nota_entrada.
    t.solicitadas = SolicitadasNotaEntrada();
    // An inner join drops a note whose supplier or customer entity, category, postal code or city
    // is not found; the ts and qv sums have no GROUP BY and so yield a row even without lines. The
    // customer is joined only when no supplier matched. tag_e02_03 and cnpjdest must test the same
    // conditions, or a 14-digit number would go out under the 11-digit tag. Without a parametros
    // row the weights are still shown, with 3 places. The totals fragment is spliced in mid-list,
    // so it must end with a comma, and it resolves its names against this FROM, ts included.
    t.cabecalho = QString::fromUtf8(kCabecalho);
    // Two milk groups and two tax lines give items 1 to 4; a note without tax lines gives none.
    // Milk whose imprime_nota is not 1 is joined away before row_number runs, so numbers have no
    // gaps. The value uses litres rounded to a whole number while qcom keeps up to 4 decimals:
    // 100.6 litres at 2.35 give 101 * 2.35 = 237.35. The CFOP drops the decimals of the nature, so
    // 1101.02 becomes "1101". The blank tax columns and the fixed arguments of tags_item_texto are
    // the same for every row.
    t.itens = QString::fromUtf8(kItens);
    // This has to agree with the key the queries return: sequencial_nota is
    // sequencial_nota_entrada here, but sequencial_nota_saida in kind "DE".
    t.log = LogTexto::Entrada;
    return t;
}

} // namespace tulva::fiscal_docs::emitter_text
