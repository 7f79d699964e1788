#pragma once

#include "frame/TF_EntryGrid2.h"

#include <QPointer>

#include <memory>

namespace tulva::payables::banks {

class TF_Banco_Detalhe;

// "Banco": the bank register's list (TULVA_FIN.BANCO with its default account), ordered by
// code; "&Novo", "&Altera" and "&Exclui" go through the detail window, which it makes with
// itself and releases with itself. Its opener creates it into F_Banco, which the detail window
// and its dialogs read the bank row through.
class TF_Banco : public frame::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco(QWidget* parent = nullptr);
    ~TF_Banco() override;

    // The list's own names for the base's query, data source and update object.
    platform::Query* Q_Banco = nullptr;
    platform::DataSource* DS_Banco = nullptr;
    platform::UpdateSql* UpdateSQL1 = nullptr;

    TF_Banco_Detalhe* F_Banco_Detalhe() const { return detalhe_.get(); }

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;

private:
    std::unique_ptr<TF_Banco_Detalhe> detalhe_;
};

// The list window the register's windows work on; set by the list's creation, cleared when it
// goes.
extern QPointer<TF_Banco> F_Banco;

} // namespace tulva::payables::banks
