#pragma once

#include "frame/TF_Single_Form.h"

#include "platform/Currency.h"

class QPushButton;

namespace tulva::platform {
class DBGrid;
}

namespace tulva::entry_notes::xml_import {

class MotorImportacao;

// "Titulo Adiantamento": the supplier's open advances of the import that opens it (its
// Q_Titulo_Adiantamento, passed in, not a global form), several chosen at once and added to the
// import's titles by "Adiciona no Vencimento". It writes nothing but selection key 1.
class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 : public frame::TF_Single_Form {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(MotorImportacao& motor, QWidget* parent = nullptr);

    double rVALOR_TOTAL = 0; // the note total, set by the opener
    platform::DBGrid* DBGrid1 = nullptr;
    QPushButton* btnAdicionaVencimento = nullptr;

    // The sum of valor_aberto over the chosen rows (the query's current row moves).
    double somaAdiantamentosSelecionados();
    // "Adiciona no Vencimento": the refusals in their boxes, then each chosen advance not yet a
    // title added (one not paid out yet stops the walk with its message, the earlier ones kept);
    // the list read again, without the advances attached.
    void btnAdicionaVencimentoClick();

private:
    MotorImportacao& motor_;
};

} // namespace tulva::entry_notes::xml_import
