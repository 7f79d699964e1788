#pragma once

#include "frame/TF_DetailGrid5.h"

#include <QPointer>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace tulva::platform {
class Connection;
class DBCheckBox;
class DBComboBox;
class DBEdit;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class DataSource;
class Dataset;
class MemDataset;
class Query;
class TNumEdit;
} // namespace tulva::platform

namespace tulva::payments {

class TF_ParametrosCobranca;

// "Detalhes Parâmetros de Cobrança": one collection account (a row of
// TULVA_FIN.PARAMETROS_COBRANCA: bank account, charge species and wallet) of the list window
// "Parâmetros de Cobrança", which makes it for each new, alter and delete and frees it before its
// handler returns. The window has no dataset of its own for the account: every control is bound
// to the list's DS_MainTable, and NovoRegistro / AlteraRegistro / ExcluiRegistro take the list's
// MainTable. It reads the list's company and its name, and turns on the list's observation
// question (VerificaMensagemGerarObservacaoPadraoVariaveis) when it saves or closes. Saving posts
// the list's row, whose before-post handler reads SequencialCC, SequencialContaCredito,
// ValidaCamposEssenciais and SituacaoHomolocacao and calls AtualizaTabelas or
// Pr_InsereCarteira; its after-post handler calls Pr_AtualizaNumeroBoleto.
//
// A red "*" beside a control marks an essential value (ColunasEssenciais), as the legend at the
// bottom says.
//
// Tabs: "Convênio" (the agreement), "Boleto" (header data, the nosso-número range, the
// beneficiary, the guarantor and the observation), "Remessa" (remittance type, file naming and
// layout versions, NF-e XML with the remittance), "Retorno" and "Homologação" (their own windows'
// parts, pages here).
class TF_ParametrosCobrancaDetalhe : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ParametrosCobrancaDetalhe(TF_ParametrosCobranca& lista);
    ~TF_ParametrosCobrancaDetalhe() override;

    // Read by the list window's save.
    double SequencialCC = 0;
    double SequencialContaCredito = 0;
    bool ContaValida = false;
    double CodigoBanco = 0;
    bool ValidaCamposEssenciais = false;
    bool SituacaoHomolocacao = false;
    bool Usuario_admin = false;

    // Called by the list window's save (propagation rows) and after its post (the boleto label).
    void AtualizaTabelas();
    void Pr_InsereCarteira(double P_CodigoCarteira, double P_IdEspecieCobranca);
    void Pr_ValidaParametroCobrancaOrigem();
    void Pr_AtualizaNumeroBoleto();

    // Routines of the window, also used by its homologation tab.
    void Pr_HabilitaPainel(QWidget* painel, bool habilitado);
    void Pr_HabilitaGrupo(QGroupBox* grupo, bool habilitado);
    void Pr_HabilitaCampos(QWidget* form, bool habilitado, bool corJanela);
    void Pr_CarregaContaCorrente(const QVariant& conta);
    void Pr_PreencheParametrosBanco(const QVariant& conta);
    void Pr_LimpaCabecalho(bool foca);
    void Pr_HabilitaArquivoRemessa();
    void Pr_BloqueiaConta();
    void Pr_CarregaTiposRemessa();
    void Pr_AtualizaControles();

    // Handlers.
    void B_ContaCorrenteClick();
    void EDT_ContaCorrenteExit();
    void CMB_TipoChange();
    void CXRDG_CNABClick();
    void CMB_TipoRemessaChange();
    void PGC_MainChange();
    void B_EspecieClick();
    void B_ContaContabilClick();
    void B_InstrucaoRegistroClick();
    void DBEEspecieExit();
    void DBEContaContabilExit();
    void DBEInstrucaoRegistroExit();
    void CXDBSPE_DiasProtestoExit();
    void CXDBSPE_DiasDevolucaoExit();
    void DBENumeroRemessaExit();
    void DBEdit_NumeroRetornoExit();
    void DBEInicioFaixaEnter();
    void DBEInicioFaixaExit();
    void B_UFClick();
    void B_CEPClick();
    void B_AutoTextoRemessaClick();
    void b_VariaveisOBSClick();
    void btnVariaveisPrefixoClick();
    void btnVariaveisExtensaoClick();
    void btnDiretorioClick();
    void DBEUFBeneficiarioExit();
    void DBECepBeneficiarioExit();
    void DBEAutoTextoRemessaExit();
    void DBCHK_ImprimeEndBeneficiarioClick();
    void DBCHK_ImprimeSacadorAvalistaClick();
    void DBCHK_GerarRemessaNFEClick();
    void ckbIgnorarPadroesPrefixoClick();
    void ckbIgnorarPadroesExtensaoClick();
    void PGC_BoletoChange();

