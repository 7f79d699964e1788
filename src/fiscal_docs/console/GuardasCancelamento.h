#pragma once

// The checks that decide whether a document may be cancelled: a manifest still carrying it, an
// ICMS collection guide of a cattle purchase order, a slaughter date in a closed SIGSIF
// apuration. Each reads the connection it is given with bound values, one statement each.

#include "platform/Connection.h"

#include <QString>

#include <optional>

namespace tulva::fiscal_docs::console {

// A manifest that holds a document: its id, situation and the situation's description.
struct ManifestoAtivo {
    double idMdfe = 0;
    QString situacao;
    QString descricao;
};

// The manifest that holds the note (idCte 0) or the CT-e (idNotaFiscal 0): any of the document's
// manifests whose situation is neither "D" nor "C" (the lowest id when several), none when every
// manifest of the document is in editing or cancelled, or it has none. The whole set is judged,
// not only the first manifest found, so a note in a cancelled and an active manifest is held.
std::optional<ManifestoAtivo> existeMDFeAtivoDocumento(platform::Connection& banco, double idCte, double idNotaFiscal);

// Whether the cattle purchase order has an ICMS collection guide: only for a company whose
// INFORMAR_GUIA_RECOLHIMENTO is 1; with no parameter row or another value, never.
bool existeGuiaRecolhimento(platform::Connection& banco, double idOrdemCompra, double empresa);

// Whether a slaughter batch of the order's settlements lies in a SIGSIF apuration of its
// slaughter date that is closed (FECHAMENTO_DATA set) and not in situation "A".
bool existeApuracaoAbateFechada(platform::Connection& banco, double idOrdemCompra);

// The order of the settlement that holds an entry note of cattle purchase (by its
// SEQUENCIAL_NOTA), none when no settlement lists it.
std::optional<double> OrdemCompraDaNota(platform::Connection& banco, double sequencialNota);

} // namespace tulva::fiscal_docs::console
