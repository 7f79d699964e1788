// The header window of a manual note.
#include "manual_notes/TF_Nota_Avulsa_Detalhe.h"

#include "manual_notes/TF_Nota_Avulsa.h"

namespace tulva::manual_notes {

QPointer<TF_Nota_Avulsa_Detalhe> F_Nota_Avulsa_Detalhe;

TF_Nota_Avulsa_Detalhe::TF_Nota_Avulsa_Detalhe(TF_Nota_Avulsa* lista) : TF_DetailGrid2(lista)
{
    setObjectName(QStringLiteral("F_Nota_Avulsa_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes da Nota Fiscal de Saída Manual"));
}

TF_Nota_Avulsa_Detalhe::~TF_Nota_Avulsa_Detalhe() = default;

} // namespace tulva::manual_notes
