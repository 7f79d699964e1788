#pragma once

#include "frame/TFilter.h"

class QAction;
class QPlainTextEdit;

namespace tulva::entry_notes::subforms {

// "Informe uma Justificativa...": the justification of a settlement of the note's divergences, at
// most 250 characters. OK refuses an empty text ("Justificativa inválida !", the memo keeps the
// focus, the dialog stays); a text of blanks is taken. Cancel and Esc close it with Cancel.
class TF_Consulta_Divergencia_Baixar : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_Consulta_Divergencia_Baixar(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
    QAction* Cancela1 = nullptr;
    QString Justificativa() const;

protected:
    void B_OKClick() override;
    void B_CancelaClick() override;
};

} // namespace tulva::entry_notes::subforms
