// Valdrusa's newer manual-note form: its item row with the IPI rate and value; the rest is the
// firm's (CorpoValdrusa).
#include "layouts/manual_notes/ImpressaoNotaAvulsaValdrusaNovo.h"

#include "layouts/manual_notes/CorpoValdrusa.h"

namespace tulva::layouts::manual_notes {

namespace {

// The item's columns in the form's order; where two meet (the unit and the quantity at 88, the
// quantity into the unit price at 96) the later one is on top, as the form has them.
const Bloco kItem = {
    {item, 24,  padrao, campo("CODIGO_PRODUTO", alinhaDireita(7))},
    {item, 80,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 88,  padrao, campo("CODIGO_UNIDADE_MEDIDA")},
    {item, 88,  padrao, mascara("QUANTIDADE", ",0.00", alinhaDireita(10))},
    {item, 96,  padrao, mascara("VALOR_UNITARIO", "#,##0.00####", alinhaDireita(12))},
    {item, 111, padrao, mascara("VALOR_TOTAL_PRODUTO", "###,###,##0.00", alinhaDireita(11))},
    {item, 123, padrao, aliquotaInteira("ALIQUOTA_ICMS", "##%", alinhaDireita(3))},
    {item, 127, padrao, aliquotaInteira("ALIQUOTA_IPI", "##%", alinhaDireita(3))},
    {item, 129, padrao, mascara("VALOR_IPI", "###,##0.00", alinhaDireita(9))},
};

} // namespace

void ImpressaoNotaAvulsaValdrusaNovo(const Chamada& chamada) { ImprimeValdrusa(chamada, kItem); }

} // namespace tulva::layouts::manual_notes
