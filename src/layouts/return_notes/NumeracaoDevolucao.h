#pragma once

#include "layouts/base/EtiquetaPrograma.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::platform {
class Connection;
} // namespace tulva::platform

namespace tulva::layouts::return_notes {

// The numbering of the return-note forms that print the company's form serial, one routine for
// the family. A return is numbered when it is about to be printed:
//   - a return the form will not mark (its entry note or its own situation "I", "C" where the form
//     leaves it alone) prints its entry note's NOTA_ENTRADA and draws nothing: a serial drawn for
//     a return nothing marks would print again on the next return, or print a number nothing
//     stores;
//   - controla_formulario (read for every return) other than the integer 0: NOTA_ENTRADA, which
//     the marking stores;
//   - controla_formulario 0: the company's next form number, reserved by the kit
//     (ReservaNumeroFormulario: its sequence row locked until the job's unit ends, a company
//     without a row refused with "Empresa sem sequência de formulário cadastrada."), which the
//     marking stores in the same unit.
// The caller runs it inside the job's unit (TrabalhoImpressao) and marks the return with the number
// answered whenever `marcada` was true.
struct OpcoesNumeracao {
    bool pulaMilhao = false;                       // a serial ending in six zeros skipped
    std::optional<EtiquetaPrograma> etiqueta = {}; // the reservation under the layout's program tag
};

double NumeroDevolucao(platform::Connection& banco, bool marcada, const QVariant& empresa, double notaEntrada,
                       const OpcoesNumeracao& opcoes = {});

// Whether controla_formulario is the integer 0 (Null, no settings row or any other value: not).
bool NumeraPeloFormulario(platform::Connection& banco);

// A printed number: its digits, the last six of a longer number; with `zeros`, six digits at least
// ("000000").
QString NumeroImpresso(double numero, bool zeros = false);

} // namespace tulva::layouts::return_notes
