// "Detalhes Anexos": the attachment window of the entry note's "Anexos" tab.
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include "entry_notes/base/AnexosNotaEntrada.h"

namespace tulva::entry_notes::subforms {

using namespace Qt::StringLiterals;

TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(QWidget* parent, platform::DataSource* anexos)
    : JanelaAnexo(parent, anexos, u"ID_NOTA_ENTRADA_ANEXOS"_s, &GravaArquivoAnexoNota)
{
    setObjectName(u"F_Nota_Entrada_Detalhe_Anexos_Novo"_s);
    setWindowTitle(u"Detalhes Anexos"_s);
}

} // namespace tulva::entry_notes::subforms
