#pragma once

#include "layouts/base/EtiquetaPrograma.h"
#include "platform/Connection.h"

#include <QVariant>

#include <optional>

namespace tulva::layouts {

// The next form number of a company, reserved: its TULVA_MAT.NOTA_SAIDA_SEQUENCIA row is locked
// (SELECT ... FOR UPDATE, that row alone) and its SEQUENCIA_NOTA + 1 returned. The lock lasts
// until the caller's unit ends, so a second workstation asking for the same company waits there
// and then reads the number the first one recorded; the caller runs this inside the unit that
// records the note (platform::Transaction), never outside one.
//
// `pulaMilhao`: a number ending in six zeros is skipped (the next one is returned), for the forms
// whose numbering may not show it.
//
// `etiqueta`: the statement opens with the layout's program tag, for a form whose reservation
// carries one; none: the statement as every other form runs it.
//
// A company without a sequence row has no number to reserve: refused with platform::Error
// "Empresa sem sequência de formulário cadastrada.".
double ReservaNumeroFormulario(platform::Connection& banco, const QVariant& empresa, bool pulaMilhao = false,
                               std::optional<EtiquetaPrograma> etiqueta = std::nullopt);

} // namespace tulva::layouts
