// The Duvesca continuous return-note form: the hand-over by the current return's company.
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaContinuo.h"

#include "frame/Rotinas.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaIbiuna.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaItajai.h"
#include "platform/Database.h"
#include "platform/Messages.h"

#include <QMessageBox>

namespace tulva::layouts::return_notes {

using namespace Qt::StringLiterals;

double EmpresaParaEntrega(const ChamadaDevolucao& chamada)
{
    const double devolucao = chamada.tela ? chamada.tela->devolucaoAtual() : 0;
    double empresa = 0;
    try {
        // A unit of its own: a failed lookup leaves the host's connection as it was, usable by
        // the layout that follows.
        platform::Transaction consulta(frame::Data_Base());
        empresa = EmpresaDaDevolucao(frame::Data_Base(), devolucao, EtiquetaPrograma::Prg7956);
        consulta.commit();
    } catch (const std::exception&) {
        platform::Messages::padrao(u"Nota Fiscal não encontrada para impressão."_s, QMessageBox::Warning, QMessageBox::Ok,
                                   u".:: Advertência ::."_s);
        empresa = 0;
    }
    return empresa;
}

void ImpressaoNotaDevolucaoDuvescaContinuo(const ChamadaDevolucao& chamada)
{
    const double empresa = EmpresaParaEntrega(chamada);
    if (empresa == 4) ImpressaoNotaDevolucaoDuvescaIbiuna(chamada);
    else ImpressaoNotaDevolucaoDuvescaItajai(chamada);
}

} // namespace tulva::layouts::return_notes
