#pragma once

#include "frame/TF_Rel_DivergenciaHomologacao.h"

namespace tulva::cob::remessa {

// "Divergências Homologação Remessa/Retorno": the divergences one homologation check found
// (VerificacaoHomologacao) with their account, bank, agency and species, the frame's divergence
// report on tulvacob's connection, printed to the screen through TCF_Preview7.
class TF_Rel_DivergenciaHomologacaoRemessa : public frame::TF_Rel_DivergenciaHomologacao {
    Q_OBJECT
public:
    // verificacao: the number of the check whose divergences are reported.
    explicit TF_Rel_DivergenciaHomologacaoRemessa(double verificacao, QWidget* parent = nullptr);

protected:
    // The preview is owned by the report window and released once it was shown.
    void Mostra(const platform::RenderedReport& paginas) override;
};

} // namespace tulva::cob::remessa
