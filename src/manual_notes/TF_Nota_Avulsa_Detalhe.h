#pragma once

#include "frame/TF_DetailGrid2.h"

namespace tulva::manual_notes {

class TF_Nota_Avulsa;

// "Detalhes da Nota Fiscal de Saída Manual": the header window of a manual note, over the list's
// Q_Nota_Saida. So far it carries the record operations of its base, through which the list
// deletes a note (confirmation, transaction, apply, commit); its pages, checks and numbering come
// with the header's own work.
class TF_Nota_Avulsa_Detalhe : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe(TF_Nota_Avulsa* lista);
    ~TF_Nota_Avulsa_Detalhe() override;
};

// The header window while the list exists, empty otherwise.
extern QPointer<TF_Nota_Avulsa_Detalhe> F_Nota_Avulsa_Detalhe;

} // namespace tulva::manual_notes
