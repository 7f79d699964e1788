// "Certificados" of the document manager opened from the manual-note list.
#include "manual_notes/CertificadosNotaAvulsa.h"

#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"

namespace tulva::manual_notes {

void CertificadosNotaAvulsa::TF_Rel_Nota_Avulsa_Certificado_Inspecao(double idNotaFiscal)
{
    // The form prints the list's current note and reads its company.
    if (!F_Nota_Avulsa)
        throw platform::Error(QStringLiteral("A lista de notas manuais deve estar aberta para imprimir o certificado."));
    manual_notes::TF_Rel_Nota_Avulsa_Certificado_Inspecao form(idNotaFiscal);
    platform::Dialogs::exec(form);
}

} // namespace tulva::manual_notes
