// What the manual-note item window reads of the note's parties, company and ICMS group for its computations.
#include "manual_notes/LeiturasItemNotaAvulsa.h"

#include "platform/Connection.h"

namespace tulva::manual_notes {

using namespace Qt::StringLiterals;

// Each reader here runs a single parameterised SELECT and copies its first row by column position
// into a plain struct, so a column moved in the SQL has to move in the reads below it too. Nothing
// is written to the database and the functions do not call one another. Three of them return a
// fresh struct, left at its own defaults when no row comes back. CarregaDeducoesPisCofins instead
// overwrites nine flags inside the caller's item state.
EntidadeIcms LeEntidadeIcms(platform::Connection& banco, const QVariant& cliente, const QVariant& fornecedor)
{
    // The customer row carries ordem 1 and the supplier row 2, so with customer 15 and supplier 8
    // both given, the sort and LIMIT 1 keep the customer. A Null or 0 code yields no candidate.
    // The CASE tests the non-contributor flag and state 'EX' first, so a foreign firm with a
    // registration still gets 9, not 1.
    auto r = banco.exec(uR"(
SELECT CASE WHEN COALESCE(e.nao_contribuinte_icms, 0) = 1 OR p.uf = 'EX' THEN 9
            WHEN e.tipo_entidade IN ('J', 'F') THEN CASE WHEN NULLIF(trim(e.rg_inscricao), 'ISENTO') IS NULL THEN 2 ELSE 1 END
            ELSE 9 END AS indicador,
       COALESCE(e.nao_contribuinte_icms, 0) AS nao_contribuinte_icms, p.consumidor_final
  FROM (SELECT c.id_entidade, c.uf, COALESCE(c.consumidor_final, 0) AS consumidor_final, 1 AS ordem
          FROM tulva_fin.cliente c WHERE COALESCE(:cliente, 0) > 0 AND c.codigo_cliente = :cliente
        UNION ALL
        SELECT f.id_entidade, f.uf, 0, 2
          FROM tulva_mat.fornecedor f WHERE COALESCE(:fornecedor, 0) > 0 AND f.codigo_fornecedor = :fornecedor) p
  JOIN tulva_ven.entidade e ON e.id_entidade = p.id_entidade
 ORDER BY p.ordem
 LIMIT 1)"_s,
                        {{u"cliente"_s, cliente}, {u"fornecedor"_s, fornecedor}});
    EntidadeIcms e;
    // Also reached when the code matches no party or the party has no entity row. The answer is
    // then whatever EntidadeIcms defaults to, so changing those defaults changes this case.
    if (r.rowCount() == 0) return e;
    e.indicador = r.value(0, 0).toInt();
    e.naoContribuinteIcms = r.value(0, 1).toInt();
    e.consumidorFinal = r.value(0, 2).toInt();
    return e;
}

