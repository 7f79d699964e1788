#pragma once

#include "frame/TF_DetailGrid2.h"
#include "platform/Sql.h"
#include "receivables/CancelamentoBaixaTitulo.h"
#include "receivables/ComissaoTitulo.h"
#include "receivables/ContaCorrenteTitulo.h"
#include "receivables/ConversaoTitulo.h"
#include "receivables/HistoricoRecebimentoTitulo.h"
#include "receivables/NegociacaoTitulo.h"
#include "receivables/RegrasGravacaoTitulo.h"
#include "receivables/SerasaTitulo.h"
#include "receivables/TravasTitulo.h"

#include <QPointer>

#include <memory>

class QGroupBox;
class QLabel;
class QTabWidget;

namespace tulva::platform {
class DBDateEdit;
class DBGrid;
class DBEdit;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::receivables {

class AbaBoletoTitulo;
class AbaComentariosTitulo;
class AbaInstrucoesTitulo;
class AbaObservacoesTitulo;
class AprovacaoTitulo;
class TF_GerarParcelasContasReceber;
class TF_Titulo_Receber_Novo;

// "Detalhes do Título a Receber": one receivable title of its titles list, edited in the list's
// own row (Q_Titulo_Receber through DS_Titulo_Receber); it has no dataset of its own for the title.
// One instance per list, made by the list and released with it (global F_Titulo_Receber_Novo_Detalhe).
//
// Openings: the list's "&Novo" (NovoRegistro), "&Altera" (AlteraRegistro) and "&Exclui"
// (ExcluiRegistro, not shown); consultation (Consulta: the row shown, every control disabled but
// "&Sair", also after every activation and tab change); headless (ExibeSemJanela: the show steps
// without the window, for the list's boleto run).
//
// Every show runs the show steps in their order (FormShow), so nothing of an earlier title stays.
// Saving is the base's Grava: post, apply, OnCommit(0) (the after-save writes, inside the save's
// transaction), commit.
class TF_Titulo_Receber_Novo_Detalhe : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo* lista);
    ~TF_Titulo_Receber_Novo_Detalhe() override;

    // Form state other windows and the save rules read or set.
    bool PesquisarConta = false;
    double NewCodBanco = 0, OldCodBanco = 0;
    int gerou_parcela = 0;
    int gerou_abatimento_integral = 0;
    double mora = 0, multa = 0;
    double old_banco = 0, new_banco = 0, old_conta = 0, new_conta = 0;
    int plano_contas_unificado = 0;
    int nUtilizaEmpresaLocal = 0;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool vErroHomologacao = false;
    bool vMostrouTelaImpressaoBoleto = false;
    // Set by an opener (the outgoing-note window's new title): the origin group stays disabled
    // through the show steps.
    bool TravaOrigem = false;
    // The homologation checks that stopped titles of the list's boleto run (their divergence
    // rows kept for the run's report, removed after it).
    QList<double> VerificacoesHomologacao;

    // The openers hide tool-bar buttons ("G&erar Parcelas" in a consultation, "&Novo" for an invoiced title).
    using frame::TF_Global_Form::EscondeBotao;

    // The consultation opening: the row shown read-only, nothing left pending.
    void Consulta(platform::Query& tabela);
    bool EmConsulta() const { return consulta_; }
    // The headless run of the list's boleto action: the show steps without showing the window.
    void ExibeSemJanela();

