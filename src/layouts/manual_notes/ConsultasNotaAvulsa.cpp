// The queries the manual-note layouts share.
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"

namespace tulva::layouts::manual_notes {

namespace {

// The pieces of the header query; the variants choose among these texts of the code's own, never
// a value.
const char* const kCabecalho = R"(
    SELECT n.sequencial_nota_saida, n.nota_saida, n.sequencial_pedido, n.codigo_fornecedor, n.especie, n.serie,
           n.data_saida, n.data_emissao, n.total_produtos, n.valor_total, n.observacoes, n.desconto, n.frete,
           n.despesas_acessorias, n.observacoes_livros_fiscais, n.observacoes_corpo, n.observacoes_adicionais,
           n.quantidade_volumes, n.especie_volumes, n.marca, n.situacao, n.prorrogacao_vencimento, n.desconto_valor,
           n.sequencial_romaneio,
           CASE n.tipo_frete WHEN 'C' THEN '1' ELSE '2' END AS tipo_frete,
           n.sequencial_lancamento, n.peso_bruto, n.peso_liquido, n.codigo_empresa, n.aliquota_frete,
           n.id_propriedade_rural,
           %1,
           %2 AS nome_cliente,
           cl.codigo_cliente, cl.sequencial_regiao_venda, cl.razao_social AS razao_social_cliente, cl.nome_fantazia,
           %4 AS endereco_cliente,
           %5 AS bairro_cliente,
           CASE WHEN cfg.calculo_faturamento = 'METODO_C'
                THEN CASE WHEN ent.uf = 'EX' THEN NULL ELSE translate(ent.cpf_cnpj, '.-/', '') END
                ELSE CASE WHEN cl.uf = 'EX' THEN NULL ELSE cl.cgc END END AS cgc_cliente,
           CASE WHEN n.id_propriedade_rural IS NOT NULL THEN pr.inscricao_produtor
                WHEN ent.uf = 'EX' THEN NULL ELSE ent.rg_inscricao END AS inscricao_estadual_cliente,
           cl.email AS e_mail, cl.cep_cobranca, cl.cidade_cobranca, cl.bairro_cobranca, cl.uf_cobranca,
           cl.fone_cobranca, concat(cl.endereco_cobranca, ' ', cl.numero_cobranca) AS endereco_cobranca,
           cl.tipo_pessoa, cl.cgc_matriz, cl.codigo_conta_contabil, cl.suframa, cl.limite_credito,
           CASE WHEN ent.uf = 'EX' THEN NULL ELSE ent.fone END AS fone_cliente,
           CASE WHEN n.id_propriedade_rural IS NULL THEN ent.cidade ELSE c.descricao END AS cidade_cliente,
           CASE WHEN n.id_propriedade_rural IS NOT NULL THEN pr.cep
                WHEN ent.uf = 'EX' THEN NULL ELSE ent.cep END AS cep_cliente,
           CASE WHEN n.id_propriedade_rural IS NOT NULL THEN c.uf
                WHEN ent.uf = 'EX' THEN NULL ELSE ent.uf END AS uf_cliente,
           n.sequencial_transportadora,
           CASE WHEN n.sequencial_transportadora IS NULL THEN 'O PROPRIO' ELSE t.razao_social END AS razao_social_transportadora,
           CASE WHEN t.sequencial_transportadora IS NOT NULL THEN concat(t.endereco, ' ', t.numero) END AS endereco_transportadora,
           t.cidade AS cidade_transportadora, t.uf AS uf_transportadora, t.cgc AS cgc_transportadora,
           t.inscricao_estadual AS inscricao_estadual_transp, etr.tipo_entidade AS tipo_pessoa_transp,
           n.placa_veiculo, n.observacoes_corpo AS observacao_nota, cp.descricao AS descricao_categoria,
           cp.venda_orgao_publico,
           tulva_ven.codigo_natureza(n.sequencial_nota_saida) AS codigo_natureza_operacao,
           tulva_ven.descricao_natureza(n.sequencial_nota_saida) AS descricao_natureza_operacao,
           tulva_fis.aliquota_icms(n.sequencial_nota_saida) AS aliquota_icms,
           tulva_fis.base_icms(n.sequencial_nota_saida) AS base_icms,
           tulva_fis.valor_icms(n.sequencial_nota_saida) AS imposto_icms,
           tulva_fis.base_icms_substituicao(n.sequencial_nota_saida) AS base_icms_substituicao,
           tulva_fis.valor_icms_substituicao(n.sequencial_nota_saida) AS valor_icms_substituicao,
           tulva_fis.valor_icms_substituicao(n.sequencial_nota_saida) AS imposto_icms_substituicao,
           CASE WHEN coalesce(tulva_fis.valor_ipi(n.sequencial_nota_saida), 0) = 0 THEN n.valor_ipi
                ELSE tulva_fis.valor_ipi(n.sequencial_nota_saida) END AS valor_total_ipi
      FROM tulva_mat.nota_saida n
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
      JOIN tulva_ven.entidade ent ON ent.id_entidade = cl.id_entidade
      JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido
      LEFT JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora
      LEFT JOIN tulva_ven.entidade etr ON etr.id_entidade = t.id_entidade
      LEFT JOIN tulva_pec.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural
      LEFT JOIN tulva_fin.cep cep ON cep.cep = pr.cep
      LEFT JOIN tulva_fin.cidade c ON c.id_cidade = cep.codigo_cidade
      %3
      LEFT JOIN (SELECT g.calculo_faturamento FROM tulva.config_tulva g LIMIT 1) cfg ON true
     WHERE n.sequencial_nota_saida IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 0)
       AND n.origem = 'M')";

} // namespace

