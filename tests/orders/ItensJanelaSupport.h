#pragma once

// The item window's tests: the fixture over the order detail's items whose products are each
// their own material (the window's helpers are PedidosSupport.h's).
#include "PedidosSupport.h"

#include "orders/TF_DigitacaoPedidoDetalheProduto.h"
#include "platform/DBControls.h"

namespace tulva::test {

using orders::TF_DigitacaoPedidoDetalheProduto;

class ItensJanela : public Pedidos {
protected:
    void SetUp() override
    {
        Pedidos::SetUp();
        // Each product its own material (the seed's line 86 is released to agent 861).
        executa("UPDATE tulva_ven.produto SET codigo_material = sequencial_produto WHERE sequencial_produto IN (8601, 8602, 8603)");
    }
    int itensGravados() { return valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601").toInt(); }
    platform::Result item(const char* condicao)
    {
        return banco().exec(QString("SELECT sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, modo_embarque"
                                    " FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601 AND %1").arg(condicao));
    }
};

} // namespace tulva::test
