// "Título Pagar Detalhe Anexos": the attachment dialog of the payable detail's "Anexos" tab.
#include "payables/detail/TF_Titulo_Pagar_Detalhe_Anexos.h"

#include "payables/detail/AnexosTituloPagar.h"

namespace tulva::payables::detail {

using namespace Qt::StringLiterals;

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(QWidget* parent, platform::DataSource* anexos)
    : JanelaAnexo(parent, anexos, u"ID_TITULO_PAGAR_ANEXOS"_s, &GravaArquivoAnexo)
{
    setObjectName(u"F_Titulo_Pagar_Detalhe_Anexos"_s);
    setWindowTitle(u"Título Pagar Detalhe Anexos"_s);
}

} // namespace tulva::payables::detail
