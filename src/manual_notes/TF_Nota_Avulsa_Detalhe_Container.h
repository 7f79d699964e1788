#pragma once

#include "frame/TF_DetailGrid2.h"

#include <QPointer>

namespace tulva::platform {
class DBEdit;
class DBLookupComboBox;
class DataSource;
}

namespace tulva::manual_notes {

class TF_Nota_Avulsa_Detalhe;

// "Detalhes Container": one container of the note with its service order, the current row of the
// header's Q_Container (through DS_Container), opened by the header's container buttons. The
// header checks the row before it is stored.
class TF_Nota_Avulsa_Detalhe_Container : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_Container(TF_Nota_Avulsa_Detalhe* cabecalho);

    platform::DBEdit* edtNumeroOS = nullptr;
    platform::DBEdit* edtNumeroContainer = nullptr;
    platform::DBLookupComboBox* cbTipoContainer = nullptr;
    platform::Query* Q_TipoContainer = nullptr; // TULVA_FIS.V_TIPO_CONTAINER
    platform::DataSource* DS_TipoContainer = nullptr;

protected:
    // The container types read again for the combo.
    void FormShow() override;
};

// The container window while the header exists, empty otherwise.
extern QPointer<TF_Nota_Avulsa_Detalhe_Container> F_Nota_Avulsa_Detalhe_Container;

} // namespace tulva::manual_notes
