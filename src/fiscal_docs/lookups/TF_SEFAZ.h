#pragma once

#include "fiscal_docs/lookups/ConsultaCep.h"
#include "fiscal_docs/lookups/ConsultaSefaz.h"
#include "frame/TF_Global_Form.h"

#include <QPointer>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tulva::fiscal_docs::lookups {

enum class TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };
QString NomeDocumento(TTipoDocumentoConsulta tipo); // "CNPJ", "IE", "CPF"

// "Consulta Cadastro": the taxpayer registry as a dialog (ConsultaNovoCNPJ: the user picks the UF,
// "&Prosseguir", the registry's address checked against the postal-code service, the address
// chosen, "C&onfirmar") or as a hidden worker (ConsultaCNPJ, XMLCadastro). The form owns its
// postal-code lookup for its whole life.
class TF_SEFAZ : public frame::TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_SEFAZ(platform::Connection& banco, ConfiguracaoCep cep = ConfiguracaoCep::Le(), QWidget* parent = nullptr);
    ~TF_SEFAZ() override;

    QLabel* lblDocumento = nullptr;
    QLineEdit* edtDocumento = nullptr;
    QComboBox* cbUF = nullptr;
    QPushButton* B_Prosseguir = nullptr;
    QLabel* lblProgresso = nullptr;
    QWidget* pnlResultado = nullptr;
    QLabel* lblNome = nullptr;
    QRadioButton* rbEnderecoSefaz = nullptr;
    QRadioButton* rbEnderecoCep = nullptr;
    QLabel* lblCep = nullptr;
    QPushButton* B_Confirmar = nullptr;

    // The registry about the CNPJ in the UF: the outcome (0, 1 or -1), XMLCadastro and the labels.
    int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF);
    // The dialog, modal: its outcome (0 enabled or postal code found, 1 not enabled, 3 postal
    // code unknown to the service, 9 service unreachable, -1 no answer or cancelled).
    int ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ);
    void Inicializa(double CodigoEmpresa);

    TXMLCadastro& XMLCadastro() { return registro_->XMLCadastro; }
    int _Resultado = kSemResposta;
    PesquisaCep& _F_CEP() { return *cep_; }

protected:
    void FormShow() override;

private:
    void ProsseguirClick();
    void ConfirmarClick();
    void progresso(const QString& texto);

    platform::Connection& banco_;
    std::unique_ptr<ConsultaSefaz> registro_;
    std::unique_ptr<PesquisaCep> cep_;
    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    QString _Documento;
};

// The consultation's global: the order list creates one, owned by it, and frees it when it goes.
extern QPointer<TF_SEFAZ> F_SEFAZ;

} // namespace tulva::fiscal_docs::lookups
