// The report of a remittance homologation check's divergences, shown in tulvacob's preview.
#include "collection_files/remessa/TF_Rel_DivergenciaHomologacaoRemessa.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/TCF_Preview7.h"
#include "collection_files/base/TGlobal_Library.h"

#include <memory>

namespace tulva::cob::remessa {

// Sets up the frame's divergence report for one check with this application's title and
// connection, and replaces the way the rendered pages are shown.
TF_Rel_DivergenciaHomologacaoRemessa::TF_Rel_DivergenciaHomologacaoRemessa(double verificacao, QWidget* parent)
    : frame::TF_Rel_DivergenciaHomologacao(verificacao, QStringLiteral("Divergências Homologação Remessa/Retorno"),
                                           Global_Library->DBXConnection, parent)
{
    setObjectName(QStringLiteral("F_Rel_DivergenciaHomologacaoRemessa"));
}

void TF_Rel_DivergenciaHomologacaoRemessa::Mostra(const platform::RenderedReport& paginas)
{
    // The preview has this window as its Qt parent, but the unique_ptr deletes it on return or on
    // an exception. A QObject deleted first leaves its parent's child list, so it is not deleted
    // twice.
    const std::unique_ptr<TCF_Preview7> previa = std::make_unique<TCF_Preview7>(this);
    previa->Execute(paginas, ppReport.title);
}

} // namespace tulva::cob::remessa
