#pragma once

#include "frame/OcorrenciaCliente.h"
#include "frame/TF_DetailGrid5.h"
#include "orders/RegrasDigitacaoPedidoDetalhe.h"
#include "platform/DBGrid.h"
#include "platform/Sql.h"
#include "orders/ContextoBoletim.h"
#include "orders/PainelCredito.h"
#include "orders/PostagemItemPedido.h"
#include "orders/RegrasCredito.h"
#include "orders/RegrasFechamentoPedido.h"
#include "orders/ValidacaoPedido.h"

#include <QThread>

#include <QPointer>
#include <QVariant>

#include <functional>
#include <optional>

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace tulva::platform {
class Area;
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBText;
class DBGrid;
class UpdateSql;
class DBLookupComboBox;
class DBMemo;
class DataSource;
class Field;
class MemDataset;
class TNumEdit;
}

namespace tulva::orders {

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedido;

// "Detalhe Pedido": one sales order entered or changed. It owns no order dataset: its header
// controls show the list's order row (DS_MainTable of TF_DigitacaoPedido, which NovoRegistro or
// AlteraRegistro makes its MainTable), its observation memos the list's DS_Observacoes; saving is
// the base's single transaction, whose commit hook posts the observations inside it. Opened
// modally by the list's "&Novo" and "&Altera" and by the invoicing console's "&Editar Pedido"
// (FEdicaoDoRomaneio), and released by its opener.
//
// Showing it runs the opening sequence (PassosAbertura, in its order): the later order windows'
// steps are call points, empty until those windows fill them (credit, commercial terms, delivery,
// items, prices, store distribution, SEFAZ, re-invoicing). The activation checks the order's
// charge species against its customer or agent. The controls follow the order's state and the
// list's origin (AtualizaEstadoControles, a table worked out before anything is applied; a
// failure reaches the error form); the window closes after the close checks and, when it asks,
// the base's question about changed data.
class TF_DigitacaoPedidoDetalhe : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_DigitacaoPedidoDetalhe(TF_DigitacaoPedido& lista, QWidget* parent = nullptr);
    ~TF_DigitacaoPedidoDetalhe() override;

    TF_DigitacaoPedido& lista;

    // --- own datasets
    platform::Query* Q_Item_Pedido = nullptr; // the order's items, shown in DBGrid_Itens
    platform::DataSource* DSQ_Item_Pedido = nullptr;
    // The item's update object: insert, modify (the default or the commission variant, chosen by
    // ConfiguraAtualizacaoItens) and delete.
    platform::UpdateSql* UPD_Item_Pedido = nullptr;
    QString vUpdateItemPedido; // the default modify statement (the commission variant replaces it)
    platform::Query* Q_Peso = nullptr;        // the order's gross weight
    // The current bulletin's products still to re-invoice, read by the bulletin panel; its current
    // row's unit kind is the one a composition's components take.
    platform::Query* Q_boletim_ocorrencia_dev_item = nullptr;
    platform::Query* Q_Cliente = nullptr;     // the customer (TULVA_FIN.CLIENTE) by its entity code
    platform::Query* Q_LocalEntrega = nullptr;
    platform::DataSource* DS_LocalEntrega = nullptr;
    // The freight modalities the order may take (RegrasCabecalhoPedido's ModalidadesFrete over the
    // rows of Q_ModalidadeFrete), the list of the freight box.
    platform::Query* Q_ModalidadeFrete = nullptr;
    platform::MemDataset* Q_ModalidadePadrao = nullptr;
    platform::DataSource* DS_ModalidadePadrao = nullptr;
    platform::Query* Q_BuscaSituacao = nullptr;
    // The customer's credit situation: the live statement or, with UTILIZA_LIMITE_CREDITO_RPL 1,
    // the replicated history's (AtualizaSituacaoCredito picks the text).
    platform::Query* Q_Credito_Cliente = nullptr;
    platform::DataSource* DsQ_Credito_Cliente = nullptr;
    // The outside bureau's logo of a customer analysed by it (FORMA_ANALISE_CREDITO 2).
    platform::Query* Q_LogoAnaliseCredito = nullptr;
    // Whether the company controls credit analysis and whether the user may ask for credit.
    platform::Query* Q_ValidaBotaoSolicitaCredito = nullptr;
    platform::Query* Q_Categoria = nullptr; // the order's category: its flags, tabs and credit block // the stored order's situation by the detail's own rules

