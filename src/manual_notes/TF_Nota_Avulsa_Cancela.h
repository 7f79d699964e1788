#pragma once

#include "frame/TFilter.h"

#include <QPointer>

class QLineEdit;

namespace tulva::manual_notes {

class TF_Nota_Avulsa;

// "Cancelamento de Nota Fiscal de Saída Avulsa": the reason (at most 40 characters) and "OK",
// which asks for the confirmation and cancels the list's current note in one unit
// (CancelaNotaAvulsa); the dialog closes after the answer, whatever the outcome, and a refusal
// or an error is shown with nothing changed.
class TF_Nota_Avulsa_Cancela : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Cancela(TF_Nota_Avulsa* lista);

    QLineEdit* Edit1 = nullptr;

protected:
    void B_OKClick() override;

private:
    TF_Nota_Avulsa* lista_;
};

extern QPointer<TF_Nota_Avulsa_Cancela> F_Nota_Avulsa_Cancela;

} // namespace tulva::manual_notes
