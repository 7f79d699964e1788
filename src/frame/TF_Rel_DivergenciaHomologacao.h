#pragma once

#include "frame/TFilter.h"
#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QString>

#include <map>

namespace tulva::platform {
class Database;
class Query;
} // namespace tulva::platform

namespace tulva::frame {

// The report of one check's divergences (letter paper): the company logo, the title, the first
// row's company, bank, agency, account and species on every page, one line per divergence (the
// two values wrap), the user, the moment and the page in the footer. The window itself is never
// shown; it holds the query and the page report, and shows the pages in the preview.
class TF_Rel_DivergenciaHomologacao : public TFilter {
    Q_OBJECT
public:
    TF_Rel_DivergenciaHomologacao(double verificacao, const QString& titulo, platform::Database& banco,
                                  QWidget* parent = nullptr);
    ~TF_Rel_DivergenciaHomologacao() override;

    double Verificacao = 0;
    platform::Query* Q_DivergenciaHomologacaoBoleto = nullptr;
    // Its elements "imgLogo", "lblTitulo" and "lblUsuario" are filled when it prints.
    platform::Report ppReport;

    // Reopens the query, shows the report in the preview (modal) and closes the query
    // afterwards, also when something fails.
    void Pr_ImprimeDivergenciaHomologacao();

protected:
    // Shows the pages; by default in the installed preview, printing where the user chose.
    virtual void Mostra(const platform::RenderedReport& paginas);

private:
    void montaRelatorio();

    platform::Database& banco_;
    QString titulo_;
    platform::DatasetRowSource dados_;
    std::map<QString, QString> cabecalho_; // the first row's account, bank, agency, species
    bool logoCarregado_ = false;
};

} // namespace tulva::frame
