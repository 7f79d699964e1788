#pragma once

#include "receivables/devolucoes/RegrasPedidoDevolucao.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace tulva::platform { class Connection; }

namespace tulva::receivables::devolucoes {

// What the header checks read of the open order entry window.
struct EntradaPedido {
    QString filtro;                        // vFiltro_digitacao_pedido: "E" sales teams, "R" regions
    bool especiePagamentoCliente = false;  // species allowed per customer rather than per agent
    int visualizarPedidos = 1;             // VISUALIZAR_PEDIDOS of the user's permission
    bool tabelaPrecoHabilitada = false;    // B_TabelaPreco enabled
    bool inserindo = false;                // the header is a new order
};

// The checks before every save of the return order's header, in their order, on the header's
// values by column name (upper case, as the order dataset names them). They fill the derived
// columns (FORMA_PEDIDO, the region, the team, the table, the condition; the section cleared
// when it does not apply) and list the order under key 0 of the selection table. confirma asks
// the same-day question and answers Yes (true) or No. A refusal comes back to be shown (an
// empty text, the No to that question, aborts without a word); the
// derived columns already set stay set. Database errors are thrown.
std::optional<RecusaPedido> ValidaCabecalhoPedido(platform::Connection& banco, QVariantMap& cabecalho,
                                                  const EntradaPedido& entrada,
                                                  const std::function<bool(const QString&)>& confirma);

// Another order of the customer issued on the server's current day (calendar days: any hour
// counts), the order itself left out: the same-day question of the header and of the entry's
// customer exit.
bool PedidoDoClienteNoDia(platform::Connection& banco, const QVariant& cliente, const QVariant& pedido);
// The TIPO of the customer's latest blocking row (the greatest DATA), Null when none.
QVariant UltimoBloqueioCliente(platform::Connection& banco, const QVariant& cliente);

// The defaults of a new return order for the return's company: its key from the company's order
// sequence (TULVA_VEN.PARAMETROS.sq_pedido, else "Tulva_Ven.SQ_Pedido"), the typing user, today,
// the market, situation and counters; and, when the order numbering is controlled, its occurrence
// row, written at once (it stays even if the order is never saved).
QVariantMap NovoPedidoDevolucao(platform::Connection& banco, double codigoEmpresa);

} // namespace tulva::receivables::devolucoes
