#pragma once

#include "frame/TFilter.h"

#include <QVariant>

namespace tulva::platform {
class DBDateEdit;
class DBEdit;
class DBMemo;
class DataSource;
}

namespace tulva::receivables::devolucoes {

// "Detalhes Instrução": the date, complement and remark of the instruction being added, on the
// instruction list's current row. OK checks the complement by the instruction's type ("D" a date
// the database reads, "N" not negative) and closes; "Cancela" closes.
class TF_Instrucao_Titulo_Detalhe : public frame::TFilter {
    Q_OBJECT
public:
    TF_Instrucao_Titulo_Detalhe(QWidget* parent, platform::DataSource* instrucao);

    QVariant codigoInstrucao;   // the form's instruction field
    int titulosSelecionados = 0; // the form's chosen titles

    platform::DBDateEdit* DBEdit_Data = nullptr;
    platform::DBEdit* DBEdit_Complemento = nullptr;
    platform::DBMemo* DBMemo_Observacao = nullptr;

    void B_OKClick() override;

protected:
    void FormShow() override;

private:
    platform::DataSource* instrucao_;
};

} // namespace tulva::receivables::devolucoes