    // --- controls (the names of the screen)
    QPushButton* B_FecharPedido = nullptr; // "&Fechar" / "&Reabrir"
    QWidget* Panel_Cabecalho = nullptr;
    QWidget* pnlTitulo = nullptr;
    QLabel* lblPedido = nullptr;
    QLabel* txtSituacaoPedido = nullptr;
    QLabel* lblEmpresa = nullptr;
    QWidget* pnlRegiao = nullptr;
    QWidget* pnlEquipeVenda = nullptr;
    platform::DBEdit* dbEquipeVenda = nullptr;
    QPushButton* B_EquipeVenda = nullptr;
    QWidget* Panel_AgenteCliente = nullptr;
    platform::DBEdit* DBEdit1 = nullptr; // agent (CODIGO_ENTIDADE_REPRESENTANTE)
    QPushButton* B_Agente = nullptr;
    platform::DBEdit* DBEdit2 = nullptr; // customer (CODIGO_ENTIDADE_CLIENTE)
    QPushButton* B_Cliente = nullptr;
    QWidget* pnlSecaoComercial = nullptr;
    platform::DBEdit* DBEdit_Secao = nullptr;
    QPushButton* B_Secao = nullptr;
    QWidget* pnlCondicoes = nullptr; // category, table, condition and species, return note, delivery date
    QWidget* pnlTermos = nullptr;
    platform::DBEdit* DBEdit3 = nullptr; // category
    QPushButton* B_Categoria = nullptr;
    platform::DBEdit* DBEdit5 = nullptr; // price-table number
    QPushButton* B_TabelaPreco = nullptr;
    platform::DBEdit* DBEdit_Condicao = nullptr;
    QPushButton* B_CondicaoPagamento = nullptr;
    platform::DBEdit* DBEdit11 = nullptr; // charge species
    QPushButton* B_EspecieCobranca = nullptr;
    platform::DBCheckBox* chkDistribuicaoRede = nullptr;
    QWidget* pnlNotaDevolucao = nullptr;
    platform::DBEdit* DBNotaDevolucao = nullptr;
    QPushButton* b_nota_dev = nullptr;
    QWidget* pnlDataEntrega = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "Data Entrega"
    platform::DBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    QGroupBox* gbSituacaoCliente = nullptr; // "Situação do Cliente "
    QWidget* pnlSituacao = nullptr;
    PainelCredito painelCredito; // the figures' customer and network columns
    QLabel* lblLimitePedido = nullptr; // painelCredito's limit caption
    platform::DBText* dbSituacaoCliente = nullptr;
    platform::DBText* dbVencimentos = nullptr;
    platform::DBText* dbMinimoParcela = nullptr;
    platform::DBMemo* dbObsAtualizacaoLimiteCredito = nullptr;
    QWidget* pnlLogoAnaliseCredito = nullptr;
    QLabel* imgFoto = nullptr;
    QWidget* pnlVencimentos = nullptr;
    QPushButton* B_SolicitaCredito = nullptr; // "Solicitar &Crédito"
    QPushButton* btnAtualizaLimiteCredito = nullptr; // "Atualizar Situação do Cliente"
    QWidget* pnlSituacaoPagamento = nullptr; // a card order's payment
    platform::DBText* dbSituacaoPagamento = nullptr; // "Situação Pagamento": DESCRICAO_CARTAO_SITUACAO
    QPushButton* btnSituacaoPagamento = nullptr; // "Consultar Histórico das Transações de Pagamento"
    QGroupBox* gbConsultaSefaz = nullptr; // "Situação Cliente Sefaz"
    QLabel* txtSituacaoConsultaSefaz = nullptr;
    QPushButton* btnHabilitaPedido = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* Tab_Produtos = nullptr;
    QWidget* Tab_Descontos = nullptr;
    QWidget* Tab_Entrega = nullptr;
    QWidget* Tab_Fretes = nullptr;
    QWidget* Tab_Exp = nullptr;
    QWidget* Tab_Remessa = nullptr;
    QWidget* Tab_DistribuicaoRede = nullptr;
    QWidget* Tab_Comissao = nullptr;
    platform::DBGrid* DBGrid_Itens = nullptr;
    QWidget* pnlBotoesItens = nullptr;   // the item buttons
    QLabel* pnlMensagemGrid = nullptr;   // the legend of prices below the minimum
    QPushButton* btnIncluiItem = nullptr;
    QPushButton* btnAlteraItem = nullptr;
    QPushButton* btnExcluiItem = nullptr;
    QPushButton* btnListaCortesProdutos = nullptr;
    QPushButton* btnCortarProdutoPedido = nullptr;
    QPushButton* btnLiberarPrecoVenda = nullptr;
    QGroupBox* gbAdicionaItensBO = nullptr;
    QPushButton* b_Composicao = nullptr;      // "Inclui Produto Composição", at the top of the bulletin panel
    QPushButton* B_AdicionaItens = nullptr;   // "Inclui Produto do Boletim de Ocorrência"
    QGroupBox* gbQtdeNegociadaMixProduto = nullptr; // "Quantidade Negociada Por Pedido (Mix de Produtos)"
    platform::TNumEdit* edtQuantidadePrevista = nullptr;
    platform::DBText* dbRestanteMixProduto = nullptr; // "Restante": the order's RESTANTE_MIX_PRODUTO
    QPushButton* btnCalcular = nullptr;
    // The discounts tab: the edits of DESCONTO_PROMOCIONAL, DESCONTO_ESPECIAL and DESCONTO_DUPLICATA,
    // their captions and "%" signs, the Suframa legend.
    platform::TNumEdit* DBEdit_DescontoPromocional = nullptr;
    platform::TNumEdit* DBEdit_DescontoEspecial = nullptr;
    platform::TNumEdit* DBEdit_DescontoFinanceiro = nullptr;
    QLabel *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    QLabel *Label19 = nullptr, *Label21 = nullptr, *Label22 = nullptr, *Label34 = nullptr;
    // The commission tab: the order's commission entries (read-only) and their net footer.
    std::vector<QWidget*> descontosFixos_; // the discount edits the last arrangement closed
    platform::Query* Q_ItemComissao = nullptr;
    platform::DataSource* DS_ItemComissao = nullptr;
    platform::DBGrid* dbgComissao = nullptr;
    // The distribution tab: one row per item with its quantity for each store of the order
    // (QUANTIDADE_1 ... QUANTIDADE_50 by the store's column), a quantity written at once.
    platform::Query* Q_ItemDistribuicaoRede = nullptr;
    platform::UpdateSql* UPD_ItemDistribuicaoRede = nullptr;
    platform::DataSource* DS_ItemDistribuicaoRede = nullptr;
    platform::DBGrid* cxGridDistribuicaoRede = nullptr;
    QPushButton* btnDestinos = nullptr; // "Destinos"
    platform::DBDateEdit* dbPrevisaoEmbarque = nullptr; // "Previsão de Embarque": the order's DATA_EMBARQUE
    QWidget* pnlOrdemCarregamento = nullptr;
    platform::DBEdit* DBEdit_PedidoCliente = nullptr;
    QWidget* pnlNumeroReservado = nullptr;
    QTabWidget* PageControlEntrega = nullptr;
    QWidget* Tab_Local = nullptr;
    QWidget* Tab_HistoricoReentrega = nullptr;
    QRadioButton* rbEnderecoPrincipal = nullptr;
    QRadioButton* rbOutroEndereco = nullptr;
    platform::DBLookupComboBox* DBLookupComboBox2 = nullptr;
    QPushButton* B_Local_Entrega = nullptr;
    QLabel* lblBairroLocal = nullptr;
    QLabel* lblCidadeLocal = nullptr;
    QLabel* lblCepLocal = nullptr;
    QLabel* lblUfLocal = nullptr;
    platform::DBGrid* dbgHistoricoReentrega = nullptr;
    // The order's re-deliveries (bulletins of operation 'R' with their delivery control rows),
    // newest first.
    platform::Query* Q_HistoricoReentrega = nullptr;
    platform::DataSource* DS_HistoricoReentrega = nullptr;
    platform::DBCheckBox* chkCobrarFrete = nullptr;
    QLabel* lblValorFrete = nullptr;
    platform::TNumEdit* DBEdit_ValorFrete = nullptr;
    platform::DBLookupComboBox* dblkModalidadeFrete = nullptr;
    platform::DBEdit* DBEdit14 = nullptr; // export port
    QPushButton* b_porto = nullptr;
    platform::DBEdit* DBEdit15 = nullptr; // remittance customer (CODIGO_CLIENTE_REMESSA)
    QPushButton* SpeedButton4 = nullptr;
    QWidget* pnlObservacoes = nullptr;
    QGroupBox* gbObsPedido = nullptr;
    QGroupBox* gbObsCorpo = nullptr;       // " Observações do Corpo da Nota  "
    QGroupBox* gbObsExpedicao = nullptr;
    QGroupBox* gbObsFaturamento = nullptr; // " Observações Faturamento"
    platform::DBMemo* DBMemo_ObsPedido = nullptr;
    platform::DBMemo* DBMemo_ObsCorpo = nullptr;
    platform::DBMemo* DBMemo_ObsExpedicao = nullptr;
    platform::DBMemo* DBMemo_ObsFaturamento = nullptr;
    QAction* ListaCortes1 = nullptr;
    QAction* CortarProduto1 = nullptr;
    QAction* IncluirProdutoBoletim1 = nullptr;
    QAction* IncluirProdutoComposicao1 = nullptr;

