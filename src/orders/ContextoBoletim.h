#pragma once

#include "platform/Connection.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

namespace tulva::orders {

// What the bulletin windows give the order detail while it re-invoices the goods of a return
// occurrence bulletin, and the routines the re-invoicing runs over it. The bulletin list and
// detail implement it; tests/orders/RefaturamentoSupport.h holds the tests' own.

// The order row being re-invoiced, as the routines read it.
struct PedidoRefaturamento {
    QVariant sequencialPedido;
    QVariant codigoEmpresa;
    QDate dataEmissao;
    QVariant sequencialRegiaoVenda;
};

// The loading data of a new romaneio (Null kept where the bulletin has none).
struct CargaRomaneio {
    QVariant ufPlaca, codigoVeiculo, placaVeiculo, placaCarreta, placaCarreta2, numeroLacre, sequencialTransportadora;
};

// The bulletin row's pending mark and its text ("SIM", "NÃO" or Null).
struct PendenciaBoletim {
    QVariant pendenteRefaturamento;
    QVariant descRefaturamento;
};

class ContextoBoletim {
public:
    virtual ~ContextoBoletim() = default;
    // ID_BOLETIM_OCORRENCIA_DEV of the list's current row, read each time products are added.
    virtual QVariant BoletimAtual() const = 0;
    // The bulletin row being edited: its key, and whether it is being edited or inserted.
    virtual QVariant BoletimEditado() const = 0;
    virtual bool BoletimEmEdicao() const = 0;
    // The row's pending mark and text, copied in by AtualizaRefaturamentoBoletim.
    virtual void AtualizaPendencia(const PendenciaBoletim& pendencia) = 0;
    // The order being re-invoiced, set by the order detail before the routines run.
    virtual void DefinePedido(const PedidoRefaturamento& pedido) = 0;
    virtual PedidoRefaturamento Pedido() const = 0;
    virtual CargaRomaneio Carga() const = 0;
    // True when undoing an order clears the bulletin's pending mark.
    virtual bool LimpaPendenteAoDesfazer() const = 0;
};

// The romaneio of an earlier re-invoicing order of the bulletin that is neither invoiced nor
// carries a cancelled note; 0 when none.
double RomaneioRefaturamentoPendente(platform::Connection& banco, const QVariant& boletim);

// The romaneio (reused or new from the loading data), the bulletin's link and the order's
// assignment (closed, on the romaneio) as one unit: a failure of any step leaves none of them,
// raised with the failing step's text and the database's message.
void GeraRomaneioRefaturamento(platform::Connection& banco, const ContextoBoletim& contexto, const QVariant& boletim,
                               const QVariant& pedido);

// The link of a bulletin, romaneio and order, written once however often it is called.
void GravaBoletimPedidoRefaturado(platform::Connection& banco, double romaneio, const QVariant& pedido,
                                  const QVariant& boletim);

// Removes a re-invoicing order, its items and links in one unit (the bulletin's pending mark
// cleared when the context says so), then refreshes the bulletin row.
void DesfazPedidoRefaturamento(platform::Connection& banco, ContextoBoletim& contexto, const QVariant& pedido);

// Reads the edited bulletin's pending mark and text and copies them into its row when it is
// being edited or inserted.
void AtualizaRefaturamentoBoletim(platform::Connection& banco, ContextoBoletim& contexto);

// One bulletin product to re-invoice: the field of its row of the bulletin products
// (Q_boletim_ocorrencia_dev_item) by name.
using LinhaBoletim = std::function<QVariant(const char* campo)>;

// The item a bulletin product became: whether one was inserted and its value (quantity times
// unit price, to the cent, ties to even), which the caller adds to the order's total.
struct ItemRefaturamento {
    bool incluiu = false;
    double valor = 0;
};

// One bulletin product into the order, as one unit: the bulletin row locked first (SELECT ... FOR
// UPDATE), then, under that lock, nothing when the order already has the product or when
// QUANTIDADEREFATURAMENTO leaves no quantity or weight for the row's destination; otherwise the
// item's value passes `verificaCredito` (whatever it raises rolls the unit back and goes to the
// caller) and the item is inserted, shipped, with the traceability rule's mode and quantities. Two
// orders of one bulletin adding one product at once thus re-invoice the remainder once.
ItemRefaturamento IncluiItemRefaturamento(platform::Connection& banco, const QVariant& boletim, const QVariant& pedido,
                                          const LinhaBoletim& linha, const std::function<void(double valor)>& verificaCredito);

// The close of a bulletin-mode order: the latest bulletin the order is linked to (the highest
// ID_BOLETIM_OCORRENCIA_DEV of its BOLETIM_PEDIDO_REFATURADO rows) is pending re-invoicing again
// (PENDENTE_REFATURAMENTO 1) when the order has an item of manual expedition ('B'); one statement.
void MarcaRefaturamentoPendente(platform::Connection& banco, const QVariant& pedido);

} // namespace tulva::orders
