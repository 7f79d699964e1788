// "Certificados" of the document manager opened from the manual-note list.
#include "manual_notes/CertificadosNotaAvulsa.h"

#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/Dialogs.h"

namespace tulva::manual_notes {

void CertificadosNotaAvulsa::TF_Rel_Nota_Avulsa_Certificado_Inspecao(double idNotaFiscal)
{
    manual_notes::TF_Rel_Nota_Avulsa_Certificado_Inspecao form(idNotaFiscal);
    platform::Dialogs::exec(form);
}

} // namespace tulva::manual_notes