// Each inner join can drop a note: without its customer, entity or order category, or without its
// company row when v.empresa is set, it returns no row and the frame reports it as left out. The
// transporter, property and settings joins are outer, so their absence only leaves Nulls. Column
// fallbacks matter too: tipo_frete is '1' for 'C' and '2' for anything else, Null included, and
// valor_total_ipi takes the note's own valor_ipi when the function gives 0 or Null. The text ends
// inside its WHERE with no ORDER BY, so a caller can append a condition or an order.
QString TextoCabecalho(VarianteCabecalho v)
{
    // The five texts go into one arg call, which fills the markers in a single pass and by
    // position: %1 company columns, %2 name, %3 company join, %4 address, %5 district. The first
    // and third must follow the same flag, because the columns read alias e, which only that join
    // defines; without it typed Nulls keep the column names in the result. For a note with a rural
    // property, descricaoDaPropriedade prints the property's description, or the entity's address
    // when that is empty; without the flag the property's street is printed and the district is
    // Null.
    return QString::fromUtf8(kCabecalho)
        .arg(v.empresa ? QStringLiteral("e.razao_social AS razao_social_empresa, e.sif")
                       : QStringLiteral("CAST(NULL AS varchar) AS razao_social_empresa, CAST(NULL AS varchar) AS sif"),
             v.nomeComCodigo ? QStringLiteral("concat(ent.codigo_entidade, ' - ', ent.nome)") : QStringLiteral("ent.nome"),
             v.empresa ? QStringLiteral("JOIN tulva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa") : QString(),
             v.descricaoDaPropriedade
                 ? QStringLiteral("CASE WHEN nullif(pr.descricao, '') IS NOT NULL THEN pr.descricao"
                                  " ELSE concat(ent.endereco, ' ', ent.numero) END")
                 : QStringLiteral("CASE WHEN n.id_propriedade_rural IS NULL THEN concat(ent.endereco, ' ', ent.numero)"
                                  " ELSE concat(pr.endereco, ' ', pr.numero) END"),
             v.descricaoDaPropriedade ? QStringLiteral("coalesce(pr.bairro, ent.bairro)")
                                      : QStringLiteral("CASE WHEN n.id_propriedade_rural IS NULL THEN ent.bairro END"));
}

// The arguments must be string literals, since the text is built by literal concatenation.
// CLASSIFICACAO brings its own leading comma and JUNCAO its own line break, so empty ones leave
// valid SQL. Unit '0' blanks quantity and unit price but keeps the total: 3 at 10.00 with a total
// of 30.00 comes out as 0, 0 and 30.00. That test reads the item's own unit even where UNIDADE
// shows another. Items keep the order of their sequential key.
#define TULVA_ITENS(UNIDADE, CLASSIFICACAO, JUNCAO) \
    "SELECT ns.codigo_produto, ns.descricao,\n" \
    "       CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.quantidade END AS quantidade, ns.peso,\n" \
    "       CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.valor_unitario END AS valor_unitario,\n" \
    "       ns.valor_total, ns.aliquota_inss AS inss, ns.aliquota_irrf AS irrf, ns.aliquota_ipi_nfe AS ipi,\n" \
    "       ns.aliquota_icms_nfe AS icms, ns.valor_ipi_nfe AS ipi_valor,\n" \
    "       ns.situacao_icms AS codigo_situacao_tributaria, " UNIDADE " AS codigo_unidade_medida" CLASSIFICACAO "\n" \
    "  FROM tulva_mat.item_nota_servico ns" JUNCAO "\n" \
    " WHERE ns.sequencial_nota_saida = :SEQ_NOTA\n" \
    " ORDER BY ns.sequencial_item_nota_servico"

// Reads the item table alone, so codigo_classificacao and classificacao_fiscal are not in the
// result; a body that prints them needs one of the two queries below.
const char* const Q_Itens_Basico = TULVA_ITENS("ns.codigo_unidade_medida", "", "");
// The unit shown is the product's weight unit, or the item's when the product has none or is not
// found. Both joins are outer, so an item without a product still prints, with a Null
// classification. Product codes are compared as text, so a leading zero or blank in the item's
// code is enough to miss the product.
const char* const Q_Itens_Estendido = TULVA_ITENS(
    "coalesce(p.codigo_unidade_peso, ns.codigo_unidade_medida)",
    ",\n       cf.codigo_classificacao, cf.codigo_ncm AS classificacao_fiscal",
    "\n  LEFT JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto"
    "\n  LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal");

