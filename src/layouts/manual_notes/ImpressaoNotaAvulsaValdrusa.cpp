// Valdrusa's older manual-note form: its item row; the rest is the firm's (CorpoValdrusa).
#include "layouts/manual_notes/ImpressaoNotaAvulsaValdrusa.h"

#include "layouts/manual_notes/CorpoValdrusa.h"

namespace tulva::layouts::manual_notes {

namespace {

// The item's columns in the form's order; the description's pieces follow from 33.
const Bloco kItem = {
    {item, 24,  padrao, campo("CODIGO_PRODUTO", alinhaDireita(7))},
    {item, 89,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 93,  padrao, campo("CODIGO_UNIDADE_MEDIDA")},
    {item, 95,  padrao, mascara("QUANTIDADE", ",0.00", alinhaDireita(10))},
    {item, 105, padrao, mascara("VALOR_UNITARIO", "#,##0.00####", alinhaDireita(12))},
    {item, 120, padrao, mascara("VALOR_TOTAL_PRODUTO", "###,###,##0.00", alinhaDireita(11))},
    {item, 133, padrao, aliquotaInteira("ALIQUOTA_ICMS", "###%", alinhaDireita(5))},
};

} // namespace

void ImpressaoNotaAvulsaValdrusa(const Chamada& chamada) { ImprimeValdrusa(chamada, kItem); }

} // namespace tulva::layouts::manual_notes
