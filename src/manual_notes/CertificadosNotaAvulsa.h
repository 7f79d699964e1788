#pragma once

#include "fiscal_docs/integrations/CertificadosInspecao.h"

namespace tulva::manual_notes {

// The document manager's "Certificados" for the manual notes: the certificate and transit-guide
// form (TF_Rel_Nota_Avulsa_Certificado_Inspecao) made for each selected document, shown modally
// and released. The list hands it to the console it opens (TF_Nota_Avulsa::b_eDocClick); the
// invoicing console keeps the built-in refusal.
class CertificadosNotaAvulsa final : public fiscal_docs::integrations::CertificadosInspecao {
public:
    void TF_Rel_Nota_Avulsa_Certificado_Inspecao(double idNotaFiscal) override;
};

} // namespace tulva::manual_notes
