#pragma once

#include "receivables/devolucoes/CabecalhoPedidoDevolucao.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tulva::platform {
class Database;
class Query;
class UpdateSql;
} // namespace tulva::platform

namespace tulva::receivables::devolucoes {

// The return order's dataset: Q_Pedido (one order of TULVA_VEN.PEDIDO by SEQUENCIAL_PEDIDO with
// its lookup columns and totals, cancelled orders left out, cached updates) and its update
// object UPD_Pedido. Owned by the wizard (or by whoever shows an order of a return); the order
// entry edits it as its MainTable.
//
// Inserting a row fills a new order's defaults (NovoPedidoDevolucao for the return's company:
// its key from the company's order sequence, kept in `pedido`, and the occurrence row when the
// numbering is controlled). Every post runs the header checks (ValidaCabecalhoPedido) with what
// `entrada` says of the open entry window: the derived columns are written into the row, even
// when a later check refuses; a refusal is shown (an empty text says nothing) and aborts the
// post, the row staying in edit; it is shown by frame::MostraRecusa over `janela`, the entry window,
// whose control it names takes the focus.
class PedidoDevolucao : public QObject {
    Q_OBJECT
public:
    PedidoDevolucao(platform::Database& banco, double codigoEmpresa, QObject* parent = nullptr);
    ~PedidoDevolucao() override;

    platform::Query* Q_Pedido = nullptr;
    platform::UpdateSql* UPD_Pedido = nullptr;
    double pedido = 0; // the key given to the last new order
    double codigoEmpresa = 0;

    std::function<EntradaPedido()> entrada;
    QPointer<QWidget> janela;

    // Close, bind SEQUENCIAL_PEDIDO, open.
    void Abre(double sequencialPedido);
};

} // namespace tulva::receivables::devolucoes