void CarregaDeducoesPisCofins(platform::Connection& banco, double empresa, const QVariant& cliente, const QString& codigoProduto,
                              const QVariant& categoria, EstadoItemNotaAvulsa& e)
{
    // All nine flags are cleared before the query, so values of a previous item do not linger if
    // the read does not complete.
    e.v_grupo_icms_possui_excecao_base_pis_cofins = e.v_grupo_icms_deduz_icms_base_pis = e.v_grupo_icms_deduz_icms_base_cofins =
        e.v_grupo_icms_deduz_fecp_base_pis = e.v_grupo_icms_deduz_fecp_base_cofins = 0;
    e.v_empresa_deduz_icms_pis = e.v_empresa_deduz_icms_cofins = e.v_empresa_deduz_fecp_base_pis = e.v_empresa_deduz_fecp_base_cofins = 0;
    // The one-row subquery with LEFT JOINs gives exactly one row, which is why no row count is
    // tested below. A missing company zeroes only its four flags, and a missing customer, state or
    // group item only the other five.
    auto r = banco.exec(uR"(
SELECT COALESCE(em.deduz_icms_pis, 0), COALESCE(em.deduz_icms_cofins, 0), COALESCE(em.deduz_fecp_base_pis, 0),
       COALESCE(em.deduz_fecp_base_cofins, 0), COALESCE(g.possui_excecao_base_pis_cofins, 0), COALESCE(g.deduz_icms_base_pis, 0),
       COALESCE(g.deduz_icms_base_cofins, 0), COALESCE(g.deduz_fecp_base_pis, 0), COALESCE(g.deduz_fecp_base_cofins, 0)
  FROM (SELECT 1) um
  LEFT JOIN tulva_fis.empresa em ON em.codigo_empresa = :empresa
  LEFT JOIN LATERAL (
        SELECT i.* FROM tulva_ven.produto p
          JOIN tulva_ven.produto irmao ON irmao.codigo_material = p.codigo_material
          JOIN tulva_ven.item_grupo_icms i ON i.sequencial_grupo_icms = irmao.sequencial_grupo_icms
                                          AND i.sequencial_categoria_pedido = :categoria
          JOIN tulva_fin.cliente c ON c.codigo_cliente = :cliente
          JOIN tulva_mat.estado uf ON uf.uf = c.uf AND uf.codigo_regiao_uf = i.codigo_regiao_uf
         WHERE p.codigo_produto::text = :produto
         ORDER BY i.sequencial_item_grupo_icms
         LIMIT 1) g ON true)"_s,
                        {{u"empresa"_s, empresa}, {u"categoria"_s, categoria}, {u"cliente"_s, cliente}, {u"produto"_s, codigoProduto.trimmed()}});
    int k = 0;
    // The addresses follow the SELECT order, company first: k = 0 is deduz_icms_pis of the company
    // and k = 4 is possui_excecao_base_pis_cofins of the group item.
    for (int* f : {&e.v_empresa_deduz_icms_pis, &e.v_empresa_deduz_icms_cofins, &e.v_empresa_deduz_fecp_base_pis,
                   &e.v_empresa_deduz_fecp_base_cofins, &e.v_grupo_icms_possui_excecao_base_pis_cofins, &e.v_grupo_icms_deduz_icms_base_pis,
                   &e.v_grupo_icms_deduz_icms_base_cofins, &e.v_grupo_icms_deduz_fecp_base_pis, &e.v_grupo_icms_deduz_fecp_base_cofins})
        *f = r.value(0, k++).toInt();
}

NotaDesoneracao LeNotaDesoneracao(platform::Connection& banco, double nota)
{
    // The inner join makes a note without a category row count as not found. Either point-of-sale
    // key being non-Null is enough for the second column.
    auto r = banco.exec(uR"(
SELECT COALESCE(c.nota_complemento, 0) = 1, COALESCE(n.sequencial_pdv, n.sequencial_ponto_venda) IS NOT NULL, n.id_cupom IS NOT NULL
  FROM tulva_mat.nota_saida n
  JOIN tulva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = n.sequencial_categoria_pedido
 WHERE n.sequencial_nota_saida = :nota)"_s,
                        {{u"nota"_s, nota}});
    NotaDesoneracao d;
    if (r.rowCount() == 0) return d;
    // Tells a note whose three answers are all false from one that does not exist.
    d.encontrada = true;
    d.complementar = r.value(0, 0).toBool();
    d.pontoVenda = r.value(0, 1).toBool();
    d.cupom = r.value(0, 2).toBool();
    return d;
}

ClienteDesoneracao LeClienteDesoneracao(platform::Connection& banco, const QVariant& cliente)
{
    auto r = banco.exec(u"SELECT suframa, data_validade_suframa::date, COALESCE(orgao_publico, 0) FROM tulva_fin.cliente WHERE codigo_cliente = :cliente"_s,
                        {{u"cliente"_s, cliente}});
    ClienteDesoneracao c;
    if (r.rowCount() == 0) return c;
    c.suframa = r.value(0, 0).toString();
    // A Null date becomes an invalid QDate; the cast in the SQL has already dropped any time of
    // day.
    c.validadeSuframa = r.value(0, 1).toDate();
    c.orgaoPublico = r.value(0, 2).toInt();
    return c;
}

} // namespace tulva::manual_notes
