// The referenced-documents window's slot and what it reads of the detail window.
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"

#include "entry_notes/subforms/TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

namespace tulva::entry_notes::detail {

void RegistraJanelaDocumentosReferenciados()
{
    SubJanelas().documentosReferenciados = [](TF_Nota_Entrada_Detalhe_Novo& detalhe) -> QDialog* {
        return new subforms::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(detalhe);
    };
}

double TF_Nota_Entrada_Detalhe_Novo::NotaDigitadaReferenciada(bool saida)
{
    return sequencial_nota(saida ? TTipo_Nota::tn_Saida : TTipo_Nota::tn_Entrada);
}

} // namespace tulva::entry_notes::detail
