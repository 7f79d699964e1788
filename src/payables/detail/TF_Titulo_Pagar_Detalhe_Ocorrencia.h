#pragma once

#include "frame/TF_DetailGrid2.h"
#include "payables/detail/OcorrenciasTituloPagar.h"

class QLineEdit;

namespace tulva::platform {
class DBDateEdit;
class DBEdit;
class DBMemo;
class DataSource;
class Dataset;
} // namespace tulva::platform

namespace tulva::payables::detail {

// "Detalhes Ocorrências": one occurrence of a payable, the current row of the detail's
// Q_HistoricoOcorrencia, opened by the tab's "Adiciona" with NovoRegistro and deleted by
// "Exclui" with ExcluiRegistro; its save is the base's (post, apply, commit in one unit, a
// savepoint inside the wizard's).
//
// Show: the date is the server's day, disabled; the complement edit empty and without mask.
// Leaving the type (or choosing it in the lookup, which lists only the types the user may use)
// reads it: a type the user may not use is refused and the focus goes back; otherwise the
// complement edit follows ComplementoDoTipo (mask, "." or the title's number prefilled, enabled
// state and colour), and DESCRICAO_OCORRENCIA the type's description. Every change of the
// complement edit is copied into COMPLEMENTO (a date's slashes left out).
class TF_Titulo_Pagar_Detalhe_Ocorrencia : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    // ocorrencias: the detail's DS_HistoricoOcorrencia; titulo: the title's row (the list's
    // Q_TituloPagar), whose numbers the "U" and "R" types propose.
    TF_Titulo_Pagar_Detalhe_Ocorrencia(QWidget* parent, platform::DataSource* ocorrencias, platform::Dataset* titulo);

    platform::DBDateEdit* DBDateEdit1 = nullptr; // DATA
    platform::DBEdit* DBEdit1 = nullptr;         // ID_OCORRENCIA_PAGAR
    QPushButton* b_ocorrencia = nullptr;
    platform::DBEdit* DBEdit3 = nullptr;         // DESCRICAO_OCORRENCIA
    QLineEdit* AdrockMaskEdit1 = nullptr;        // the complement, copied into COMPLEMENTO
    platform::DBMemo* DBMemo1 = nullptr;         // OBSERVACAO

    // The type field's exit (also after the lookup).
    void DBEdit1Exit();
    void b_ocorrenciaClick();
    // The rule the complement edit follows now.
    const ComplementoOcorrencia& Regra() const { return regra_; }

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ComplementoAlterado(const QString& texto);
    platform::Dataset* linha() const;

    platform::DataSource* ocorrencias_;
    platform::Dataset* titulo_;
    ComplementoOcorrencia regra_;
};

} // namespace tulva::payables::detail
