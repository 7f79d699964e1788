#pragma once

#include "frame/TF_Single_Form.h"

namespace tulva::platform {
class DataSource;
class DBGrid;
class Query;
} // namespace tulva::platform

namespace tulva::invoicing {

class TF_Nota_Faturada;

// "Detalhes Nota Fiscal": the browser's current note and its receivable titles (Q_Titulos). It
// sets receivables' F_Faturamento_Nota_Saida while it lives: titles of origin "F" may then be
// made, and an invoiced title's value stays editable. "&Adicionar" makes a title from the note in
// the title detail, "&Modificar" opens the chosen one there; both through a titles list held for
// the call.
class TF_Faturamento_Nota_Saida : public frame::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Faturamento_Nota_Saida(TF_Nota_Faturada* browser);

    // The note's titles read again.
    void AbreTitulos();

    platform::Query* Q_Titulos = nullptr;
    platform::DataSource* DS_Titulos = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    QPushButton* b_adicionartitulo = nullptr;
    QPushButton* b_modificartitulo = nullptr;

    void b_adicionartituloClick();
    void b_modificartituloClick();

private:
    TF_Nota_Faturada* browser_;
};

} // namespace tulva::invoicing
