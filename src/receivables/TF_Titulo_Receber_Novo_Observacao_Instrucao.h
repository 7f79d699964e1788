#pragma once

#include "frame/TFilter.h"

namespace tulva::platform {
class DBMemo;
class DataSource;
} // namespace tulva::platform

namespace tulva::receivables {

// "Observação Instrução": an instruction's OBSERVACAO in a memo, read-only (the opener makes it
// so), with a vertical scroll bar only for a text longer than 500 characters; one button,
// "&Sair". Made by the opener for one showing.
class TF_Titulo_Receber_Novo_Observacao_Instrucao : public frame::TFilter {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Observacao_Instrucao(QWidget* parent, platform::DataSource* instrucao);

    platform::DBMemo* DBMemo1 = nullptr;

protected:
    void FormShow() override;
};

} // namespace tulva::receivables