    // Routines beside the boleto section, called by the show and the value exit.
    void AtualizaEdicaoDataEmissao();
    void AjustaPaineisMoeda(bool estrangeira);
    void TravaBoletoPorAutorizacao();
    // The consultation lock: every control disabled, "&Sair" enabled.
    void BloqueiaControles();
    // The save-time account check, on the list's row; a refusal shows its message and aborts.
    void ValidaContaCorrente();
    // The checks before the list's row is posted (installed by the list on Q_Titulo_Receber).
    void Q_Titulo_ReceberBeforePost();
    // The start of an edit of the list's row (installed by the list): the origin items an
    // existing title may not take are disabled.
    void Q_Titulo_ReceberAfterEdit();
    // The account lookup of the title's bank; the chosen row's column (1-based), Null when cancelled.
    QVariant pesquisaContaCorrente(int colunaRetorno);
    // The ledger account of a commitment: its single cost object filled and locked, a free cost
    // object where the account has a cost centre, none (cleared and locked) otherwise.
    void verifica_conta_contabil(const QVariant& codigoEmpenho);
    // What the last verifica_conta_contabil read (the list's save checks read it too).
    const ContaContabil& Q_ContaContabil() const { return contaContabil_; }
    // The account of a key: its name put into the title's NOME_CONTA_CORRENTE; false when the
    // key names no account.
    bool BuscarDadosConta(const QVariant& sequencialContaCorrente);
    // The account lookup button: the chosen account's key, number and name on the title.
    void B_ContaCorrenteClick();
    // The tab-change dispatcher.
    void PageControlChange();
    // The commission and cancellation lists, opened when the titles list's dataset opens; they
    // follow the list's current row.
    void AbreListasDoTitulo();

    // The read-only tabs, each its own unit.
    std::unique_ptr<AbaHistoricoRecebimento> HistoricoRecebimento;
    std::unique_ptr<AbaNegociacao> Negociacao;
    std::unique_ptr<AbaConversao> Conversao;
    std::unique_ptr<AbaSerasa> Serasa;
    std::unique_ptr<AbaComissao> Comissao;
    std::unique_ptr<AbaHistCancelamento> HistCancelamento;

    // The title's row read back from the database after an instruction (RecarregaTituloReceber).
    void AtualizaTituloReceber();
    // The discount and local-company locks of stored instructions of kinds "T" and "L".
    void AplicaTravasInstrucoes();
    // The title's fields restricted (a manual title sent for approval) or all editable.
    void HabilitaCamposTitulo(bool restrito);
    bool SemJanela() const { return semJanela_; }
    TF_Titulo_Receber_Novo& Lista() const { return *lista_; }

    // The tabs with rows of their own and the approval, each its own unit.
    AbaInstrucoesTitulo* Instrucoes = nullptr;
    AbaObservacoesTitulo* Observacoes = nullptr;
    AbaComentariosTitulo* Comentarios = nullptr;
    AprovacaoTitulo* Aprovacao = nullptr;
    QPushButton* B_EnviarAprovacao = nullptr;

    platform::Query* Q_Titulo_Receber = nullptr;
    platform::DataSource* DS_Titulo_Receber = nullptr;
    platform::Query* Q_Documento = nullptr;
    platform::Query* Q_Parametros = nullptr;
    platform::Query* Q_Indice = nullptr;       // the indices the profit-and-loss combo offers
    platform::DataSource* DS_Indice = nullptr;
    platform::Query* Q_Cotacao = nullptr;      // exchange values of a title being entered

    QPushButton* B_GerarParcelas = nullptr;
    TF_GerarParcelasContasReceber* GerarParcelas = nullptr; // the instalment dialog, owned here
    QWidget* pnlCabecalho = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TS_Documento = nullptr;
    QWidget* TS_Instrucoes = nullptr;
    QWidget* TS_Boleto = nullptr;
    QWidget* TS_Negociacao = nullptr;
    QWidget* TS_HistoricoRecebimento = nullptr;
    QWidget* TS_Conversao = nullptr;
    QWidget* TS_Serasa = nullptr;
    QWidget* TS_LucrosPerdas = nullptr;
    QWidget* TS_Observacoes = nullptr;
    QWidget* TS_Comentarios = nullptr;
    QWidget* TS_Comissao = nullptr;
    QWidget* TS_HistCancelamento = nullptr;

