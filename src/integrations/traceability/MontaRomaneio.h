#pragma once

// An order's traceability document filled from the database: its boxes (once per outgoing note
// of the order) and the entries, the carcass quarters that went into the production tables that
// made the boxes, with their slaughter, carcass, slaughterhouse and rural property of origin.

#include "integrations/traceability/DocumentoSafeTrace.h"

#include <QString>

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::traceability {

// The qualifying orders of a load (:sequencial_romaneio; :sequencial_pedido the one order, or 0
// for every one): of a company with INTEGRA_SAFE_TRACE 1 whose customer's group (the customers of
// the same CGC_MATRIZ, else CGC) holds a customer with ATIVO_SAFE_TRACE 1. Columns
// SEQUENCIAL_PEDIDO, DESTINATARIO_SAFE_TRACE, SIF, QTDE; in order of SEQUENCIAL_PEDIDO. The sender
// walks the same list.
extern const char* const SqlPedidosSafeTrace;

// One order's boxes (:sequencial_pedido; :ha_abate 1 when this database holds slaughter records,
// else 0), one row a box and outgoing note; and its entries over the production tables
// (:tabelas, one array), through the unit's link when `dblink` names one (checked; refused when
// it is no link). Public for the benchmark's anchor.
extern const char* const SqlCaixasSafeTrace;
QString SqlEntradasSafeTrace(platform::Connection& banco, const QString& dblink);

// Fills r.pedidos with the qualifying orders of the load (sequencialPedido 0: all of them). Each order is
// traced on its own:
// - its boxes: one per reserved entry batch and outgoing note of the order (cancelled notes
//   included), in note and box order; a box's origin (`inter`, `sifFrigorifico`) is its batch's
//   slaughter date and SIF when this database holds slaughter records, else its production
//   order's or product reception's;
// - its entries, only when it has boxes: the quarters consumed by the boxes' production tables
//   (their ids bound as one array, repeats removed) read here, through the link of the unit the
//   consumed receptions came from (the first found; its TULVA.UNIDADE.DBLINK must be a foreign
//   server with a schema of its name, else the build fails) and one level further for
//   intermediate cuts; `tipoProteina` that of the last entry. Without boxes `entradas` stays unset.
// A product code, customer or company CNPJ without digits fails its conversion; that and any
// database error raise.
void MontaRomaneioSafeTrace(platform::Connection& banco, romaneio& r, double sequencialPedido, double sequencialRomaneio);

// A new document for one order (or the whole load with pedido 0). Any failure is raised as
// platform::Error "Erro na geração dos dados de Integração Safe Trace: " and its message.
romaneio CriaRomaneioSafeTrace(platform::Connection& banco, double sequencialPedido, double sequencialRomaneio);

} // namespace tulva::integrations::traceability