    // Header.
    QWidget* PNL_Top = nullptr;
    QLabel* LBL_Empresa = nullptr;
    QLineEdit* EDT_ContaCorrente = nullptr;
    QPushButton* B_ContaCorrente = nullptr;
    QLabel* LBLDescConta = nullptr;
    QLabel* LBL_DigitoConta = nullptr;
    QLabel* LBLDescBanco = nullptr;
    QLabel* LBLDescAgencia = nullptr;
    platform::DBLookupComboBox* DBCMB_TipoConta = nullptr;
    platform::DBRadioGroup* CXRDG_CNAB = nullptr;
    platform::DBEdit* DBT_Situacao = nullptr;
    platform::DBEdit* DBT_UsuarioHomolog = nullptr;
    platform::DBEdit* DBT_DataHomolog = nullptr;
    platform::DBEdit* DBT_Convenio = nullptr;
    platform::DBEdit* DBT_Carteira = nullptr;
    QTabWidget* PGC_Main = nullptr;
    QWidget* TBS_Convenio = nullptr;
    QWidget* TBS_Boleto = nullptr;
    QWidget* TBS_Remessa = nullptr;
    QWidget* TBS_Retorno = nullptr;
    QWidget* TBS_Homolog = nullptr;

    // "Convênio".
    platform::DBRadioGroup* CXDBRDG_TipoCobranca = nullptr;
    platform::DBRadioGroup* CXDBRG_ImprimeBoleto = nullptr;
    platform::DBEdit* DBECodigo = nullptr;
    platform::DBEdit* DBEDescricao = nullptr;
    platform::DBEdit* DBECarteiraBoleto = nullptr;
    platform::DBEdit* DBECarteiraRemessa = nullptr;
    platform::TNumEdit* CXDBSPE_DiasProtesto = nullptr;
    platform::TNumEdit* CXDBSPE_DiasDevolucao = nullptr;
    platform::DBEdit* DBE1Instrucao = nullptr;
    platform::DBEdit* DBE2Instrucao = nullptr;
    platform::DBEdit* DBEVariacao = nullptr;
    platform::DBEdit* DBEEspecieBoleto = nullptr;
    platform::DBEdit* DBE_PrefixoBoleto = nullptr;
    platform::DBEdit* DBEIdEmpresa = nullptr;
    platform::DBEdit* DBECodEmpBanco = nullptr;
    platform::DBEdit* DBEEspecie = nullptr;
    QPushButton* B_Especie = nullptr;
    platform::DBEdit* DBTDescEspecie = nullptr;
    platform::DBEdit* DBEContaContabil = nullptr;
    QPushButton* B_ContaContabil = nullptr;
    platform::DBEdit* DBTDescContaContabil = nullptr;
    platform::DBEdit* DBEMoraDiaria = nullptr;
    platform::DBEdit* DBEMulta = nullptr;
    QLabel* LBL_DiasVencimento = nullptr;
    platform::TNumEdit* cxDiasVencimento = nullptr;
    platform::DBRadioGroup* CXDBRG_Vencimento = nullptr;
    platform::DBCheckBox* DBCHK_NaoImprimir = nullptr;
    platform::DBEdit* DBEInstrucaoRegistro = nullptr;
    QPushButton* B_InstrucaoRegistro = nullptr;
    platform::DBEdit* DBTDescInstrucao = nullptr;