    // --- working fields (the names of the form class)
    bool sair = false;
    bool GravandoPedido = false;
    bool FechandoPedido = false;
    bool permiteFechar = true;
    bool exibeMensagem = true;
    bool Agente_OK = false, Cliente_OK = false, Secao_OK = false, Categoria_OK = false, TabelaPreco_OK = false;
    bool CondicaoPagamento_OK = false, EspeciePagamento_OK = false, NotaDevolucao_Ok = true, DataEntrega_OK = true;
    bool QuantidadePrevista_OK = true;
    QString vFiltro_digitacao_pedido;
    int vFiltroCategoriaVenda = 0;
    QString vCota_Estoque_Segmentar;
    QVariant vUtilizaReplicacaoDados;
    QVariant vUtilizaLimiteCreditoRpl;
    int limite_itens_pedido = 0;
    double v_codigo_pais_empresa = 0;
    double v_total_itens_nota = 0;
    QString vUf_Cliente;
    double vcodClienteAntigo = 0;
    double vcodClienteNovo = 0;
    bool vRepresentanteDigitando = false;
    double vCodigoRepresentanteConectado = 0;
    QString vTipoRepresentante;
    int especie_pagamento_cliente = 0;
    int especie_pagamento_cliente_padrao = 0;
    int vExigeInfPedidoCompraXML = 0;
    int vExigeInfQtdeAuxiliar = 0;
    bool vPERMITE_LIBERAR_PRECO_VENDA = false;
    bool vValidarCotaEstoqueComercial = false;
    bool v_gerado_automatico_ordem_transferencia = false;
    bool FEdicaoDoRomaneio = false;
    bool realiza_consulta = false; // the list asks the customer's SEFAZ situation on saving
    double promocional_ate = 0;
    double especial_ate = 0;
    double financeiro_ate = 0;
    QString campoRecusa_; // the control a refused save readies after its rollback
    bool modifica_item = false;
    double old_sequencial_produto = 0; // the product of the item being deleted (or posted)
    double sequencial_linha = 0; // the line of the product last keyed in the item form (the price engine reads it)
    bool inseriu = false;
    int qtd_item_expedido = 0; // the order's items shipped without quantity
    // The customer's credit limits were refreshed for this customer (the credit checks read it);
    // a customer change clears it.
    bool vExecutouAtualizacaoLimiteCredCliente = false;
    // The category of the last maximum-price check asks for approval (NECESSITA_APROVACAO 'S').
    bool necessitaAprovacao = false;
    // The customer occurrence the next save writes inside its unit ("&Habilitar Pedido").
    std::optional<frame::OcorrenciaCliente> ocorrenciaPendente;

    // The opening sequence, in its order: (name, step).
    using Passo = void (TF_DigitacaoPedidoDetalhe::*)();
    struct PassoAbertura {
        const char* nome;
        Passo passo;
    };
    static const std::vector<PassoAbertura>& PassosAbertura();

