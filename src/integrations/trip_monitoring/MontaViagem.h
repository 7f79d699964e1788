#pragma once

// A load turned into the trip contract `Viagem` of the trip-monitoring service: the trip header
// from the load, its company, driver and weighing; one `Entrega` per delivery place (or per
// customer whose orders name none); under each the authorised outgoing notes delivered there;
// under each note its items. A load split into transshipment loads is sent with their notes.

#include "soap/Value.h"

#include <QDateTime>

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::trip_monitoring {

// The four queries (one row; the deliveries; the notes; the items), each run once for the load
// (:sequencial_romaneio, bound to both branches of the load's scope): the notes and items of every
// delivery come in one set and are put under theirs here.
extern const char* const SqlViagem;
extern const char* const SqlEntregas;
extern const char* const SqlNotas;
extern const char* const SqlItens;

// The date the service takes for "none" (30 December 1899, 00:00 UTC): the estimates of a load
// without deliveries and of a delivery or note without a date. Dates are sent as the stored
// values taken as UTC.
QDateTime DataZero();

// Fills `viagem` (a Viagem of Catalogo(), owned by the caller, which frees it with everything
// this puts under it). A load the trip query does not find leaves it untouched. Texts are set
// (and so written) even when empty; the members the queries give no value are left unset:
// NumeroOrdemCarregamento, QtdCaixas, PossuiOrdemEspecial and the loading and pre-cooling dates of
// the trip, TipoCliente, QtdCaixas, TempoEntrega and the receiving hours of a delivery, the Id
// members, NumeroOrdem, QtdCaixas, OrdemEspecial and NumeroPedido of a note.
// - The trip's Valor and each delivery's Peso and Valor are the exact sums of their notes'
//   gross weights and values rounded to one decimal place, halves away from zero (10.04 + 10.04
//   is 20.1); the trip's estimates are its deliveries' earliest start and latest end (DataZero
//   without any).
// - Every delivery carries the latest delivery date (else departure date) of the load's orders;
//   every note that of its delivery's notes. A note belongs to the delivery of its order's place,
//   or of its customer when the order names none, and to that one only.
// - An item's batch dates travel as nil when its order has no batch of the product; its
//   sequence is its row number in the note as the service's one byte holds it (the 257th is 1).
// Database errors and a text that is no integer where one is read (a note's series) raise;
// what was put into `viagem` until then stays there.
void MontaViagemMonitoramento(platform::Connection& banco, soap::Value& viagem, double romaneio);

} // namespace tulva::integrations::trip_monitoring