    // Header.
    platform::DBEdit* DBE_Chave = nullptr;
    platform::DBEdit* DBE_Numero = nullptr;
    platform::DBEdit* DBE_Cliente = nullptr;
    QPushButton* B_Cliente = nullptr;
    QLabel* lblRazaoCliente = nullptr;
    QLabel* lblCNPJ = nullptr;
    QLabel* lblEmpenho = nullptr;
    platform::DBEdit* DBE_Empenho = nullptr;
    QPushButton* B_Empenho = nullptr;
    platform::DBEdit* DBE_DescricaoEmpenho = nullptr;
    platform::DBEdit* DBE_Banco = nullptr;
    QPushButton* B_Banco = nullptr;
    platform::DBEdit* DBE_NomeBanco = nullptr;
    QLabel* lblContaCorrente = nullptr;
    platform::DBEdit* DBE_NumeroConta = nullptr;
    QPushButton* B_ContaCorrente = nullptr;
    platform::DBEdit* DBE_NomeConta = nullptr;
    platform::DBEdit* DBE_Empresa = nullptr;
    QPushButton* B_Empresa = nullptr;
    platform::DBEdit* DBE_RazaoEmpresa = nullptr;
    platform::DBEdit* DBE_Especie = nullptr;
    QPushButton* B_Especie = nullptr;
    platform::DBEdit* DBE_DescricaoEspecie = nullptr;
    platform::DBEdit* DBE_Agente = nullptr;
    QPushButton* B_Agente = nullptr;
    platform::DBEdit* DBE_NomeAgente = nullptr;
    platform::DBEdit* DBE_EspecieCobranca = nullptr;
    QPushButton* B_EspecieCobranca = nullptr;
    platform::DBEdit* DBE_DescricaoEspecieCobranca = nullptr;
    platform::DBEdit* DBE_EmpresaLocal = nullptr;
    QPushButton* B_EmpresaLocal = nullptr;
    platform::DBEdit* DBE_RazaoEmpresaLocal = nullptr;
    platform::DBEdit* DBE_Emitente = nullptr;
    QPushButton* B_Emitente = nullptr;
    platform::DBEdit* DBE_NomeEmitente = nullptr;
    QLabel* lblObjetoCusto = nullptr;
    platform::DBEdit* DBE_ObjetoCusto = nullptr;
    QPushButton* B_ObjetoCusto = nullptr;
    platform::DBEdit* DBE_DescricaoObjetoCusto = nullptr;
    platform::DBRadioGroup* RG_Origem = nullptr;
    QGroupBox* pnlCorrespondente = nullptr;
    platform::DBEdit* DBE_BancoCorrespondente = nullptr;
    platform::DBEdit* DBE_ContaCorrespondente = nullptr;
    QLabel* lblDocumentoOrigem = nullptr;
    QLabel* DBT_DocumentoOrigem = nullptr; // NUMERO_DOCUMENTO of Q_Documento
    platform::DBEdit* DBE_UsuarioCriacao = nullptr;
    platform::DBEdit* DBE_DataCriacao = nullptr;
    platform::DBEdit* DBE_UsuarioAprova = nullptr;
    platform::DBEdit* DBE_DataAprova = nullptr;

    // "Documento".
    QLabel* lblEmissao = nullptr;
    platform::DBDateEdit* DBE_DataEmissao = nullptr;
    platform::DBDateEdit* DBE_VencimentoOriginal = nullptr;
    platform::DBDateEdit* DBE_Vencimento = nullptr;
    platform::DBEdit* DBE_Valor = nullptr;
    platform::DBEdit* DBE_Multa = nullptr;
    platform::DBEdit* DBE_MoraDiaria = nullptr;
    platform::DBEdit* DBE_Desconto = nullptr;
    platform::DBDateEdit* DBE_DataDesconto = nullptr;
    platform::DBEdit* DBE_Abatimento = nullptr;
    platform::DBEdit* DBE_Despesas = nullptr;
    platform::DBEdit* DBE_NumeroTituloBanco = nullptr;
    platform::DBEdit* DBE_Indice = nullptr;
    QPushButton* B_Indice = nullptr;
    platform::DBEdit* DBE_DescricaoIndice = nullptr;
    platform::DBEdit* DBE_ValorAtualizado = nullptr;
    QLabel* lblCotacaoDia = nullptr;
    platform::DBEdit* DBE_CotacaoDia = nullptr;
    platform::DBEdit* DBE_CotacaoEmissao = nullptr;
    platform::DBDateEdit* DBE_DataFechamentoCambio = nullptr;
    platform::DBEdit* DBE_ValorFechamentoCambio = nullptr;
    platform::DBEdit* DBE_NotaSaida = nullptr;
    platform::DBEdit* DBE_EspecieNota = nullptr;
    platform::DBEdit* DBE_SerieNota = nullptr;
    platform::DBEdit* DBE_NossoNumeroCorrespondente = nullptr;
    platform::DBMemo* DBM_Observacao = nullptr;
    QLabel* lblCifra1 = nullptr;
    QLabel* lblCifra2 = nullptr;
    QWidget* pnlMoedaNacional = nullptr;
    QWidget* pnlMoedaEstrangeira = nullptr;
    QLabel* lblMoedaEstrangeira = nullptr; // the foreign currency's symbol
    QWidget* pnlCotacao = nullptr;
    QWidget* pnlBoletoBotoes = nullptr;
    QPushButton* B_Visualiza = nullptr;
    QPushButton* B_Envia = nullptr;
    QPushButton* B_Atualizar = nullptr;
    QPushButton* B_Complementar = nullptr;
    QPushButton* B_Substituir = nullptr;
    // "Boleto": the title's recorded boletos, newest first.
    platform::Query* qryTituloReceberBoleto = nullptr;
    platform::DataSource* DS_TituloReceberBoleto = nullptr;
    platform::DBGrid* grdBoletos = nullptr;
    void ReabreBoletos();
    // The tab's actions (AbaBoletoTitulo.h).
    std::unique_ptr<AbaBoletoTitulo> Boleto;