    // --- routines other windows call
    // What the order's checks before a save read of this window (its panels, tabs, discount
    // maxima, species flag, delivery place and its credit and SEFAZ routines), and what their
    // run leaves here: the category's flag, the SEFAZ label and button, "Data Entrega" ticked.
    ContextoValidacao ContextoGravacao();
    // The credit situation reloaded: nothing without a customer; in replicated mode the history
    // is refreshed first, once per customer (three attempts, each in a unit of its own, a failed
    // one followed by `pausa`(1000)).
    void AtualizaSituacaoCredito();
    std::function<void(int ms)> pausa = [](int ms) { QThread::msleep(ms); };
    // The three limit checks over the figures (RegrasCredito): the credit limit (live figures
    // read again; with atualizaItem the available credit stored on the current item), the
    // per-order and the per-day limit.
    bool UltrapassouLimiteCredito(double valorPendente, bool atualizaItem);
    bool UltrapassouLimitePedido(double valorPendente);
    bool UltrapassouLimiteDia(double valorPendente);
    // The credit-check sequence every caller that adds value runs (the order's save, item
    // posting, cuts, re-invoicing) inside its unit: the customer reloaded, its credit holder
    // locked (its head office when it has one, else itself) until the unit ends, then the credit
    // limit and the per-order or per-day limit. A refusal is raised as
    // frame::RecusaLevantada, shown after the unit's rollback.
    void VerificaCreditoCliente(double valor);
    // The maximum price of the current item (prices rounded to 4 places): the order's category
    // read again, its NECESSITA_APROVACAO kept in necessitaAprovacao (no category: false), the
    // item's FIFO campaign and CALCULO_FATURAMENTO decide by RegrasCredito's ValidaPrecoMaximo.
    // Accepted for approval the warning is shown and the item goes on; refused, the warning is
    // raised as frame::RecusaLevantada, shown by the item's post after its rollback. Call point:
    // the item price form's posting rules (still to come) call it.
    void ValidaPrecoMaximo(double valorUnitario, double precoLiberado, double precoMaximo);
    // The refresh button: asked first (".:: Atenção ::."), refused without a customer, asked again
    // when this customer's history was already refreshed (Yes runs the procedure again), then the
    // figures reloaded.
    void btnAtualizaLimiteCreditoClick();
    // After the figures open: their formats and colours, then the bureau's logo for a customer it
    // analyses (memo, refresh and request buttons hidden), or the request button by the company's
    // control and the user's permission.
    void Q_Credito_ClienteAfterOpen();
    // "Solicitar &Crédito": a new credit-limit request of the order's customer ('PD'); refused
    // without a customer. The request list holding its query is released afterwards.
    void B_SolicitaCreditoClick();
    // The credit holder's lock (transaction-scoped) for the order's customer, or the one given.
    void TravaCreditoCliente();
    void TravaCreditoCliente(const QVariant& cliente);
    void AplicaValidacao(const Validacao& v);
    // Readies the control a refusal of the save focuses, once the save's rollback put the row back
    // in edit: the charge species box opened (enabled, white), the agent box's page control when
    // the box cannot take the focus.
    void PreparaRecusa(frame::Recusa& recusa);
    bool alterarPedido() const;
    void atualizaSituacao();
    void atualizaCorSituacaoPedido();
    void AtualizaEstadoControles();
    void AjustaPainelSituacao();
    void AjustaPainelCabecalho();
    // The header-complete step on a new order (RegrasCabecalhoPedido's CabecalhoCompleto over the
    // header flags): item entry starts ("Inclui", with the re-invoicing panel of origin "BO"), or,
    // in the customer exit's variant (exigeSecao), the box before the first failed flag takes the
    // focus when it can.
    void VerificaCabecalhoCompleto(bool exigeSecao);
    // Whether the customer's SEFAZ lookup applies to orders of the category: no category yet (0),
    // or a category whose CONSULTA_SIT_CLIENTE_SEFAZ is 1 or Null; an unknown category does not.
    bool ativaConsultaSEFAZ(double categoriaPedido);
    // "&Habilitar Pedido": an order whose lookup failed ('N') is enabled ('F') by a user holding
    // LIBERA_PEDIDO_SEM_SINTEGRA who confirms a login holding it too and gives a reason; the
    // reason's customer occurrence is written in the save's unit (both or neither).
    void btnHabilitaPedidoClick();
    void VerificaOrdemTransferencia(double sequencialPedido);
    // The species' minimum order for the agent (RegrasCabecalhoPedido's DecidePedidoMinimo) with
    // the flags the caller set (GravandoPedido, FechandoPedido, sair): refuses with an abort,
    // asks when leaving (Cancel deletes the order's items in one unit; OK, Esc and closing the
    // box go on typing), or saves a row in edit. Sets qtd_item_expedido, exibeMensagem and
    // permiteFechar.
    void validaPedidoMinimoEspecie();
    // The customer's order number its NF-e demands; refuses with an abort.
    void ValidaPedidoCliente();
    // The freight: the modalities loaded and, for a new order, the first proposed with its charge;
    // the modality's close-up and the charge box's change (RegraCobrancaFrete).
    void SugereModalidadeFrete();
    void dblkModalidadeFreteCloseUp();
    void cxDBCheckBox1PropertiesChange();
    // The sales team typed (a team of the user: its key and description, or both cleared) and the
    // port typed (its description, empty when unknown); neither says anything.
    void dbEquipeVendaExit();
    void DBEdit14Exit();
    // Their lookups: the user's sales teams (by description) and the ports; a choice runs the exit.
    void b_EquipeVendaClick();
    void b_portoClick();
    // The setting UTILIZA_TABELA_PRECO is 1 (false when it is not, or cannot be read).
    bool ValidaTabelaPreco();
    // The user's only sales team with the agent as a member (agent 0: any member); empty when
    // there is none or more than one.
    QString BuscaEquipeVendaPadrao(double codigoRepresentante);
    // The discounts tab "&Descontos": the discount query (the agent's permissions, the customer's
    // Suframa registration, the agreement's values, the ICMS group's Suframa rate) through
    // ArranjaDescontos: the tab shown or hidden, its controls, the bounds promocional_ate,
    // especial_ate and financeiro_ate, and the three discounts of an order not invoiced (a value
    // equal to the order's changes nothing).
    void Visualiza_Descontos();
    // The grid's "Preço Mínimo" of every row: nothing on a closed order; the legend hidden on a
    // table by unit sold; the rows read again (the item query's price line per row) with the
    // order's keys as the row holds them. The after-open of the items needs no call: the rows
    // come with their minimum.
    void CalculaPrecoMinimoItens();
    // The price line (Q_PPL_TABELA_PRECO) for the fifteen parameters; none when the table lacks
    // the product.
    std::optional<LinhaPreco> BuscaPrecoTabela(const platform::Params& parametros);
    // The fifteen parameters with the order's keys from the order row.
    platform::Params ParametrosLinhaPreco(const QVariant& tabela, const QVariant& produto, const QVariant& empresa, double linha,
                                          double peso, double quantidadePrevista, const QVariant& item, const QVariant& campanha);
    // "&Calcular" of a mix order: the planned quantity brought to the items' total when asked,
    // the order saved (or its edit cancelled), then in one unit every item whose line for the
    // order's table and the items' total gives a minimum above 0 stored at that minimum (with its
    // negotiated quantity and table value) and the order row's VALOR_TOTAL taken from the stored
    // items inside it; an error leaves every item and the total as they were. The items are read
    // again.
    void btnCalcularClick();
    // The figures' network column for a customer with a head office whose figures it takes (not
    // IGNORAR_LIMITE_CREDITO_MATRIZ): the customer's texts but the debt hidden, "Distribuição
    // Rede" open for an order not distributed from another; else the customer's column and the
    // distribution unticked and closed.
    void ConfiguraSituacaoRede();
    // The order's items as stored (the count of its TULVA_VEN.ITEM_PEDIDO rows).
    int QuantidadeItensPedido() const;
    // The payment condition: the lookup lists the conditions of the customer's situation in the
    // order's company that have instalments and are valid for the order's price table (every
    // value bound); the exit checks a typed code (CondicaoPagamentoDigitada).
    void B_CondicaoPagamentoClick();
    void DBEdit6Exit();
    // The condition box and its button are open while the order has no stored items.
    void HabilitaCondicaoPagamento();
    // The price tables the order may take: the customer's own (whatever their company) when it
    // has any, else the agent's that are not cancelled (of the order's company when tables are
    // decentralised). "L": the lookup's columns ("Descrição", "Número"); any other: the item
    // window's. The customer, agent and company are parameters the reader binds.
    struct SqlTabelaPreco {
        QString sql;
        platform::Params parametros;
    };
    SqlTabelaPreco alimentaSqlTabelaPreco(const QString& pTipo);
    void B_TabelaPrecoClick();
    // The price table typed: blocked or not the customer's or agent's refused; its key, type,
    // negotiated quantity, description (and country 5860's currency index) written.
    void DBEdit5Exit();
    // Country 5860: the currency index of the order's price table in the list's company.
    void ValidaIndiceDolar();
    // The per-order mix group: shown for a table negotiated per order with unit variation (never
    // on a derived order), with QuantidadePrevista_OK and its controls; the close button's caption.
    void AtualizaQtdeNegociadaMix();
    // The category: the lookup lists the candidates of the company's mode allowed for the
    // company (tulva_ven.categorias_pedido_candidatas); the exit checks a typed category against
    // the mode's links and brings its tabs, return-note panel, SEFAZ box and, with the automatic
    // species, the default species.
    void B_CategoriaClick();
    void DBEdit3Exit();
    // The charge species: the lookup lists the customer's (or, without them, the agent's) species
    // permitted for the condition; the exit checks a typed one (EspecieDigitada).
    void B_EspeciePagamentoClick();
    void DBEdit11Exit();
    double buscaEspecieCobrancaPadrao(double codigoEmpresa, double codigoCliente, double codigoCategoria,
                                      double sequencialCondicaoPagamento);
    // The export and remittance tabs by the order's category (Q_Categoria reopened).
    void ConfiguraAbasCategoria();
    // Country 5860: the reserved-number panel follows the category's UTILIZA_NUMERACAO_NF_RESERVADA.
    void ConfiguraNumeroReservado();
    // The category's flags for the items (INFORMAR_QTDE_AUX_MOV_ESTOQUE, UTILIZA_COTA_ESTOQUE).
    void Q_CategoriaAfterOpen();
    // The agent typed (its entity code): the region or team checks of the company's mode
    // (AgenteDigitado), then the agent's code, name and order form, the team proposal in team
    // mode, Agente_OK and the active entity.
    void DBEdit1Exit();
    // The agent lookup: the members of the user's teams (the order's team when given) or, in
    // mode "R", the agents of regions with user rows (the user's own when he sees only those; the
    // order's region; the order's customer's active links); every value bound.
    void b_representanteClick();
    // The customer lookup: the customers linked to some agent, or the order's agent's active
    // links; in mode "R" with an agent, those of the order's region, or without one of the agent's
    // regions (key 2 of TULVA.CLAUSULA_IN, 0 when he has none). The chosen entity code is written.
    void B_ClienteClick();
    // The customer box: entering it keeps the customer it held (vcodClienteAntigo); leaving it
    // clears the customer's columns when empty, resolves the region and agent without an agent,
    // checks the link to the agent (in mode "R" through the order's or the agent's regions),
    // loads the customer with its region, brings its defaults (category; for a customer without
    // sections its price table; payment condition; charge species) and checks its entity's and
    // its own address; an inactive customer is refused.
    void DBEdit4Enter();
    void DBEdit4Exit();
    // After Q_Cliente opens: the section panel and, on a new order, the price-table box by
    // TEM_SECAO; vExigeInfPedidoCompraXML.
    void Q_ClienteAfterOpen();
    // The customer's region and the agent that serves it there: the customer loaded, its region
    // written (refused without one), its agents in the region with user rows (refused without
    // any); a single one replaces the agent in the box and both exits run again.
    void ResolveRegiaoAgenteCliente();
    // The customer's commercial section: the lookup lists the customer's sections; the exit takes
    // the section's description and the price table of the customer's link (without the table
    // checks), silent when there is none.
    void b_secaoClick();
    void DBEdit9Exit();
    // The remittance customer ("por conta e ordem"): the lookup lists the customers linked to
    // agents (the order's agent's active links when it has one); the exit names the customer of
    // the order's agent or, with "Cliente não Encontrado", clears it without aborting.
    void SpeedButton4Click();
    void DBEdit15Exit();
    // A derived order whose outgoing note has no authorised NF-e yet: its customer order number is
    // written at once, bound, in a unit of its own, when its box is left.
    bool pedidoDistribuidoSemNotaAutorizada();
    void DBEdit12Exit();
    // The delivery date box follows "Data Entrega" (checked: open and white; unchecked: the date
    // cleared, closed and grey); leaving the date sets DataEntrega_OK and may start item entry.
    void HabilitaDataEntrega();
    void CheckBox1Click();
    void AdrockDBDateTimeEdit1Exit();
    // Entering the date box with "Data Entrega" unticked closes it and clears the date.
    void AdrockDBDateTimeEdit1Enter();
    // A date changed on a derived order whose close button is off is saved at once (the row then
    // back in edit).
    void AdrockDBDateTimeEdit1PropertiesChange();
    // The delivery place: "Endereço Principal" and "Outro" exclude each other; the main address
    // clears the place (its key and labels) and closes the combo and its lookup, another place
    // opens them over the customer's places. The lookup needs the customer ("É necessário informar
    // o Cliente!"); a place chosen or shown gives its labels.
    void check_enderecoprincipalClick();
    void check_outroClick();
    void B_Local_EntregaClick();
    void DBLookupComboBox2Exit();
    // The currency index of the order's price table for companies of country 5860, else 0 (the
    // item window and the items' V_INDICE_DOLAR read it).
    static double IndiceDolarTabela;
    void BloqueiaPedidoTransferencia();
    void GravaObservacoesPedido(bool excluindo);
    void PageControl1Change();
    // --- the store-network distribution
    // "Distribuição Rede" ticked or not: DISTRIBUICAO_REDE of an order in edit, the tab and its
    // grid shown and read, or hidden (the rows stay).
    void ckbDistribuicaoRedeClick();
    // "Destinos": the order saved when in edit (and put back into edit), the stores dialog, then
    // the grid read again however the dialog ended.
    void btnDestinosClick();
    // The rows prepared (PreparaLinhasDistribuicao), the grid read, a column shown for each
    // store of the order with its code and the start of its trade name as its caption.
    void carregaDistribuicaoRede();
    // The current grid row's total with novoValor in place of column coluna (1 to 50).
    double calculaTotalDistribuido(const QVariant& novoValor, int coluna);
    // The grid's check of a typed quantity (grid column `coluna`): the refusal when the row's
    // total would pass the item's quantity.
    QString cxGridDistribuicaoRedeValidate(int coluna, const QVariant& valor);
    void Q_ItemDistribuicaoRedeAfterOpen();
    void Q_ItemDistribuicaoRedeBeforePost();
    void Q_ItemDistribuicaoRedeAfterPost();
    void cxGridDistribuicaoRedeExit();
    // Before the save and the close: a cell still being typed reaches its row (a refused value
    // stops them, its editor kept open) and the row in edit is posted.
    void postaLinhaDistribuicaoRede();
    // The activation's check of the order's charge species; false when it refused (the species
    // box then holds the focus).
    bool FormActivateEspecie();

