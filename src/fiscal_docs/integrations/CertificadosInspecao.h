#pragma once

// The certificate and transit-guide print window, reached by the document manager the way it
// reaches the outside peers: through an interface. The built-in implementation refuses with
// "Integração Certificados não disponível nesta versão", so "Certificados" never ends in a silent
// success where no certificate window is installed.

#include <memory>

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::integrations {

class CertificadosInspecao {
public:
    virtual ~CertificadosInspecao() = default;
    // The window TF_Rel_Nota_Avulsa_Certificado_Inspecao made for the note, shown modally and
    // released; a failure throws.
    virtual void TF_Rel_Nota_Avulsa_Certificado_Inspecao(double idNotaFiscal) = 0;
};

// Throws platform::Error with the unavailable text at every call.
class CertificadosIndisponiveis final : public CertificadosInspecao {
public:
    void TF_Rel_Nota_Avulsa_Certificado_Inspecao(double idNotaFiscal) override;
};

// "Certificados": the selected notes (console::TF_eDoc::selecionarNFe, in its order), every one
// checked before any window opens (outputs::RecusaSelecaoAutorizada: authorised, or D/P issued
// outside form 1; a refusal is warned and ends the click silently, as does an empty selection),
// then the window once per note in that order. The first failing window ends the click with
// its error.
void BtnCertificadosClick(console::TF_eDoc& janela, CertificadosInspecao& certificados);

// Sets the window's certificadosFacade to BtnCertificadosClick with these certificates.
void InstalaCertificados(console::TF_eDoc& janela, std::shared_ptr<CertificadosInspecao> certificados);

} // namespace tulva::fiscal_docs::integrations
