#pragma once

#include "frame/TCF_Global_Form7.h"

#include <QPointer>

class QLabel;

namespace tulva::platform {
class DBDateEdit;
class DBGrid;
class Query;
} // namespace tulva::platform

namespace tulva::cob::remessa {

class TF_ArquivoRemessa;
class TF_RemessaPlugBoleto;

// "Remessas Geradas", the second step of the boleto web service's wizard: the remittances of the
// account made today whose numbers the run wrote (selection key 77), with their kind, titles and
// value. "Voltar" (or any other way of closing) goes back to the first step; "Concluir" ends the
// wizard, the remittances kept.
class TF_RemessaPlugBoleto_Detalhe : public frame::TCF_Global_Form7 {
    Q_OBJECT
public:
    TF_RemessaPlugBoleto_Detalhe(TF_ArquivoRemessa* console, QWidget* parent = nullptr);

    platform::DBDateEdit* CXD_DataRemessa = nullptr;
    QLabel* LBL_Conta = nullptr;
    platform::DBGrid* CXG_Remessas = nullptr;
    QPushButton* B_Voltar = nullptr;
    QPushButton* B_Concluir = nullptr;
    platform::Query* Q_Geradas = nullptr;

    // The first step, shown again when this one closes.
    QPointer<TF_RemessaPlugBoleto> FormularioAnterior;

    void B_ConcluirClick();

protected:
    void FormShow() override;
    void done(int resultado) override;

private:
    QPointer<TF_ArquivoRemessa> console_;
};

} // namespace tulva::cob::remessa