    // A box enabled and white, or disabled and in the grey of menus.
    static void Caixa(QWidget* caixa, bool habilita);

    // --- saving, closing and reopening
    // "&Novo" and "&Grava": the species' minimum and the customer's order number, the automatic
    // close of an order on a romaneio (the stored one, without asking); without a romaneio an
    // open order asks "Fechar o pedido?" (Yes: the payment link, then the close); then the base's
    // save, followed by a new order or the window's close.
    void B_NovoClick() override;
    void B_GravaClick() override;
    // The close button: "&Reabrir" reopens; "&Fechar" runs the species' minimum, the payment link
    // and the close; a closed distributed order tells whether its children were generated
    // ("Cancelado") or wait for the approval ("Pendente"), and the window closes. Then the mix
    // group, the item buttons, the release button, the situation and the freight follow.
    void B_FecharPedidoClick();
    // The close of an order in edit: "Data Entrega" unticked clears the date, the order saved,
    // its checks (RecusaFechaPedido, each shown and aborting, what was saved staying saved), then
    // FechaPedidoNoBanco; its refusal is shown with the database's text after the rollback. A
    // closed mix order takes its items' total as its planned quantity; saved again, the button
    // reads "&Reabrir". The items' minimum prices are read again and no question is asked on
    // leaving.
    void FechaPedido();
    // The reopen of an order in edit: its checks (RecusaReabrePedido), then ReabrePedidoNoBanco;
    // the controls open again (a child order only its delivery date), the button reads "&Fechar".
    void ReabrePedido();
    // Outside re-invoicing: an open order whose stored romaneio is above 0 is closed as the close
    // button closes it, without asking.
    void ValidaFecharAutomatico();
    // The order's payment link, right before the close: the order saved, and only for an
    // integrated card species ("CT", TIPO_INTEGRACAO_API 1) of an order without a link yet, the
    // close's checks and VALIDAR_PEDIDO (in a unit rolled back) first, so a close that would be
    // refused makes no link; then the checkout's CriarLinkPagamento. A result other than "OK" or
    // a failed call raises "Erro ao comunicar com a Cielo " and the message. linkGerado says a
    // link was made by this call.
    void GeraSuperLinkCartao();
    bool linkGerado = false;
    // The link deleted at the checkout (ExcluiLinkCartao decides); errors as GeraSuperLinkCartao's.
    void ExcluiSuperLinkCartao();
    // The link and the close, a close that fails after a new link deleting it again.
    void FechaComLinkCartao();
    // "Histórico Pagamento": the order's card transactions in their window.
    void btnSituacaoPagamentoClick();
    // The row's FECHADO, SITUACAO and DATA_CANCELAMENTO as the close or the reopen left them.
    void CopiaFechamentoDoBanco();
    // What the close's checks read of the row, the tabs and the items.
    EntradaFechaPedido EntradaFechamento();
    void B_SairClick() override;

protected:
    void FormShow() override;
    void FormActivate() override;
    void closeEvent(QCloseEvent* event) override;
    bool FechaRegistro() override;
    void Altera() override;

private:
    void criaControles();
    void criaDatasets();
    platform::Field* campo(const char* nome) const;
    QVariant valor(const char* nome) const;
    bool inserindo() const;
    EstadoPedido estadoPedido() const;
    void aplicaEstado(const QList<PassoControle>& passos);
    bool FormCloseQuery();
    bool VerificaPrecoZeradoBonificacao();
    platform::Connection& banco() const;
    // The row put in edit when it is browsing, so a lookup's choice can be written.
    void editaLinha();
    // The shared lookup dialog (word search) over a list with bound parameters; the value of
    // the result column, or Null when cancelled.
    QVariant Pesquisa(const QString& sql, const platform::Params& parametros, int resultado, int campoPadrao, int operadorPadrao);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The four place labels from Q_LocalEntrega's row of the combo's key (cleared without one).
    void RotulosLocalEntrega();
    // Q_LocalEntrega reopened for the order's customer and a place (0: every place).
    void AbreLocalEntrega(const QVariant& local);
    // Q_Cliente reopened for the order's customer entity and company.
    void AbreCliente();
    // AbreCliente and its after-open; CODIGO_CLIENTE, NOME_CLIENTE and vUf_Cliente written from it.
    void CarregaCliente();
    // The customer's region (TULVA_FIN.CLIENTE of CODIGO_CLIENTE) written with its name; refused
    // with the three-line information box when the customer has none.
    void RegiaoCliente();
    // key 2 of TULVA.CLAUSULA_IN holds the agent's regions (0 when he has none).
    void RegioesRepresentante(const QVariant& agente);
    // The customer exit's defaults, in their order (RegrasCabecalhoPedido over what each reads in
    // one statement): the price table of a customer without sections (Secao_OK with it), the
    // payment condition, the species by link (the row in edit or insert), the customer's species
    // permitted for the condition (especie_pagamento_cliente and its default count).
    void TabelaPrecoDoCliente();
    void CondicaoPagamentoDoCliente();
    void EspecieVinculoDoCliente();
    void EspeciesDoCliente();
    // The items' "Nº Itens" and "Preço Mínimo" columns of a table with unit variation.
    void ColunasUnidadesVendidas(bool visiveis);

