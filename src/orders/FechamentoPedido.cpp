// Closing and reopening an order in the database, each one unit over the locked order row.
#include "orders/FechamentoPedido.h"

#include "platform/Database.h"

using namespace Qt::StringLiterals;

namespace tulva::orders {

namespace {

// The order's FECHADO under the row's lock until the unit ends; Null for an unknown order.
QVariant TravaPedido(platform::Connection& banco, const QVariant& pedido)
{
    // coalesce turns a Null FECHADO into 0, so a Null result can only mean that the order has no
    // row.
    return banco.scalar(u"SELECT coalesce(fechado, 0) FROM tulva_ven.pedido WHERE sequencial_pedido = :p FOR UPDATE"_s, {{u"p"_s, pedido}});
}

// Null and blanks alike come back as an empty string, which FechaPedidoNoBanco takes as valid.
QString Validacao(platform::Connection& banco, const QVariant& pedido)
{
    const QVariant erro = banco.scalar(u"SELECT tulva_ven_pkg_pedido.validar_pedido(:p)"_s, {{u"p"_s, pedido}});
    return erro.isNull() ? QString() : erro.toString().trimmed();
}

} // namespace

FechamentoPedido FechaPedidoNoBanco(platform::Connection& banco, const QVariant& pedido)
{
    platform::Transaction unidade(banco);
    const QVariant fechado = TravaPedido(banco, pedido);
    // A second session closing the same order waits at the lock, then finds 1 here and leaves
    // without validating or distributing again.
    if (fechado.isNull() || fechado.toInt() != 0) return {};
    const QString erro = Validacao(banco, pedido);
    if (!erro.isEmpty()) {
        // Anything validar_pedido wrote in this unit goes as well; just the text is kept.
        unidade.rollback();
        return {false, erro};
    }
    banco.execute(u"UPDATE tulva_ven.pedido SET fechado = 1, revalidar_pedido = 0 WHERE sequencial_pedido = :p"_s, {{u"p"_s, pedido}});
    // Runs with fechado already 1 in the same unit; if it raises, the commit is not reached and
    // the order stays open.
    banco.execute(u"CALL tulva_ven_pkg_pedido.gera_pedido_distribuicao_rede(:p)"_s, {{u"p"_s, pedido}});
    unidade.commit();
    return {true, {}};
}

QString ValidaPedidoNoBanco(platform::Connection& banco, const QVariant& pedido)
{
    platform::Transaction unidade(banco);
    const QString erro = Validacao(banco, pedido);
    // Rolled back even when the order is valid: the call is a trial that keeps nothing but the
    // text.
    unidade.rollback();
    return erro;
}

// The query gives a row only for an order with no origin of its own and distribuicao_rede 1; for
// others there is no row, and the missing value reads as false.
bool possuiPedidosDistribuidos(platform::Connection& banco, const QVariant& pedido)
{
    return banco.scalar(uR"(
        SELECT EXISTS (SELECT 1 FROM tulva_ven.pedido f
                        WHERE f.sequencial_pedido_origem = p.sequencial_pedido)
          FROM tulva_ven.pedido p
         WHERE p.sequencial_pedido = :p AND p.sequencial_pedido_origem IS NULL AND p.distribuicao_rede = 1)"_s,
                        {{u"p"_s, pedido}})
        .toBool();
}

bool ReabrePedidoNoBanco(platform::Connection& banco, const QVariant& pedido)
{
    platform::Transaction unidade(banco);
    const QVariant fechado = TravaPedido(banco, pedido);
    if (fechado.isNull() || fechado.toInt() != 1) return false;
    if (possuiPedidosDistribuidos(banco, pedido)) {
        // The order leaves any cancelled state and opens in one statement, before the procedure
        // undoes its distribution.
        banco.execute(uR"(
            UPDATE tulva_ven.pedido
               SET situacao = 'A', data_cancelamento = NULL, sequencial_motivo_cancelamento = NULL, fechado = 0
             WHERE sequencial_pedido = :p)"_s,
                      {{u"p"_s, pedido}});
        banco.execute(u"CALL tulva_ven_pkg_pedido.desfaz_pedido_distrib_rede(:p)"_s, {{u"p"_s, pedido}});
    } else {
        banco.execute(u"UPDATE tulva_ven.pedido SET fechado = 0, revalidar_pedido = 1 WHERE sequencial_pedido = :p"_s, {{u"p"_s, pedido}});
    }
    unidade.commit();
    return true;
}

} // namespace tulva::orders
