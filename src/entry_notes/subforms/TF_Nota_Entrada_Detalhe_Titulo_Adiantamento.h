#pragma once

#include "frame/TF_Single_Form.h"

#include <functional>

class QPushButton;

namespace tulva::platform {
class Database;
class DBGrid;
class Query;
} // namespace tulva::platform

namespace tulva::entry_notes::subforms {

// "Titulo Adiantamento": the supplier's settled advance and contract payables that still have an
// open value (the supplier's CNPJ family, the note's company, the companies it is a branch of and
// their branches), several chosen at once and tied to the note by "Adiciona no Vencimento"; a
// column title orders the list by that column.
class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento : public frame::TF_Single_Form {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(platform::Database& banco, QWidget* parent = nullptr);

    platform::Query* Q_Titulo_Adiantamento = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;

    // The note the titles are tied to; the list read for its supplier and company. Its row count.
    int AbreTitulos(const QVariant& sequencialNota, const QVariant& cgcFornecedor, const QVariant& codigoEmpresa);
    // Runs after titles were tied: the detail reads its payables again.
    std::function<void()> AposVincular;

    // "Adiciona no Vencimento": nothing chosen is refused; every chosen advance must be settled
    // (the first that is not is named and nothing is tied); then all are tied in one unit and
    // the list is read again.
    void SpeedButton1Click();

private:
    QVariant nota_, cgc_, empresa_;
};

} // namespace tulva::entry_notes::subforms
