#pragma once

#include "collection_files/base/TCF_Single_Form7.h"

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::cob {

// "Relação de Falhas - Remessa": the errors the boleto web service returned for one remittance.
class TF_RelacaoFalhas : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_RelacaoFalhas(QWidget* parent = nullptr);

    platform::Query* SDS_RelacaoFalhas = nullptr;
    platform::DBGrid* cxGrid1DBTableView1 = nullptr;

    // Reopens the list for the remittance and shows the window modally.
    void MostraErros(int ASQRemessa);

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace tulva::cob
