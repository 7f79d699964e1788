#pragma once

#include <QString>

#include "platform/FormBuilder.h"

class QLabel;

namespace tulva::platform {
class DataSource;
class DBText;
}

namespace tulva::orders {

// The customer's live credit figures (Q_CreditoCliente): its situation, its limit with the order
// category's tolerance over it, its debt (open titles and cheques), its pending orders, what is
// left, the per-order limits of the customer and of its head office, the due dates of the order's
// instalments and the head office's CNPJ. Parameters codigo_cliente, sequencial_categoria_pedido,
// data_entrega, sequencial_condicao_pagamento, codigo_empresa; a Null category gives no tolerance,
// a Null delivery date no due dates. The order detail and the credit-limit request read it.
QString SqlCreditoCliente();

// The credit figures' box of the order detail and of the credit-limit request: a row per figure
// ("Limite Crédito", "Tolerância Categ.", "Débito", "Pedidos Pendentes", "Saldo", the per-order
// limit) under the columns "Cliente" and "Rede", each text read-only on the figures' data source
// in the figures' display format.
struct PainelCredito {
    QLabel* lblCliente = nullptr;
    QLabel* lblRede = nullptr;
    QLabel* lblLimitePedido = nullptr; // "Limite p/ Pedido" or "Limite p/ Dia"
    platform::DBText* dbLimiteCreditoC = nullptr;
    platform::DBText* dbTolLimiteCreditoC = nullptr;
    platform::DBText* dbDebitoC = nullptr;
    platform::DBText* dbPedPendenteC = nullptr;
    platform::DBText* dbSaldoC = nullptr;
    platform::DBText* dbLimitePedidoC = nullptr;
    platform::DBText* dbLimiteCreditoR = nullptr;
    platform::DBText* dbTolLimiteCreditoR = nullptr;
    platform::DBText* dbDebitoR = nullptr;
    platform::DBText* dbPedPendenteR = nullptr;
    platform::DBText* dbSaldoR = nullptr;
    platform::DBText* dbLimitePedidoR = nullptr;

    // The network column (with its header) shown or hidden.
    void mostraRede(bool mostra) const;
    // Every text shown again (after the figures' formats were given).
    void recarrega() const;
    // Both "Saldo" texts navy while something is left, red otherwise.
    void pintaSaldo(bool disponivel) const;
};

// Declares the box in a grid area (columns: caption, customer, network).
PainelCredito MontaPainelCredito(platform::Area& grade, platform::DataSource* figuras);

// A data-aware text of the figures (or of any source) declared in an area.
platform::DBText* TextoCredito(platform::Area& area, const QString& nome, platform::DataSource* fonte, const char* campo,
                               const QString& legenda = {}, platform::Place lugar = {});

// The figures' display format, given to every value column once the figures are open.
inline constexpr const char* kFormatoFigurasCredito = "#,###,###,##0.00";

} // namespace tulva::orders
