#pragma once

#include "frame/TF_EntryGrid2.h"
#include "orders/RegrasDigitacaoPedido.h"

#include <QDateTime>
#include <QPointer>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tulva::platform {
class Connection;
class Dataset;
class JitOff;
}

namespace tulva::orders {

class ContextoBoletim;
class TF_DigitacaoPedidoDetalhe;

// "Digitação Pedido Venda": the company's sales orders (TULVA_VEN.PEDIDO), the owner of the order
// row the order detail edits (MainTable, with its update object UPD_MainTable), of the order's
// observations (Q_Observacoes) and of the company's sales parameters, the user's rights and the
// new-order defaults and record events every order goes through, whichever window edits it.
//
// As a list (shown): the company, the period of emission or invoicing, the situations and one
// searched field choose the orders ("&Localiza"); the banded grid shows them with their item
// level, the sums and the count in its footer, the print marks; "&Novo" and "&Altera" open the
// detail. The list is empty until the first search.
//
// As the hidden carrier of one order (the invoicing console's "&Editar Pedido"): only its
// creation runs; the opener replaces the markers with its own program texts (frame::SubstituiSQL),
// binds the parameters and opens MainTable, then hands it to the detail.
//
// "&Imprime" hands the ticked orders (the current one when none is ticked) to "Impressão de
// Pedidos"; "&Gerar Romaneio" hands the orders the grid shows to the romaneio window registered
// at its call point (RomaneioPedidos.h), disabled while none is; "&Cancela" cancels the order with a reason, "&Mover" opens "Mover Pedido", "Est&oque" the
// sales availability of the list's region or team.
class TF_DigitacaoPedido : public frame::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedido(QWidget* parent = nullptr);
    ~TF_DigitacaoPedido() override;

    // --- datasets
    platform::Query* Q_VerificaPermissao = nullptr; // the user's order rights (TULVA_RH.FUNCIONARIO, by login)
    platform::Query* Q_Empresa = nullptr;           // the companies the user may see, with their sales parameters
    platform::DataSource* DsQ_Empresa = nullptr;
    platform::Query* Q_Parametros = nullptr;        // TULVA_VEN.PARAMETROS of the chosen company
    platform::Query* Q_Funcionario = nullptr;       // PERMITE_LIBERAR_PRECO_VENDA of the user
    platform::Query* Q_ItemPedido = nullptr;        // the grid's item level: the items of the listed orders (key 2)
    platform::DataSource* DS_ItemPedido = nullptr;
    platform::Query* Q_Observacoes = nullptr;       // the order's observation columns, each post applied at once
    platform::UpdateSql* UPD_Observacoes = nullptr;
    platform::DataSource* DS_Observacoes = nullptr;

    // --- controls
    QComboBox* ComboEmpresa = nullptr;   // data: CODIGO_EMPRESA
    QComboBox* ComboTipoData = nullptr;  // "Emitidos", "Faturados"
    QComboBox* ComboPeriodo = nullptr;
    QWidget* pnlPeriodo = nullptr;       // Data .. DataFinal, shown for "Periodo Personalizado"
    QDateEdit* Data = nullptr;
    QDateEdit* DataFinal = nullptr;
    QComboBox* ComboCampo = nullptr;
    QComboBox* ComboOperador = nullptr;
    QLineEdit* Word_Search = nullptr;
    QWidget* pnlCliente = nullptr;
    QPushButton* btnPesquisaCliente = nullptr;
    QLabel* lblCliente = nullptr;
    QWidget* pnlEquipe = nullptr;
    QPushButton* btnPesquisaEquipe = nullptr;
    QLabel* lblEquipe = nullptr;
    QWidget* pnlRegiao = nullptr;
    QPushButton* btnPesquisaRegiao = nullptr;
    QLabel* lblRegiao = nullptr;
    QWidget* pnlAguardandoLiberacao = nullptr;
    QCheckBox* chkAguardandoLiberacao = nullptr;
    QGroupBox* gbSituacao = nullptr;
    QCheckBox* chkTodas = nullptr;
    // The situation boxes in the order of SituacoesPedido().
    std::array<QCheckBox*, 8> chkSituacao{};
    QPushButton* btnSalvarPreferencias = nullptr; // hidden: stores the situation group
    QPushButton* B_Estoque = nullptr;
    QPushButton* B_Carregamento = nullptr;        // "&Gerar Romaneio"
    QPushButton* B_Cancela = nullptr;
    QPushButton* B_Mover = nullptr;
    QPushButton* btnSelecionarTodos = nullptr;
    QPushButton* btnDesmarcarTodos = nullptr;
    QPushButton* btnInverterSelecao = nullptr;
    QPushButton* btnExportarExcel = nullptr;
    QPushButton* btnExpandir = nullptr;
    QPushButton* btnRetrair = nullptr;
    platform::DBGrid* grd_Pedido = nullptr; // the base's Grid

