#pragma once

#include "frame/TrechoSQL.h"

#include <QString>

namespace tulva::orders {

// The orders a user may see, written once for the order list and its print: a statement holds
// the markers and ComVisibilidadePedidos puts the fragments in. The statement defines a CTE `p`
// with the database user as `p_usuario` before the marker of the user CTE, and the order table
// as PEDIDO where the joins and the condition stand.
//
// The user's row of TULVA_RH.FUNCIONARIO (the CTE `usu`).
constexpr frame::TrechoSQL kMarcaUsuarioPedidos = "/*USUARIO_PEDIDOS*/";
constexpr frame::TrechoSQL kUsuarioPedidos = R"(usu AS MATERIALIZED (
  SELECT f.id_entidade, coalesce(f.visualizar_pedidos, 0) AS visualizar_pedidos,
         coalesce(f.visualiza_pedidos_usuario, 0) AS visualiza_pedidos_usuario,
         coalesce(f.permite_liberar_preco_venda, 0) AS permite_liberar_preco
    FROM p JOIN tulva_rh.funcionario f ON upper(trim(f.username)) = p.p_usuario
   ORDER BY f.codigo_funcionario LIMIT 1))";
// The joins the condition reads: the user, the order's agent, the user's region and team rows.
constexpr frame::TrechoSQL kMarcaJuncoesVisibilidade = "/*JUNCOES_VISIBILIDADE*/";
constexpr frame::TrechoSQL kJuncoesVisibilidade = R"(LEFT JOIN usu ON true
    LEFT JOIN tulva_fin.representante rep ON rep.codigo_representante = PEDIDO.codigo_representante
    LEFT JOIN tulva_fin.regiao_usuario ru ON ru.sequencial_regiao_venda = PEDIDO.sequencial_regiao_venda
                                         AND upper(ru.usuario) = p.p_usuario
    LEFT JOIN tulva_ven.equipe_venda_usuario evu ON evu.id_equipe_venda = PEDIDO.id_equipe_venda
                                                AND upper(evu.username) = p.p_usuario)";
// An order without a sales team: every order (VISUALIZAR_PEDIDOS 1) or those of the user's
// regions, and only the user's own or its agent's when VISUALIZA_PEDIDOS_USUARIO is 1; an order of
// a team the user belongs to: all of the team's when the membership says so, else the user's own.
constexpr frame::TrechoSQL kMarcaVisibilidade = "/*VISIBILIDADE_PEDIDOS*/";
constexpr frame::TrechoSQL kVisibilidade = R"(AND (   (PEDIDO.id_equipe_venda IS NULL
              AND (usu.visualizar_pedidos = 1 OR (usu.visualizar_pedidos = 0 AND ru.sequencial_regiao_venda IS NOT NULL))
              AND (usu.visualiza_pedidos_usuario = 0
                   OR (usu.visualiza_pedidos_usuario = 1
                       AND (upper(PEDIDO.usuario_digitacao) = p.p_usuario OR rep.id_entidade = usu.id_entidade))))
          OR (PEDIDO.id_equipe_venda IS NOT NULL AND evu.id_equipe_venda IS NOT NULL
              AND (coalesce(evu.visualiza_pedido_equipe, 0) = 1 OR upper(PEDIDO.usuario_digitacao) = p.p_usuario))))";
// Whether the order's price table (alias t) negotiates the mix by weight: the order situation's
// "pedido mix" argument.
constexpr frame::TrechoSQL kMarcaPedidoMix = "/*PEDIDO_MIX*/";
constexpr frame::TrechoSQL kPedidoMix = R"(CASE WHEN t.variacao_unidade_vendida = 0 THEN 0
                    WHEN t.variacao_unidade_vendida = 1 AND t.tipo_qtde_negociada = 'P' THEN 1
                    WHEN t.variacao_unidade_vendida = 1 THEN 0 END)";

// The statement with the four fragments in place of their markers.
inline QString ComVisibilidadePedidos(QString sql)
{
    frame::SubstituiSQL(sql, kMarcaUsuarioPedidos, kUsuarioPedidos);
    frame::SubstituiSQL(sql, kMarcaJuncoesVisibilidade, kJuncoesVisibilidade);
    frame::SubstituiSQL(sql, kMarcaVisibilidade, kVisibilidade);
    frame::SubstituiSQL(sql, kMarcaPedidoMix, kPedidoMix);
    return sql;
}

} // namespace tulva::orders
