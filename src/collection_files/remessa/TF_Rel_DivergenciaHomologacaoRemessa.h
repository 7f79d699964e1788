#pragma once

#include "frame/TFilter.h"
#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QString>

#include <map>

namespace tulva::platform {
class Query;
}

namespace tulva::cob::remessa {

// "Divergências Homologação Remessa/Retorno": the divergences one homologation check found
// (VerificacaoHomologacao) with their account, bank, agency and species, printed to the screen
// through TCF_Preview7. The window itself is never shown; it holds the query and the report.
class TF_Rel_DivergenciaHomologacaoRemessa : public frame::TFilter {
    Q_OBJECT
public:
    // verificacao: the number of the check whose divergences are reported.
    explicit TF_Rel_DivergenciaHomologacaoRemessa(double verificacao, QWidget* parent = nullptr);
    ~TF_Rel_DivergenciaHomologacaoRemessa() override;

    double Verificacao = 0;
    platform::Query* Q_DivergenciaHomologacaoBoleto = nullptr;
    // Letter paper, 6.35 mm margins; its elements "imgLogo", "lblTitulo" and "lblUsuario" are
    // filled when it prints.
    platform::Report ppReport;

    // Reopens the query, shows the report in the preview (modal) and releases the preview and
    // closes the query afterwards, also when something fails.
    void Pr_ImprimeDivergenciaHomologacao();

private:
    void montaRelatorio();

    platform::DatasetRowSource dados_;
    std::map<QString, QString> cabecalho_; // the first row's account, bank, agency, species
    bool logoCarregado_ = false;
};

} // namespace tulva::cob::remessa