    // --- fields (the names of the form class)
    QString origem;                           // "CA" entry, "BO" re-invoicing, "CO" consultation
    ContextoBoletim* contextoBoletim = nullptr; // "BO": the bulletin windows' context, set by them
    QString vFiltro_digitacao_pedido;         // "R" by sales region, "E" by sales team, else by agent
    bool validarGravacaoPedido = false;
    bool vSelecao = false;                    // only a print mark is being stored
    bool ChamadaTelaDetalhe = false;          // the list is refreshed on return from the detail
    QString MainTableOriginal;
    QString SqlItemPedido;
    int v_controla_numeracao_pedido = 0;
    QString vCalculoFaturamento;
    int vGerarRomaneioPedido = 0;
    int ProcessoSimplificadoExpedicaoManual = 0;
    bool novo = false;
    bool altera = false;
    double codigo_agente = 0;
    QString usuarioInclusaoRomaneio;
    QDateTime dataInclusaoRomaneio;
    QString Log;
    bool vExibirQtdeNegociadaMixProduto = false;
    bool vQtdeNegociadaPorItem = false;
    double CODIGO_CLIENTE_REFATURAMENTO = 0;

    // The currency index value of the order being typed (set by the detail and item windows from
    // the price table) and the view-only flag (visualizaPedido): one for the whole library.
    static double IndiceDolarAtual;
    static bool SomenteVisualizacao;

    // --- operations other windows call
    // "&Localiza": the list searched by the filters (also Enter in the search text, the company
    // box, the price-release box and the return from the detail).
    void Pesquisa();
    QString EqpVenda() const;
    QString RegVenda() const;
    double EmpresaSelecionada() const; // the company box's code, 0 with none chosen
    void MarcaOrigemRefaturamento(platform::Dataset& pedido);
    void setFiltroDigitacaoPedido(const QString& filtro) { vFiltro_digitacao_pedido = filtro; }
    void visualizaPedido(bool somenteVisualizar) { SomenteVisualizacao = somenteVisualizar; }
    bool verificaTodasSituacoes() const;
    // The audit row (TULVA.LOG_TULVA) on its own connection (frame::GravaLogAuditoria): kept
    // whatever the caller's transaction does; its failures are ignored.
    void Registra_Log_Tulva(const QString& texto, const QString& acao, const QString& form);
    // The order's reserved note number, before a save while the detail shows its panel: another
    // order's reservation of the series' number refuses the save (nothing of the order's own
    // reservation is touched); else the order's reservation is replaced inside the save's unit,
    // so a refused save keeps the old one. Two orders saving the same number at once: the
    // second meets the unique index and gets the same refusal.
    void geraRegistroNumeroReservado();
    // The customer's taxpayer situation at SEFAZ for the order's save: "H" for a person or an
    // enabled taxpayer, "B" blocked, "N" not consulted (a failed call or an exception); the
    // occurrence and the block rows are written on a connection of their own and committed
    // there, so a later refusal of the save keeps them.
    QString ConsultaSituacaoCadastralCliente(double cliente, double empresa);
    static void GravaOcorrenciaConsultaSefaz(platform::Connection& db, double cliente, const QString& cgc, const QString& xml);
    static void BloqueiaClienteInativoSefaz(platform::Connection& db, double cliente);
    void verificaPedidoPedentes();
    void verificaPedidoEntregaFutura();

    // --- the grid
    void MarcaTodos(int marca);
    void InverteSelecao();
    int QuantidadeSelecionados() const;
    void CarregaItensPedidos();

