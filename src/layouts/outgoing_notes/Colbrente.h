#pragma once

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// Colbrente's outgoing note (exported as ex_ImpressaoNotaSaidaColbrente): the browser's selection
// printed on the frame's cycle, a job per note. The setting calculo_faturamento plays no part.
void ImpressaoNotaSaidaColbrente(invoicing::TF_Nota_Faturada& notas);

} // namespace tulva::layouts::outgoing_notes
