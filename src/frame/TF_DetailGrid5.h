#pragma once

#include "frame/TF_DetailGrid2.h"

namespace tulva::frame {

// The generation-5 record-edit window: the same window with its questions translated (IDS_0,
// the delete question; IDS_1, the save question), the exit step of the focused control run by
// the save and new buttons and by closing, and a delete that may take its answer from the caller.
class TF_DetailGrid5 : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    QString IDS_0() const;
    QString IDS_1() const;

    // With Pergunta asks IDS_0 (Yes/No); without, Retorno is the answer. On Yes deletes as
    // TF_DetailGrid2::ExcluiRegistro.
    bool ExcluiRegistro(platform::Query& tabela, bool Pergunta, int Retorno = QMessageBox::Yes);
    using TF_DetailGrid2::ExcluiRegistro;

protected:
    QString TextoExclusao() const override { return IDS_0(); }
    QString TextoAlteracao() const override { return IDS_1(); }
};

} // namespace tulva::frame
