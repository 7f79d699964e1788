#pragma once

// The tests' own bulletin context: the bulletin, its edited row's pending mark, the order set by
// the re-invoicing and the loading data, as the bulletin windows hold them.
#include "orders/ContextoBoletim.h"

namespace tulva::test {

class ContextoBoletimTeste : public orders::ContextoBoletim {
public:
    QVariant boletim = 8601;
    bool emEdicao = true;
    bool limpaPendente = true;
    orders::PendenciaBoletim pendencia;
    int pendenciasCopiadas = 0;
    orders::PedidoRefaturamento pedido;
    orders::CargaRomaneio carga;

    QVariant BoletimAtual() const override { return boletim; }
    QVariant BoletimEditado() const override { return boletim; }
    bool BoletimEmEdicao() const override { return emEdicao; }
    void AtualizaPendencia(const orders::PendenciaBoletim& p) override
    {
        pendencia = p;
        ++pendenciasCopiadas;
    }
    void DefinePedido(const orders::PedidoRefaturamento& p) override { pedido = p; }
    orders::PedidoRefaturamento Pedido() const override { return pedido; }
    orders::CargaRomaneio Carga() const override { return carga; }
    bool LimpaPendenteAoDesfazer() const override { return limpaPendente; }
};

} // namespace tulva::test
