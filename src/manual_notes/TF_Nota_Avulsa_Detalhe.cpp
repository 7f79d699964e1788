// The header window of a manual note.
#include "manual_notes/TF_Nota_Avulsa_Detalhe.h"

#include "manual_notes/TF_Nota_Avulsa.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Field.h"
#include "platform/Query.h"

namespace tulva::manual_notes {

QPointer<TF_Nota_Avulsa_Detalhe> F_Nota_Avulsa_Detalhe;

TF_Nota_Avulsa_Detalhe::TF_Nota_Avulsa_Detalhe(TF_Nota_Avulsa* lista) : TF_DetailGrid2(lista)
{
    setObjectName(QStringLiteral("F_Nota_Avulsa_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes da Nota Fiscal de Saída Manual"));
    // A paper note is issued once saved: marked 'I' after the apply, committed with the save, so
    // a failing save stores neither the row nor the mark. The row in the list keeps its situation
    // until the list is read again.
    OnCommit = [lista](int operacao) {
        platform::Query& nota = *lista->Q_Nota_Saida;
        if (operacao != 0 || nota.field(QStringLiteral("NOTA_MANUAL")).asInteger() != 1) return;
        frame::DataModule_Library->Data_Base.connection().execute(
            QStringLiteral("UPDATE tulva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = :nota"),
            {{QStringLiteral("nota"), nota.field(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value()}});
    };
}

TF_Nota_Avulsa_Detalhe::~TF_Nota_Avulsa_Detalhe() = default;

} // namespace tulva::manual_notes
