#pragma once

#include "frame/TF_Single_Form.h"

class QPlainTextEdit;

namespace tulva::payables::detail {

// "Observação": an occurrence's observation as the grid shows it (at most 250 characters),
// read-only, shown modally by a click on the grid's "Descrição" column.
class TF_Titulo_Pagar_Ocorrencia : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Ocorrencia(QWidget* parent = nullptr);

    QPlainTextEdit* mObservacao = nullptr;
};

} // namespace tulva::payables::detail