    // "Boleto".
    platform::DBRadioGroup* CXDBRDG_NumeroDoc = nullptr;
    platform::DBEdit* DBEPostoAgencia = nullptr;
    platform::DBComboBox* DCBMAceite = nullptr;
    platform::DBEdit* DBEUsoBanco = nullptr;
    platform::DBEdit* DBEPrefixoN = nullptr;
    platform::DBEdit* DBECip = nullptr;
    platform::DBEdit* DBELocalPagamento = nullptr;
    platform::DBCheckBox* DBCHK_ImprimeLinhaDigitavel = nullptr;
    platform::DBEdit* DBECodigoOperacao = nullptr;
    QGroupBox* GBX_NossoNumero = nullptr;
    platform::DBEdit* DBEInicioFaixa = nullptr;
    platform::DBEdit* DBEFimFaixa = nullptr;
    platform::DBEdit* DBEPrefixoCodConvenio = nullptr;
    platform::DBEdit* DBEQtAviso = nullptr;
    platform::DBCheckBox* CHK_AvisoTerminoFaixa = nullptr;
    platform::DBCheckBox* CHK_RegraPadraoNossoNumero = nullptr;
    QLabel* lblNumeroBoleto = nullptr;
    QTabWidget* PGC_Boleto = nullptr;
    QWidget* TBS_Beneficiario = nullptr;
    QWidget* TBS_SacadorAvalista = nullptr;
    QWidget* TBS_Observacoes = nullptr;
    platform::DBEdit* DBEBeneficiario = nullptr;
    platform::DBEdit* DBEBeneficiarioDigito = nullptr;
    platform::DBEdit* DBENomeBeneficiario = nullptr;
    platform::DBEdit* DBEdt_CodigoConvenioPagamento = nullptr;
    platform::DBCheckBox* DBCHK_ImprimeEndBeneficiario = nullptr;
    QGroupBox* GBX_Beneficiario = nullptr;
    platform::DBEdit* DBEEnderecoBeneficiario = nullptr;
    platform::DBEdit* DBENumeroBeneficiario = nullptr;
    platform::DBEdit* DBEBairroBeneficiario = nullptr;
    platform::DBEdit* DBECidadeBeneficiario = nullptr;
    platform::DBEdit* DBEUFBeneficiario = nullptr;
    QPushButton* B_UF = nullptr;
    platform::DBEdit* DBTDescUF = nullptr;
    platform::DBEdit* DBECepBeneficiario = nullptr;
    QPushButton* B_CEP = nullptr;
    platform::DBCheckBox* DBCHK_ImprimeSacadorAvalista = nullptr;
    QGroupBox* GBX_SacadorAvalista = nullptr;
    platform::DBEdit* DBENomeSacadorAvalista = nullptr;
    platform::DBRadioGroup* CXDBRDG_TipoPessoa = nullptr;
    platform::DBEdit* DBECPFCNPJ = nullptr;
    platform::DBRadioGroup* CXDBRDG_Responsabilidade = nullptr;
    platform::DBMemo* DBMObsBoleto = nullptr;
    QPushButton* b_VariaveisOBS = nullptr;
    platform::DBCheckBox* DBCHK_GeraObservacaoPadraoVariaveis = nullptr;

    // "Remessa".
    QComboBox* CMB_TipoRemessa = nullptr;
    platform::DBCheckBox* DBCHK_ReiniciaNumeracao = nullptr;
    platform::DBRadioGroup* CXDBRDG_EnviarCNPJ = nullptr;
    QTabWidget* PGC_Remessa = nullptr;
    QWidget* TBS_Arquivo = nullptr;
    platform::DBEdit* DBEGeraRemessa = nullptr;
    platform::DBEdit* DBEPrefixoRemessa = nullptr;
    QPushButton* btnVariaveisPrefixo = nullptr;
    platform::DBCheckBox* ckbIgnorarPadroesPrefixo = nullptr;
    platform::DBEdit* DBEExtensaoRemessa = nullptr;
    QPushButton* btnVariaveisExtensao = nullptr;
    platform::DBCheckBox* ckbIgnorarPadroesExtensao = nullptr;
    platform::DBEdit* DBEVersaoLayoutArquivoRemessa = nullptr;
    platform::DBEdit* DBEVersaoLayoutLoteRemessa = nullptr;
    platform::DBEdit* DBEDensidadeGravacaoRemessa = nullptr;
    platform::DBEdit* DBEDiretorioRemessa = nullptr;
    QPushButton* btnDiretorio = nullptr;
    platform::DBCheckBox* DBCHK_GerarRemessaNFE = nullptr;
    QGroupBox* GBX_Remessa = nullptr;
    platform::DBEdit* DBEAutoTextoRemessa = nullptr;
    QPushButton* B_AutoTextoRemessa = nullptr;
    platform::DBEdit* DBTDescAutoTexto = nullptr;
    platform::DBEdit* DBEEmailRemessa = nullptr;

    // Homologation steps 3 and 4: the remittance and return numbers (laid out by the
    // homologation tab; the window owns their exit checks).
    platform::DBEdit* DBENumeroRemessa = nullptr;
    platform::DBEdit* DBEdit_NumeroRetorno = nullptr;

    platform::Query* Q_Conta = nullptr;
    platform::Query* Q_InformacoesConta = nullptr;
    platform::Query* Q_ParametrosEmpresa = nullptr;

protected:
    void FormShow() override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    void B_SairClick() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Connection& banco() const;
    platform::Dataset& linha() const;
    bool Editando() const;
    bool Inserindo() const;
    void mostraConta(); // the header's labels from Q_Conta
    QVariant pesquisa(const QString& sql, int coluna, int operador, int campoPadrao, bool busca = true);
    void avisaVerificaMensagem();
    void acrescentaVariavel(platform::DBEdit* edit, const QString& coluna);
    void marcaEssenciais();

    TF_ParametrosCobranca& lista_;
    platform::DataSource* DS_MainTable_ = nullptr;
    platform::MemDataset* tiposConta_ = nullptr;
    platform::MemDataset* aceites_ = nullptr;
    bool FContaDuplicada = false;
    bool FContaCreditoDuplicada = false;
    bool FBadSync = false;
    QString FFaixaInicial;
};

} // namespace tulva::payments
