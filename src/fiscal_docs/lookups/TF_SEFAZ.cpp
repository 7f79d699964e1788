// The taxpayer registry dialog and hidden worker.
#include "fiscal_docs/lookups/TF_SEFAZ.h"

#include "platform/FormBuilder.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tulva::fiscal_docs::lookups {

QPointer<TF_SEFAZ> F_SEFAZ;


QString NomeDocumento(TTipoDocumentoConsulta tipo)
{
    switch (tipo) {
    case TTipoDocumentoConsulta::tdIE: return QStringLiteral("IE");
    case TTipoDocumentoConsulta::tdCPF: return QStringLiteral("CPF");
    default: return QStringLiteral("CNPJ");
    }
}

namespace {
const QStringList kUFs = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                          "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
}

TF_SEFAZ::TF_SEFAZ(platform::Connection& banco, ConfiguracaoCep cep, QWidget* parent)
    : frame::TF_Global_Form(parent), banco_(banco)
{
    setObjectName(QStringLiteral("F_SEFAZ"));
    setWindowTitle(QStringLiteral("Consulta Cadastro"));
    registro_ = std::make_unique<ConsultaSefaz>(banco_, [this](const QString& t) { progresso(t); });
    cep_ = std::make_unique<PesquisaCep>(banco_, std::move(cep));

    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    platform::Area consulta = corpo.nested(platform::Arrange::Grid);
    lblDocumento = consulta.label(QStringLiteral("lblDocumento"), QStringLiteral("CNPJ"), platform::at(0, 0));
    edtDocumento = consulta.lineEdit(QStringLiteral("edtDocumento"), {}, platform::at(0, 1));
    edtDocumento->setReadOnly(true);
    cbUF = consulta.combo(QStringLiteral("cbUF"), QStringLiteral("UF"), platform::at(1, 1));
    cbUF->addItems(kUFs);
    cbUF->setEditable(false); // selection only
    B_Prosseguir = consulta.button(QStringLiteral("B_Prosseguir"), QStringLiteral("&Prosseguir"), platform::at(1, 2));
    lblProgresso = corpo.label(QStringLiteral("lblProgresso"), {});
    lblProgresso->setWordWrap(true);
    platform::Area resultado = corpo.panel(QStringLiteral("pnlResultado"), platform::Arrange::Column);
    pnlResultado = resultado.widget();
    lblNome = resultado.label(QStringLiteral("lblNome"), {});
    rbEnderecoSefaz = resultado.radio(QStringLiteral("rbEnderecoSefaz"), {});
    rbEnderecoCep = resultado.radio(QStringLiteral("rbEnderecoCep"), {});
    lblCep = resultado.label(QStringLiteral("lblCep"), {});
    B_Confirmar = resultado.button(QStringLiteral("B_Confirmar"), QStringLiteral("C&onfirmar"));
    rbEnderecoSefaz->setChecked(true);
    ui.on(B_Prosseguir, [this] { ProsseguirClick(); });
    ui.on(B_Confirmar, [this] { ConfirmarClick(); });
    setMinimumWidth(560);
}

TF_SEFAZ::~TF_SEFAZ() = default;

void TF_SEFAZ::progresso(const QString& texto)
{
    lblProgresso->setText(texto);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_SEFAZ::Inicializa(double CodigoEmpresa)
{
    _CodigoEmpresa = CodigoEmpresa;
    registro_->Inicializa(CodigoEmpresa);
    _Resultado = kSemResposta;
}

int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF)
{
    _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    _Documento = CNPJ;
    const int r = registro_->ConsultaCNPJ(CodigoEmpresa, CNPJ, UF);
    lblNome->setText(registro_->rotuloNome);
    rbEnderecoSefaz->setText(registro_->rotuloEndereco);
    lblCep->setText(registro_->rotuloCep);
    return r;
}

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ)
{
    _CodigoEmpresa = CodigoEmpresa;
    _Documento = CNPJ;
    _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    _Resultado = kSemResposta;
    platform::Dialogs::exec(*this);
    return _Resultado;
}

void TF_SEFAZ::FormShow()
{
    lblDocumento->setText(NomeDocumento(_TipoDocumento));
    edtDocumento->setText(_Documento);
    pnlResultado->hide();
    B_Confirmar->setEnabled(false);
    adjustSize();
    lblProgresso->setText(QStringLiteral("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."));
}

void TF_SEFAZ::ProsseguirClick()
{
    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cbUF->currentText());
    rbEnderecoSefaz->setChecked(true);
    rbEnderecoCep->setEnabled(true);
    rbEnderecoCep->setText({});
    if (_Resultado == kHabilitado || _Resultado == kNaoHabilitado) {
        progresso(QStringLiteral("Validando CEP..."));
        if (!XMLCadastro().CEP.isEmpty()) {
            switch (cep_->Consulta(XMLCadastro().CEP)) {
            case -1:
                progresso(QStringLiteral("CEP não encontrado!"));
                rbEnderecoCep->setText(QStringLiteral("CEP não encontrado!"));
                rbEnderecoCep->setEnabled(false);
                _Resultado = kCepNaoEncontrado;
                break;
            case 0: {
                progresso(QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
                const TDadosCEP& d = cep_->Dados;
                rbEnderecoCep->setText(d.Endereco + u' ' + d.Bairro + u' ' + d.Municipio + u'-' + d.UF);
                // After the postal-code step, 0 says the postal code was found (for an enabled
                // registration and for one that is not, as the outcome codes define it).
                _Resultado = kHabilitado;
                break;
            }
            default:
                progresso(QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente "
                                         "consultar novamente."));
                _Resultado = kCepSemComunicacao;
            }
        }
    }
    if (_Resultado == kHabilitado || _Resultado == kNaoHabilitado || _Resultado == kCepNaoEncontrado) {
        pnlResultado->show();
        B_Confirmar->setEnabled(true);
        adjustSize();
        return;
    }
    if (platform::Messages::confirmacao(QStringLiteral("Deseja efetuar nova consulta?"))) {
        cbUF->setFocus();
        return;
    }
    reject();
}

void TF_SEFAZ::ConfirmarClick()
{
    if (rbEnderecoCep->isChecked()) {
        const TDadosCEP& d = cep_->Dados;
        TXMLCadastro& c = XMLCadastro();
        c.Endereco = d.Endereco;
        c.Bairro = d.Bairro;
        c.Cidade = d.Municipio;
        c.UF = d.UF;
        c.Numero.clear();
    }
    accept();
}

} // namespace tulva::fiscal_docs::lookups
