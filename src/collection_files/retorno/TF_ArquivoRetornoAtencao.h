#pragma once

#include "collection_files/base/TCF_Single_Form7.h"

class QLabel;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::cob::retorno {

class TF_ArquivoRetorno;

// "Arquivo de Retorno Atenção": the pending returns of the console's company. A double click on
// one locates it on the console (its bank, its day) and closes the window.
class TF_ArquivoRetornoAtencao : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_ArquivoRetornoAtencao(TF_ArquivoRetorno* console, QWidget* parent = nullptr);

    platform::Query* Main_QRY = nullptr;
    platform::DataSource* Main_DTS = nullptr;
    platform::DBGrid* grdAtencaoTV = nullptr;
    QLabel* lblTotal = nullptr;

    void grdAtencaoTVDblClick();

protected:
    void FormShow() override;

private:
    TF_ArquivoRetorno* console_;
};

} // namespace tulva::cob::retorno