    // "Lucros e Perdas".
    platform::DBDateEdit* DBE_DataLucroPerda = nullptr;
    platform::DBLookupComboBox* DBLC_IndiceLucroPerda = nullptr;
    platform::DBEdit* DBE_ValorLucroPerda = nullptr;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    platform::Connection& banco() const;
    QVariant valor(const char* campo) const;
    void define(const char* campo, const QVariant& v);
    bool editando() const;
    bool inserindo() const;
    bool naDiversos() const;
    QVariant config(const char* coluna) const;
    QVariant busca(const QString& tabela, const QString& coluna, const QString& chave, const QVariant& valorChave) const;
    void habilita(QWidget* controle, bool sim);
    QWidget* controle(CampoTitulo campo) const;
    void aplicaTravas(const Travas& travas, bool todos);
    SituacaoTravas situacaoTravas() const;
    void HabilitaDesconto(bool sim);
    void AjustaDataDesconto();
    void HabilitaEmpresaLocal(bool sim);
    bool PossuiInstrucao(const QString& tipo) const;
    void FocaPrimeiroCampo();
    void pesquisa(QPushButton* botao, platform::DBEdit* edit, const QString& sql, int coluna, bool palavra,
                  const platform::Params& parametros = {});
    void escolhido(platform::DBEdit* edit, const QVariant& resultado);
    void B_ObjetoCustoClick();
    void RelacionaNota();
    void OnCommitTitulo(int operacao);
    ContaTitulo contaDaLinha() const;
    void contaNaLinha(const ContaTitulo& t);
    void recusa(const std::optional<Recusa>& r, QWidget* foco = nullptr);

    // Exit handlers.
    void ClienteExit();
    void EmitenteExit();
    void AgenteExit();
    void EmpresaExit();
    void EmpresaLocalExit();
    void EspecieExit();
    void EmpenhoExit();
    void ObjetoCustoExit();
    void IndiceExit();
    void EspecieCobrancaExit();
    void BancoEnter();
    void BancoExit();
    void ContaCorrenteExit();
    void ValorExit();
    void VencimentoOriginalExit();
    void IndiceLucroPerdaExit();
    void RG_OrigemChange();
public:
    void B_GerarParcelasClick();

private:

    TF_Titulo_Receber_Novo* lista_;
    bool consulta_ = false;
    bool semJanela_ = false;
    int parametroEspecieCobranca_ = 0;
    bool academico_ = false; // UTILIZA_ACADEMICO at creation: the origin "Mensalidades" offered
    ContaContabil contaContabil_;
    QList<QPair<QWidget*, QPushButton*>> pesquisas_; // F3 in an edit presses its button
    // What the consultation lock changed, given back when the next show is not a consultation.
    struct Travado {
        QPointer<QWidget> controle;
        bool habilitado;
        bool somenteLeitura;
    };
    std::vector<Travado> travados_;
    void DestravaControles();
};

extern QPointer<TF_Titulo_Receber_Novo_Detalhe> F_Titulo_Receber_Novo_Detalhe;

} // namespace tulva::receivables
