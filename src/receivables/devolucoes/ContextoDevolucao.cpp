// The goods return in progress: its removal of a returned item and the two titles queries.
#include "receivables/devolucoes/ContextoDevolucao.h"

namespace tulva::receivables::devolucoes {

void ContextoDevolucao::RemoveItemAtual()
{
    if (itemAtual < 0 || itemAtual >= static_cast<int>(itens.size())) return;
    itens.erase(itens.begin() + itemAtual);
    if (itens.empty())
        itemAtual = -1;
    else if (itemAtual >= static_cast<int>(itens.size()))
        itemAtual = static_cast<int>(itens.size()) - 1;
}

QString SqlTitulosAbertosPedido()
{
    return QStringLiteral(R"(
SELECT t.sequencial_titulo_receber AS "Chave", t.numero_titulo AS "Numero", t.codigo_empresa AS "Codigo Empresa",
       e.codigo_especie AS "Especie", c.razao_social AS "Favorecido", t.data_vencimento AS "Vencimento",
       t.valor AS "Valor", t.numero_titulo_banco, t.abatimento,
       tulva_fin_pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) AS valor_aberto
  FROM tulva_fin.titulo_receber t
  LEFT JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
 WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                         FROM tulva_fin.relacionamento_titulo_receber r
                                        WHERE r.sequencial_pedido = :SEQUENCIAL_PEDIDO)
   AND (CAST(:codigo_empresa_local AS numeric) IS NULL OR t.codigo_empresa_local = :codigo_empresa_local)
   AND tulva_fin_pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) > 0
 ORDER BY t.data_vencimento, t.sequencial_titulo_receber)");
}

QString SqlTitulosAbertosRecebimento()
{
    // The updated value is the one definition of the titles' rules; the fine is its part for the
    // due date passed, and the daily interest what remains of it.
    return QStringLiteral(R"(
SELECT * FROM (
  SELECT y.*, y.valor_atualizado - y.valor_aberto - y.valor_multa AS valor_mora
    FROM (SELECT t.*, x.valor_aberto, x.valor_atualizado,
                 CASE WHEN x.valor_atualizado > x.valor_aberto
                      THEN round(coalesce(t.valor, 0) * coalesce(t.multa, 0) / 100, 2) ELSE 0 END AS valor_multa
            FROM tulva_fin.titulo_receber t
           CROSS JOIN LATERAL (
                 SELECT tulva_fin_pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, :DATA_BASE) AS valor_aberto,
                        tulva_fin_pkg_titulo_receber.valor_atualizado(t.sequencial_titulo_receber, :DATA_BASE) AS valor_atualizado) x
           WHERE t.codigo_empresa = :EMPRESA
             AND (CAST(:LOCAL AS numeric) IS NULL OR t.codigo_empresa_local = :LOCAL)) y) z
 WHERE z.valor_aberto > 0)");
}

} // namespace tulva::receivables::devolucoes
