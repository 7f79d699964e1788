#pragma once

#include "frame/TF_DetailGrid5.h"

class QCheckBox;

namespace tulva::platform {
class DBDateEdit;
class DBMemo;
class DataSource;
} // namespace tulva::platform

namespace tulva::receivables {

// "Acompanhamento de Cobrança": one collection comment of a title, the current row of the title
// detail's comment list (Ds_Comentario), the whole comment edited. "Próximo Acompanhamento em"
// is checked with its date open when the row has a next follow-up date, unchecked with the date
// closed otherwise; clicking it opens or closes the date (unchecking keeps a date entered). It
// saves in its own unit (the base's).
class TF_Acompanhamento_Titulo_Receber : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Acompanhamento_Titulo_Receber(QWidget* parent, platform::DataSource* comentario);

    platform::DBMemo* DBRichEdit1 = nullptr;          // COMENTARIO
    QCheckBox* cbProximoAcompanhamento = nullptr;
    platform::DBDateEdit* DBE_DataProxOcorrencia = nullptr; // DATA_PROX_OCORRENCIA

protected:
    void FormShow() override;

private:
    platform::DataSource* comentario_;
};

} // namespace tulva::receivables