// Returns the same columns as Q_Itens_Estendido, so a body can use either; the difference is that
// the unit stays the one recorded on the item.
const char* const Q_Itens_Classificados = TULVA_ITENS(
    "ns.codigo_unidade_medida",
    ",\n       cf.codigo_classificacao, cf.codigo_ncm AS classificacao_fiscal",
    "\n  LEFT JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto"
    "\n  LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal");

#undef TULVA_ITENS

// The settings row is joined ON true and limited to one, so it cannot multiply the instalments;
// with no row, or a value other than 'O', the current due date is used. The order follows the
// current due date even when the original one is shown. The join to especie_titulo supplies no
// column but still drops a title without a matching row there.
const char* const Q_Parcelas = R"(
    SELECT CASE WHEN cfg.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END
               AS data_vencimento,
           t.valor, t.numero_titulo
      FROM tulva_fin.relacionamento_titulo_receber r
      JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
      JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
      LEFT JOIN (SELECT g.impressao_vencimento_fat FROM tulva.config_tulva g LIMIT 1) cfg ON true
     WHERE r.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
     ORDER BY t.data_vencimento, t.numero_titulo)";

// The ICMS groups' observations are one text; a form that narrows them adds its condition
// before the list closes.
const char* const kObservacoesGrupoIcms = R"(
    SELECT v.observacao FROM (
        SELECT DISTINCT ig.observacao
          FROM tulva_mat.item_nota_servico ns
          JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = ns.sequencial_nota_saida
          JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
          JOIN tulva_mat.estado es ON es.uf = cl.uf
          JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto
          JOIN tulva_ven.item_grupo_icms ig ON ig.sequencial_grupo_icms = p.sequencial_grupo_icms
                                           AND ig.sequencial_categoria_pedido = n.sequencial_categoria_pedido
                                           AND ig.codigo_regiao_uf = es.codigo_regiao_uf
                                           AND ig.codigo_situacao_tributaria = ns.situacao_icms
         WHERE ns.sequencial_nota_saida = :sequencial_nota
           AND nullif(rtrim(ig.observacao), '') IS NOT NULL%1) v
     ORDER BY v.observacao)";

// The condition is pasted into the SQL as it stands, so it must be text of the code's own and not
// a user's value. It can use the aliases of the inner query (ns, n, cl, es, p, ig), because it
// lands before that query closes.
QString ObservacoesGrupoIcms(const QString& condicao)
{
    // The condition follows an AND, which binds tighter than OR: one such as "a OR b" has to bring
    // its own parentheses, or the rows matching b would escape the note filter. An empty condition
    // removes the marker and leaves the base text.
    return QString::fromUtf8(kObservacoesGrupoIcms)
        .arg(condicao.isEmpty() ? QString() : QStringLiteral("\n           AND ") + condicao);
}

// The observation is cut to 20 characters before DISTINCT compares the rows, so two rows alike in
// the other columns whose observations differ only from the 21st character on come out as one.
// Rows that differ in base, rate or tax stay apart; nothing is summed.
const char* const Q_Tributacao = R"(
    SELECT DISTINCT t.codigo_natureza_operacao, t.base_calculo, t.aliquota, t.imposto_debitado,
           substr(t.observacoes, 1, 20) AS observacao
      FROM tulva_fis.tributacao_saida t
     WHERE t.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
       AND t.codigo_tipo_imposto = 1
       AND t.codigo_tipo_tributacao = 1
     ORDER BY t.codigo_natureza_operacao, t.base_calculo)";

// The code is truncated before DISTINCT too: 5.1 and 5.2 both become 5 and merge into one row if
// the remaining columns are equal, but stay two rows if, say, their bases differ. ORDER BY 1 names
// the truncated column, because a DISTINCT query can sort only by expressions in its select list
// and the untruncated code is not there.
const char* const Q_TributacaoNaturezaInteira = R"(
    SELECT DISTINCT trunc(t.codigo_natureza_operacao) AS codigo_natureza_operacao, t.base_calculo, t.aliquota,
           t.imposto_debitado, substr(t.observacoes, 1, 20) AS observacao
      FROM tulva_fis.tributacao_saida t
     WHERE t.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
       AND t.codigo_tipo_imposto = 1
       AND t.codigo_tipo_tributacao = 1
     ORDER BY 1, t.base_calculo)";

// Gives each classification of the note once, however many items share it. Items with no product
// or no classification are kept by the outer joins and collapse into a single row of Nulls, which
// the body has to expect. It binds :SEQ_NOTA like the item queries, not :SEQUENCIAL_NOTA_SAIDA
// like the instalment and tax ones.
const char* const Q_Classificacoes = R"(
    SELECT DISTINCT cf.codigo_classificacao, cf.codigo_ncm AS classificacao_fiscal
      FROM tulva_mat.item_nota_servico ns
      LEFT JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal
     WHERE ns.sequencial_nota_saida = :SEQ_NOTA
     ORDER BY cf.codigo_classificacao, classificacao_fiscal)";

} // namespace tulva::layouts::manual_notes
