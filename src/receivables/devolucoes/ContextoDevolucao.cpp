// The goods return in progress: its removal of a returned item and the titles queries.
#include "receivables/devolucoes/ContextoDevolucao.h"

namespace tulva::receivables::devolucoes {

// Works on the list and the index together, so that itemAtual stays either -1 or a valid position
// of itens.
void ContextoDevolucao::RemoveItemAtual()
{
    // Covers both the -1 of no current item and an index left past the end of a shortened list;
    // erase at such a position would be undefined behaviour. The size is cast to int so that the
    // comparison stays signed.
    if (itemAtual < 0 || itemAtual >= static_cast<int>(itens.size())) return;
    itens.erase(itens.begin() + itemAtual);
    // After the erase the same index already names the following item, so only two cases need
    // moving. With three items and itemAtual 2, two are left and the index drops to 1; with
    // itemAtual 0 it stays 0.
    if (itens.empty())
        itemAtual = -1;
    else if (itemAtual >= static_cast<int>(itens.size()))
        itemAtual = static_cast<int>(itens.size()) - 1;
}

// Reaches the titles through the relationship rows of the order. The IN keeps a title linked twice
// to the order from being listed, and later counted, twice.
QString SqlTitulosAbertosPedido()
{
    // The CAST gives the parameter a type even when it is bound Null, the case that switches the
    // local company condition off. A title whose open value is 0 or Null drops out.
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

// Splices filtro in as the whole inner WHERE, so it must be a complete, non-empty condition; a
// filter with an OR is still contained by the subquery z. The closing WHERE 1 = 1 lets the caller
// append any number of conditions that each begin with AND. DATA_BASE has to be bound besides the
// filter's own parameters.
QString SqlTitulosAbertos(const QString& filtro)
{
    // Fine, interest and updated value at the base date from the row's columns, and from the
    // view's receipts of today when the base date is today, so each title's receipts are read
    // once.
    return QStringLiteral(R"(
SELECT * FROM (
  SELECT v.sequencial_titulo_receber, v.codigo_empresa, v.codigo_empresa_local, v.codigo_especie, v.numero_titulo,
         v.data_vencimento, v.descricao, v.codigo_cliente, v.codigo_representante, v.valor, v.valor_aberto, v.dias_atraso,
         v.data_desconto, v.desconto, v.abatimento, x.valor_multa, x.valor_mora, x.valor_atualizado
    FROM tulva_fin.v_titulo_receber_aberto v
   CROSS JOIN LATERAL tulva_fin_pkg_titulo_receber.valores_titulo(
           v.sequencial_titulo_receber, v.valor, v.abatimento, v.data_baixa, v.multa, v.mora_diaria, v.data_vencimento,
           v.data_vencimento_original, v.id_especie_cobranca, CAST(:DATA_BASE AS date), v.recebido) x
   WHERE )") + filtro + QStringLiteral(R"() z
 WHERE 1 = 1)");
}

// The caller binds three names: EMPRESA and LOCAL from this filter, and DATA_BASE from the shared
// text.
QString SqlTitulosAbertosRecebimento()
{
    return SqlTitulosAbertos(QStringLiteral(R"(v.codigo_empresa = :EMPRESA
     AND (CAST(:LOCAL AS numeric) IS NULL OR v.codigo_empresa_local = :LOCAL))"));
}

} // namespace tulva::receivables::devolucoes
