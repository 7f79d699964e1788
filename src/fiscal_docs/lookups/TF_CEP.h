#pragma once

#include "fiscal_docs/lookups/ConsultaCep.h"
#include "frame/TF_Global_Form.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tulva::platform {
class DBGrid;
class DataSource;
class MemDataset;
}

namespace tulva::fiscal_docs::lookups {

// "Pesquisa CEP": the postal-code lookup (Consulta) and its search by address (Pesquisa): the
// street, district, municipality and UF (upper case) and the limit ("Limitar ao máximo", 30)
// sent to the service by "&Localizar" (F3), the answers listed for the user to pick by a double
// click, "&OK" or Enter; "&Cancela" or Esc leaves. A failing search reaches the error form and
// leaves the list as it was.
class TF_CEP : public frame::TF_Global_Form {
    Q_OBJECT
public:
    TF_CEP(platform::Connection& banco, ConfiguracaoCep configuracao = ConfiguracaoCep::Le(), QWidget* parent = nullptr);

    QLineEdit* edtEndereco = nullptr;
    QLineEdit* edtBairro = nullptr;
    QLineEdit* edtMunicipio = nullptr;
    QLineEdit* edtUF = nullptr;
    QSpinBox* edtLimite = nullptr;
    QPushButton* B_Localizar = nullptr;
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancela = nullptr;
    platform::MemDataset* Q_Cep = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;

    int Consulta(const QString& pCEP) { return pesquisa_.Consulta(pCEP); }
    // The search, modal: -2 when the user leaves without OK, else Consulta of the chosen code.
    int Pesquisa();
    const TDadosCEP& Dados() const { return pesquisa_.Dados; }
    PesquisaCep& pesquisa() { return pesquisa_; }

    void LocalizarClick();

private:
    PesquisaCep pesquisa_;
    platform::DataSource* DS_Cep = nullptr;
};

} // namespace tulva::fiscal_docs::lookups