    // The opening steps.
    void InstalaGravaObservacoes();
    void ColunasTabelaItens();
    void PreparaCreditoCliente();
    void AbreObservacoes();
    void IniciaIndicadores();
    void QuantidadeNegociada();
    void AbaExportacao();
    void ConfiguraAtualizacaoItens();
    void BotoesCorteAutomatico();
    void GruposObservacao();
    void LeParametrosEmpresa();
    void PainelEquipeVenda();
    void LeConfiguracoes();
    void PainelOrdemCarregamento();
    void IndicadoresCabecalho();
    void CaixaCategoria();
    void PreparaPedidoEmEdicao();
    void LocalEntrega();
    FigurasCredito FigurasDoCredito();
    void AbreItens();
    // The items grid's row colours: cancelled red, fully cut green, below the minimum price red
    // (the legend shown) for a user who releases prices, the current row white on blue.
    void EstiloLinhaItem(const platform::GridRow& linha, platform::CellStyle& estilo) const;
    // A mix order's RESTANTE_MIX_PRODUTO from the items' priced quantity (the row in edit).
    void AtualizaRestanteMix();
public:
    // The item buttons, the cut buttons and the grid as the current item moves (EstadoRolaItens).
    void Q_Item_PedidoAfterScroll();
    // Leaving "Quantidade Prevista" of a mix order: the row in edit, RESTANTE_MIX_PRODUTO,
    // QuantidadePrevista_OK, and a new order with its header complete opens its first item.
    void edtQuantidadePrevistaExit();
    // The item buttons (also the grid's double click and the items' menu): the item window over
    // Q_Item_Pedido, one at a time. Adding refuses a mix order whose "Quantidade Prevista" is
    // empty or 0 and stores the order before its item; changing saves the order when it may
    // still change (else drops its changes); deleting asks first. The items are read again,
    // and the agent and customer lock while the order has items.
    void B_AdicionaClick();
    void B_AlteraClick();
    void B_ExcluiClick();
    // Replaces the current item by its product's components (bulletin mode): the order saved
    // first when it is being edited, the bulletin context given the order; the unit kind read
    // before anything changes (the bulletin products' current row, else the item's own); then
    // one unit: the item deleted as the delete button deletes it (its value off the order's
    // total, its export and store-network rows), the components inserted at quantity and price
    // 0, manual expedition, each with its product's day-production flag. A failure leaves the
    // item and the total as they were. "Este produto não possui composição!" for a product
    // without components.
    void b_ComposicaoClick();
    // "Inclui Produto do Boletim de Ocorrência" (also the items' menu): a new or changed order
    // is saved, given to the bulletin context and put on its romaneio (GeraRomaneioRefaturamento;
    // a failure undoes the order and says "Não foi possível incluir o pedido. "); the SEFAZ
    // checks; then each bulletin product the order lacks becomes an item through
    // IncluiItemRefaturamento, a unit of its own that locks the bulletin row first and reads what
    // is left (QUANTIDADEREFATURAMENTO) under that lock, so two orders never re-invoice one
    // remainder twice; the item's value passes the
    // credit-check sequence (a refusal stops the remaining products, the earlier ones stay).
    // Without traceability the order is marked shipped; the items and the weight are read
    // again, then a refusal is shown.
    void B_AdicionaItensClick();
    // The cut of an item may start: true for an item not stored yet or without expedition
    // batches (TULVA_VEN.ITEM_PEDIDO_LOTE); otherwise "ATENÇÃO: O produto <code> - <description>
    // encontra-se em expedição! ..." and false. The cut buttons and menu entries do nothing
    // while their button is disabled.
    bool VerificaItemEmExpedicao(const QVariant& sequencialItemPedido);
    // The return note (F3 in its box clicks b_nota_dev when enabled): the lookup lists the open
    // entry notes of the order's company whose category asks for an occurrence bulletin; the
    // exit, while the order is edited, accepts such a note of the order's company only (of any
    // customer), writing DESC_ENTRADA_DEV and NRO_NOTA_DEV, and refuses any other, the focus kept
    // in the box; a new order whose header is then complete opens its first item.
    void b_nota_devClick();
    void DBNotaDevolucaoExit();
    // A new item refused for a customer blocked at SEFAZ ('B') or a mix order without its planned
    // quantity (error boxes, the insert abandoned); its defaults (key drawn from
    // TULVA_VEN.SQ_ITEM_PEDIDO at once, unit 'U', manual mode under the simplified expedition or
    // the return-note panel, else reader; the day's production by METODO_J), the credit reopened.
    void Q_Item_PedidoBeforeInsert();
    void Q_Item_PedidoAfterInsert();
    // A deleted item: its product kept in old_sequencial_produto, its value taken off the order's
    // total, its export notes and store-network row deleted in the delete's unit.
    void Q_Item_PedidoBeforeDelete();
    // The item's checks before it is stored (PassosPostagemItem), inside the item's save unit:
    // the order's row locked first (SELECT ... FOR UPDATE), then what the steps read in one
    // statement (LeituraPostagem) over the order, the item form and the settings
    // (ContextoPostagem); the credit step runs VerificaCreditoCliente under the same unit. The
    // first refusal is raised (frame::LevantaRecusa, shown by the item form after the rollback
    // with the step's control focused); the expedition-mode guard and the shipped-quantity check
    // raise errors. A passing post writes the completed values back to the row and keeps the
    // increase of the order's value for ItemGravado.
    void Q_Item_PedidoBeforePost();
    // In the item's save unit after the row was written (the item form's OnCommit): a new item of
    // an order with DISTRIBUICAO_REDE 1 takes the stores of another item of the order.
    void Q_Item_PedidoAfterPost();
    // After the item's unit committed: the weight read again, the order's VALOR_TOTAL by the
    // item's increase (so a refused or failed save leaves it as it was), the credit situation
    // refreshed, and with corte_automatico_pedido 1 for a reader-mode item the short-stock notice
    // against the item form's commercial stock (plus the item's old quantity when changed).
    void ItemGravado(TF_DigitacaoPedidoDetalheProduto& janela);
    // The item row's values by field name (upper case), lookups left out.
    QVariantMap ValoresItem() const;
    // After a failed save of a new item: the items read again and the row inserted anew with
    // the values typed (its key kept), so the next save inserts it.
    void DevolveItemNovo(const QVariantMap& digitado);
    void TravaPedidoDoItem();
    ContextoPostagemItem ContextoPostagem(const QVariantMap& item);
    // Fills the context's shipped figure (expedidaItem) too.
    LeituraPostagemItem LeituraPostagem(const QVariantMap& item, ContextoPostagemItem& c);
    // The item query's parameters of the grid's minimum prices, from the order row.
    void VinculaPrecoMinimo();
    // The commission tab's entries read again for the order (its tab change).
    void Q_ItemComissaoAfterOpen();
private:
    friend class TF_DigitacaoPedidoDetalheProduto;
    bool itemAberto_ = false; // an item window is open
    void criaAbaDistribuicaoRede(platform::Area& aba);
    void abreDistribuicaoRede(); // the grid read and its store columns shown
    void defineTeclasDistribuicaoRede(); // Enter, the columns taking the focus, the stores' widths
    bool colunasLojasEditaveis_ = false; // the quantities may be typed (a distributed order open)
    QPointer<TF_DigitacaoPedidoDetalheProduto> janelaItem_; // the item window open, if any
    double deltaItemPostado_ = 0;    // the increase of the order's value of the item being saved
    double quantidadeAntigaItem_ = 0; // the stored quantity of the item being saved
    bool emEdicao() const;    // the order row in edit or insert
    void TravaAgenteCliente();
    void OperacaoItem(const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& corpo);
public:
private:
    void EspeciesCliente();
    void DataEntrega();
    void SituacaoSefaz();
    void CamposFrete();
    void BotoesDosItens();
    void AgenteConectado();
    void ClienteAgente();
    void PainelBonificacao();
    void GrupoSefaz();
    void AjustaSituacaoEConfiguracoes();
    void PainelNotaDevolucao();
    void ModoConsulta();
    void OrdemTransferencia();
    void LiberacaoPreco();
    void DistribuicaoRede();
    void EstadoEModalidadeFrete();
    void CabecalhoECredito();
    void EspecieBuscada();
    void PedidoClienteDistribuido();
    void AbaProdutosECartao();
    void AbasEntrega();
};

// The detail's global: set while a detail lives (the list's record events reach its controls).
extern QPointer<TF_DigitacaoPedidoDetalhe> F_DigitacaoPedidoDetalhe;

} // namespace tulva::orders
