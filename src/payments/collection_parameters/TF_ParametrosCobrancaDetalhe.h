#pragma once

#include "frame/TF_DetailGrid5.h"
#include "payments/collection_parameters/TitulosHomologacao.h"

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
class DBGrid;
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
class Area;
class FormBuilder;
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
// layout versions, NF-e XML with the remittance), "Retorno" (the return settings and the grids
// of pledged collection and settlement per wallet; TF_ParametrosCobrancaDetalheRetorno.cpp) and
// "Homologação" (the boleto homologation wizard: its steps, test boletos, test remittance and
// return, term and finalisation; TF_ParametrosCobrancaDetalheHomologacao.cpp, the web service's
// step 1 in TF_ParametrosCobrancaDetalheSincronizacao.cpp).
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
    // The last synchronisation with the boleto web service failed, or none happened.
    bool FBadSync = false;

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

    // ------------------------------------------------------------------------------------------
    // "Retorno" (TF_ParametrosCobrancaDetalheRetorno.cpp): the credit account, the settlement
    // date, the return file's reader and name rules, the pledged collection and the settlement
    // per wallet. The two grids write each row of their own tables the moment it is posted or
    // deleted, apart from the account row's save.

    QString Fn_NumeroConta(const QVariant& conta);
    void B_ContaCreditoRetornoClick();
    void DBEContaCreditoRetornoExit();
    void ckbValidaExtensaoRetornoClick();
    void DBCHK_CobrancaCaucioadaClick();
    void CXDBRDG_TipoCobrancaCaucionadaClick();
    void B_AddParamsCobCaucionadaClick();
    void B_RemoveParamsCobCaucionadaClick();
    void CXG_CobrancaCaucionadaCarteiraButtonClick();
    void B_AddParamsLiqCarteiraClick();
    void B_RemoveParamsLiqCarteiraClick();
    void CXG_ParametrosLiquidacaoCarteiraButtonClick();
    void CXG_ParametrosLiquidacaoTipoBaixaButtonClick();
    void CXG_ParametrosLiquidacaoContaCorrenteButtonClick();
    void CXG_ParametrosLiquidacaoHistoricoButtonClick();
    void Q_Liquidacao_CarteiraBeforePost();
    // The return file's panel, for accounts of the system's own engine only.
    void Pr_HabilitaArquivoRetorno();
    // The grids of the account shown, opened again when the tab becomes active.
    void Pr_AbreGradesRetorno();

    platform::DBEdit* DBEContaCreditoRetorno = nullptr;
    QPushButton* B_ContaCreditoRetorno = nullptr;
    platform::DBEdit* DBTNomeContaCredito = nullptr;
    platform::DBRadioGroup* CXDBRDG_BaixarTituloCom = nullptr;
    QTabWidget* PGC_Retorno = nullptr;
    QWidget* PNL_ArquivoRetorno = nullptr;
    platform::DBEdit* DBEProcessaRetorno = nullptr;
    platform::DBCheckBox* ckbValidaExtensaoRetorno = nullptr;
    QGroupBox* grpValidaExtensaoRetorno = nullptr;
    platform::DBEdit* DBEPrefixoRetorno = nullptr;
    platform::DBEdit* DBEExtensaoRetorno = nullptr;
    platform::DBCheckBox* DBCHK_CobrancaCaucioada = nullptr;
    QGroupBox* GBX_CobrancaCaucionada = nullptr;
    QWidget* PNL_CobrancaCaucionada = nullptr;
    platform::DBRadioGroup* CXDBRDG_TipoCobrancaCaucionada = nullptr;
    platform::DBEdit* DBE_DiasCobrancaCaucionada = nullptr;
    platform::DBGrid* CXG_CobrancaCaucionada = nullptr;
    QWidget* PNL_BotoesCobCaucionada = nullptr;
    QPushButton* B_AddParamsCobCaucionada = nullptr;
    QPushButton* B_RemoveParamsCobCaucionada = nullptr;
    platform::DBGrid* CXG_ParametrosLiquidacao = nullptr;
    QPushButton* B_AddParamsLiqCarteira = nullptr;
    QPushButton* B_RemoveParamsLiqCarteira = nullptr;
    platform::Query* Q_ContaCarteiraCaucionada = nullptr;
    platform::DataSource* DS_ContaCarteiraCaucionada = nullptr;
    platform::Query* Q_Liquidacao_Carteira = nullptr;
    platform::DataSource* DS_Liquidacao_Carteira = nullptr;
    platform::Query* Q_Criterio = nullptr;

    // ------------------------------------------------------------------------------------------
    // "Homologação" (TF_ParametrosCobrancaDetalheHomologacao.cpp): the steps of the account's
    // boleto homologation on its row (PASSO1 .. PASSO5 with their users and moments, the term,
    // HOMOLOGADA), each recorded and saved at once.

    // The step rules on the row (PassosHomologacao.h).
    bool Fn_PassoHabilitado(int n) const;
    bool Fn_PassosConcluidos() const;
    bool Fn_PodeFinalizarHomologacao();
    // Recording: each saves the row and puts it back in edit.
    void Pr_MarcaPasso(int n, const QString& modo); // "C" concludes, anything else undoes
    void Pr_GravaTermo(bool aceito);
    void Pr_GravaHomologacao(int valor);
    void Pr_AtualizaHomologacaoBoleto(int valor, double especie, double conta);
    void Pr_AlternaPasso(int n, QPushButton* botao);
    // The refreshes of buttons and areas.
    void Pr_AtualizaAreasPassos();
    void Pr_AtualizaBotoesPassos();
    void Pr_HabilitaAreaPasso(int n, bool habilitado);
    void Pr_DesabilitaPassosSeguintes(int n);
    void Pr_HabilitaBotoes(const QList<QWidget*>& botoes, bool habilitado);
    void Pr_HabilitaAba(QWidget* pagina, bool habilitado);
    void Pr_AtualizaGlifoPasso(QPushButton* botao);
    void Pr_AtualizaGlifosPassos();
    void Pr_AtualizaBotaoFinalizar();
    // Entering the tab: the row saved when changed, the areas, buttons and finalise button.
    void Pr_PreparaAbaHomologacao();

    // Handlers of the steps, the term and finalising.
    void B_P1Click();
    void B_P2Click();
    void B_P3Click();
    void B_P4Click();
    void CHK_TermoClick();
    void B_FinalizarHomologClick();
    void PGC_HomologChange();

    // Steps 2 and 3: the test titles, their boletos and the test remittance.
    void B_SalvarBoletosEmClick();
    void B_GerarBoletosClick();
    void B_VisualizaBoletoClick();
    void B_DetalhesBoletoGeradoClick();
    void B_ExcluirTitulosClick();
    void SpdB_GerarRemessaClick();
    void DBTArquivoRemessaGeradoClick();
    void Pr_ValidaParametrosHomologacao();
    void Pr_GeraBoletosHomologacao(int quantidade);
    void Pr_GeraBoletosPlugBoleto(); // the web service's accounts: registered, their PDFs stored and joined
    void Pr_SalvaBoletosHomologacao();
    bool Fn_BoletoGerado(double titulo);
    // The test remittance through the boleto web service (its controls are created hidden).
    void B_GeraArquivoHomologClick();
    void B_SalvarRemessaEmClick();
    double Pr_GeraRemessaHomologacao(double numero); // the new remittance's key
    void Pr_VinculaInstrucoesRemessa(double remessa);

    // Step 4: the bank's return; its import through the boleto web service and its processing
    // have buttons of their own that nothing shows.
    void SpdB_ProcessarRetornoClick();
    void B_ImportarArquivoRetornoClick();
    void B_ProcessarRetornoClick();
    void Pr_ImportaArquivoRetorno();
    void Pr_GravaNomeArquivoRetorno(const QString& nome, const QVariant& retorno);
    void Pr_GravaDiretorioRetorno(const QString& diretorio, const QVariant& empresa);
    QString Fn_DiretorioRetorno(const QVariant& empresa);
    void Pr_ValidaArquivoRetornoImportado(const QVariant& retorno);
    void Pr_GravaSituacaoPlugBoleto(const QVariant& retorno);
    QString ArquivoImportado; // the return file last picked in this window
    QString DiretorioRetorno; // the company's return folder

    // Step 1: the account and agreement at the boleto web service
    // (TF_ParametrosCobrancaDetalheSincronizacao.cpp).
    void B_SyncClick();
    void DBTArquivoSyncClick();
    void Pr_RegistraSincronizacao(const QString& usuario, const QString& prefixo, double parametro, const QDateTime& momento,
                                  const QByteArray& conteudo);

    // The test titles' values (a pseudo-random source unless a caller gives its own).
    Sorteio SorteioValores = SorteioPadrao;

    // Controls of the tab.
    QGroupBox* GBX_HomologSync = nullptr;
    platform::DBEdit* DBT_UsuarioSync = nullptr;
    platform::DBEdit* DBT_DataSync = nullptr;
    platform::DBEdit* DBTArquivoSync = nullptr;
    QPushButton* B_Sync = nullptr;
    QPushButton* B_P1 = nullptr;
    QGroupBox* GBX_HomologGerarBoletos = nullptr;
    QLineEdit* EDT_SalvarBoletosEm = nullptr;
    QPushButton* B_SalvarBoletosEm = nullptr;
    QPushButton* B_GerarBoletos = nullptr;
    QPushButton* B_P2 = nullptr;
    QGroupBox* GBX_HomologBoletosGerados = nullptr;
    platform::DBGrid* CXG_BoletosGeradosHomolog = nullptr;
    QPushButton* B_VisualizaBoleto = nullptr;
    QPushButton* B_DetalhesBoletoGerado = nullptr;
    QTabWidget* PGC_Homolog = nullptr;
    QWidget* TBS_HomologGerarRemessa = nullptr;
    QWidget* TBS_HomologProcessarRetorno = nullptr;
    QWidget* TBS_HomologFinalizar = nullptr;
    // Step 3: the remittance number with its lookup (the window owns its exit check).
    platform::DBEdit* DBENumeroRemessa = nullptr;
    QPushButton* SpdB_GerarRemessa = nullptr;
    platform::DBEdit* DBTArquivoRemessaGerado = nullptr;
    platform::DBEdit* DBT_DataRemessa = nullptr;
    platform::DBEdit* DBT_UsuarioRemessa = nullptr;
    QPushButton* B_P3 = nullptr;
    QPushButton* B_GeraArquivoHomolog = nullptr;
    QWidget* Pn_SalvarEm = nullptr;
    QLineEdit* EDT_SalvarRemessaEm = nullptr;
    QPushButton* B_SalvarRemessaEm = nullptr;
    // Step 4: the return number with its lookup (its exit check is the window's) and the return's lines.
    QWidget* PNL_Passo4TOP = nullptr;
    platform::DBEdit* DBEdit_NumeroRetorno = nullptr;
    QPushButton* SpdB_ProcessarRetorno = nullptr;
    platform::DBEdit* DBT_NomeArquivoRetorno = nullptr;
    platform::DBEdit* DBT_DataRetorno = nullptr;
    QPushButton* B_P4 = nullptr;
    QPushButton* B_ImportarArquivoRetorno = nullptr;
    QPushButton* B_ProcessarRetorno = nullptr;
    platform::DBGrid* CXG_ProcessarRetorno = nullptr;
    // Step 5: the term and finalising.
    QGroupBox* GBX_Termo = nullptr;
    platform::DBCheckBox* CHK_Termo = nullptr;
    platform::DBEdit* DBT_UsuarioTermo = nullptr;
    platform::DBEdit* DBT_DataTermo = nullptr;
    QGroupBox* GBX_Finalizar = nullptr;
    platform::DBEdit* DBTDataFinalizar = nullptr;
    platform::DBEdit* DBTUsuarioFinalizar = nullptr;
    QPushButton* B_ExcluirTitulos = nullptr;
    QPushButton* B_FinalizarHomolog = nullptr;
    // The two pictures the step buttons take (undo, check), hidden.
    QPushButton* RefreshGlyph = nullptr;
    QPushButton* CheckGlyph = nullptr;

    platform::Query* Q_BoletosHomolog = nullptr;
    platform::DataSource* DS_BoletosHomolog = nullptr;
    // The account's boleto observation, sent with its test boletos to the boleto web service.
    platform::Query* Q_Obs_Banco = nullptr;
    // The boleto data of the test titles for the boleto web service (SqlPlugBoletoHomologacao).
    platform::Query* Q_PlugBoleto = nullptr;
    platform::Query* Q_Retorno = nullptr;
    platform::Query* Q_ProcessaRetorno = nullptr;
    // Every return of the account, with the newest key among them.
    platform::Query* Q_InfoRetorno = nullptr;
    platform::DataSource* DS_ProcessaRetorno = nullptr;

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
    void changeEvent(QEvent* event) override;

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
    void montaHomologacao(platform::FormBuilder& ui, platform::Area& aba);
    void montaRetorno(platform::FormBuilder& ui, platform::Area& aba);
    void salvaContaNova(); // a row being inserted is saved first, for a grid row needs its key
    // The enabled colour (clWindow) or the disabled one (clBtnFace) of an edit.
    static void Colore(QWidget* w, bool janela);
    void gravaLinha(); // saves the row and puts it back in edit
    void reabreBoletosHomolog();
    void reabreProcessaRetorno();
    QVariant especieLinha() const; // the row's charge species (its CODIGO_CONVENIO)

    TF_ParametrosCobranca& lista_;
    platform::DataSource* DS_MainTable_ = nullptr;
    platform::MemDataset* tiposConta_ = nullptr;
    platform::MemDataset* aceites_ = nullptr;
    bool FContaDuplicada = false;
    bool FContaCreditoDuplicada = false;
    bool FContaCreditoEscolhida = false; // the credit account was chosen in its lookup
    bool FContaLiquidacaoEscolhida = false;
    QString FFaixaInicial;
};

} // namespace tulva::payments
