#pragma once

#include "frame/TF_DetailGrid2.h"

namespace tulva::platform {
class DBDateEdit;
class DBEdit;
class DBMemo;
class DataSource;
class Dataset;
} // namespace tulva::platform

namespace tulva::receivables {

// "Detalhes Instrução": one collection instruction of a title, the current row of the title
// detail's instruction list (DSQ_Instrucao), opened by the instructions tab with NovoRegistro,
// AlteraRegistro or ExcluiRegistro. It has no dataset of its own; its save is the base's (post,
// apply, OnCommit, commit in one unit), OnCommit being the title's refresh the tab installs.
//
// Show: a new row has date, code, complement and lookup enabled, a stored one has them
// disabled; the date is the server's day and locked while the title is being inserted, locked
// while the title is being edited. Leaving the code reads the type among those offered for
// receivable titles: an unknown code is refused, a type the user may not use cancels the step
// after saying so, a type with a complement opens it (a date mask for "D"; "V" fills "." and
// locks it), one without fills "." and locks it. "&Novo" appends the new row at the end.
class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    // titulo: the title's row (the list's Q_Titulo_Receber), whose state the show reads.
    TF_Titulo_Receber_Novo_Detalhe_Instrucao(QWidget* parent, platform::DataSource* instrucao, platform::Dataset* titulo);

    platform::DBDateEdit* DBDateEdit1 = nullptr; // DATA
    platform::DBEdit* DBEdit1 = nullptr;         // CODIGO_INSTRUCAO_COBRANCA
    QPushButton* b_instrucao = nullptr;
    platform::DBEdit* DBEdit3 = nullptr;         // DESCRICAO
    platform::DBEdit* DBEdit2 = nullptr;         // COMPLEMENTO
    platform::DBMemo* DBMemo1 = nullptr;         // OBSERVACAO

    // The code's exit step (also after the lookup).
    void DBEdit1Exit();
    void b_instrucaoClick();

    void Novo() override;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::DataSource* instrucao_;
    platform::Dataset* titulo_;
};

} // namespace tulva::receivables