    // The handlers of the search controls.
    void ComboCampoChange();
    void ComboPeriodoChange();
    void Word_SearchEnter();
    void Word_SearchExit();
    void Word_SearchKeyEnter();
    void chkTodasClick();
    void chkSituacaoClick(QCheckBox* caixa);
    void ComboEmpresaCloseUp();
    void btnPesquisaClienteClick();
    void btnPesquisaEquipeClick();
    void btnPesquisaRegiaoClick();
    void btnSalvarPreferenciasClick();
    void btnExportarExcelClick();

    // "&Cancela": asks; an order of a re-invoicing bulletin is refused; an invoiced order with
    // notes not cancelled is refused, else asked a second time; then Cancela_Pedido and the list
    // read again (ReabrePedidos). Enabled for a listed order not cancelled when the user may
    // cancel (CANCELAR_PEDIDO 1).
    void B_CancelaClick();
    // "Est&oque" (also the menu's "Estoque"): "Consulta Saldo Estoque" modally.
    void B_EstoqueClick();
    // The routing question (an order tied to a route asks, No aborts; its routing rows stay),
    // then "Motivo Cancelamento Pedido" modally over the order.
    void Cancela_Pedido(double sequencialPedido);
    // The list closed and opened again, back on the order it showed when that order is still listed.
    void ReabrePedidos();
    struct TRetornoPedido {
        int idRoteirizador = 0;        // 0 when none
        int idRoteirizadorPedido = 0;  // 0 when none
    };
    // The first routing return of the order in the company (both 0 without one).
    TRetornoPedido verificaPedidoTemRoteirizador(int codigoEmpresa, int sequencialPedido);
    // The removals, each one unit that commits: a routing return row; the order's integration
    // rows; the order with its items and integration rows (all or nothing, so no order is left
    // without its items).
    void excluiPedidoRoteirizador(int codigoEmpresa, int idRetornoRoteirizadorPedido);
    void excluiIntegracao(int codigoEmpresa, int sequencialPedido);
    void excluiPedido(int codigoEmpresa, int sequencialPedido);

    // "&Mover": an order in a romaneio, cancelled or open is refused with its warning; else
    // "Mover Pedido" opens modally over the current order.
    void B_MoverClick();

    // "&Gerar Romaneio": refused with a warning unless the user may generate romaneios
    // (PERMITE_GERAR_ROM_TELA_PEDIDO 1); the orders passing the grid's filter written under key 2
    // in one statement; the romaneio window (with loading order when the company uses it) shown
    // over them; the list searched again, also when the window fails.
    void B_CarregamentoClick();
    // Called by the romaneio windows once an order is on the romaneio: false (after the warning)
    // when the company checks freight modalities and the romaneio's orders mix them.
    bool ValidaTipoFretePedidoRomaneio(double sequencialRomaneio);
    // Called by the romaneio windows before an order of the customer goes on a romaneio: true
    // when the company does not check overdue customers or the customer owes nothing overdue;
    // else the question, and a supervisor who may include overdue customers confirmed in
    // "Login". True sets usuarioInclusaoRomaneio (the user, or the supervisor) and
    // dataInclusaoRomaneio (the server's time).
    bool validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente);
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_LocalizaClick() override;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void B_PrintClick() override;
    void MainTableAfterOpen() override;
    void MainTableAfterPost() override;

private:
    void criaControles();
    void criaDatasets();
    void ligaEventosPedido();
    void HabilitaFiltrosPeriodo();
    void ComboEmpresaCloseUpEmpresa();
    void AtualizaTituloCliente();
    void MainTableAfterInsert();
    void MainTableBeforePost();
    void MainTableBeforeDelete();
    void MainTableAfterCancel();
    void MainTableAfterScroll();
    void AtualizaBotaoCancela();
    void AbreDetalhe(bool inserir);
    platform::Connection& banco() const;

    std::unique_ptr<platform::JitOff> jitOff_;
    QVariant chaveNovoPedido_; // the key the last new order was given
};

// The list's global: set while a list lives.
extern QPointer<TF_DigitacaoPedido> F_DigitacaoPedido;

} // namespace tulva::orders
