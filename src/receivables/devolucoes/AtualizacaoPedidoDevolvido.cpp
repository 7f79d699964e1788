// The order update of a goods return, all or nothing, and the grouped order of a returned order.
#include "receivables/devolucoes/AtualizacaoPedidoDevolvido.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "receivables/devolucoes/RegrasAssistenteDevolucao.h"

namespace tulva::receivables::devolucoes {

// Writes the order update of a goods return and finds the grouped order whose note replaces the
// returned order's own. AtualizaPedidoDevolvido asks PedidoAgrupadoDe for that note only when the
// context is marked as grouped, then inserts the return row and runs the item update with the
// identifier the insert gave. The context takes that identifier only at the end, so a failed call
// leaves it unchanged.
std::optional<PedidoAgrupado> PedidoAgrupadoDe(platform::Connection& banco, double pedido)
{
    // The joins drop a grouped order without an outgoing note. The lowest order wins, then its
    // lowest note: order 70 with notes 12 and 15 beats order 82 with note 9, giving 70 and 12.
    const auto r = banco.exec(R"(/* Q_PedidoAgrupado */
        SELECT d.sequencial_pedido, n.sequencial_nota_saida
          FROM tulva_ven.item_distribuicao_pedido i
          JOIN tulva_ven.distribuicao_pedido d ON d.id_distribuicao_pedido = i.id_distribuicao_pedido
          JOIN tulva_mat.nota_saida n ON n.sequencial_pedido = d.sequencial_pedido
         WHERE i.sequencial_pedido = :pedido
           AND EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber r
                        WHERE r.sequencial_pedido = d.sequencial_pedido)
         ORDER BY d.sequencial_pedido, n.sequencial_nota_saida
         LIMIT 1)", {{"pedido", pedido}});
    if (r.rowCount() == 0) return std::nullopt;
    return PedidoAgrupado{r.value(0, 0).toDouble(), r.value(0, 1).toDouble()};
}

double AtualizaPedidoDevolvido(platform::Connection& banco, ContextoDevolucao& c, double motivo, double pedidoAbatimento)
{
    const QString letra = LetraTipoDevolucao(c);
    const QVariant abatimento = pedidoAbatimento != 0 ? QVariant(pedidoAbatimento) : QVariant();
    // The context's own note stays when the order is marked as grouped but no grouped order is
    // found.
    double nota = c.sequencialNotaSaida;
    if (c.pedidoAgrupado == 1)
        if (const auto agrupado = PedidoAgrupadoDe(banco, c.sequencialPedido)) nota = agrupado->sequencialNotaSaida;

    platform::Transaction passo(banco);
    const double id = banco.scalar(R"(SELECT tulva_ven_pkg_devolucao_pedido.inclui_devolucao(
                                          :pedido, :nota, :motivo, CAST(:tipo AS varchar), CAST(:abatimento AS numeric)))",
                                   {{"pedido", c.sequencialPedido}, {"nota", nota}, {"motivo", motivo}, {"tipo", letra},
                                    {"abatimento", abatimento}}).toDouble();
    auto item = banco.prepare(R"(CALL tulva_ven_pkg_devolucao_pedido.atualiza_pedido(
                                     :id, :pedido, :motivo, :produto, CAST(:tipo AS varchar), :desconto, :quantidade,
                                     CAST(:abatimento AS numeric)))");
    // With no items the return row is still committed, alone.
    for (const ItemDevolvido& i : c.itens)
        item->exec({{"id", id}, {"pedido", c.sequencialPedido}, {"motivo", motivo}, {"produto", i.SEQUENCIAL_PRODUTO},
                    {"tipo", letra}, {"desconto", i.DESCONTO}, {"quantidade", i.QUANTIDADE}, {"abatimento", abatimento}});
    passo.commit();
    c.idDevolucaoPedido = id;
    return id;
}

} // namespace tulva::receivables::devolucoes
