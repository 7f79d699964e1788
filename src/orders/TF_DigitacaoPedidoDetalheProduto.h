#pragma once

#include "frame/Recusa.h"
#include "frame/TF_DetailGrid5.h"
#include "orders/RegrasItemPedido.h"

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace tulva::platform {
class Area;
class Result;
class DataSource;
class FormBuilder;
class DBEdit;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class DBText;
class Query;
class TNumEdit;
} // namespace tulva::platform

namespace tulva::orders {

class TF_DigitacaoPedidoDetalhe;
namespace shipping {
class PaginasExpedicaoItem;
}

// "Detalhe Itens" (TF_DetailGrid5): one item of the order over the order detail's Q_Item_Pedido
// (its MainTable), every control bound to DSQ_Item_Pedido. The page "Geral" holds the product,
// the unit kind and expedition mode, the quantity, the unit price, the average and the totals;
// "Critério Faturamento" the billing criterion; "Observação" the item's note. The rules are
// RegrasItemPedido's over the item's state; the window reads the rows they need and applies
// their answers.
class TF_DigitacaoPedidoDetalheProduto : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoDetalheProduto(TF_DigitacaoPedidoDetalhe& pedido);

    TF_DigitacaoPedidoDetalhe& pedido;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // "Geral"
    QWidget* TabSheet3 = nullptr;  // "Critério Faturamento"
    QWidget* tabObs = nullptr;     // "Observação"
    // The pages "Critério Expedição" and "Exportação" with the item's reservations (shipping/).
    shipping::PaginasExpedicaoItem* expedicao = nullptr;
    // The item's own price table (shown by MULTI_TABELA_APP_PEDIDO): the tables the order may take
    // of the order's unit variation (and negotiated quantity), over Q_TabelaPreco.
    QWidget* pnlTabelaPreco = nullptr;
    platform::DBLookupComboBox* cmbTabelaPreco = nullptr;
    platform::Query* Q_TabelaPreco = nullptr;
    platform::DataSource* dsTabelaPreco = nullptr;
    platform::DBEdit* Codigo_Produto = nullptr;
    QPushButton* B_Produto = nullptr;
    platform::DBText* DBText_Nome = nullptr;
    QWidget* pnlProdutoCliente = nullptr; // the customer's item number and product code
    platform::DBEdit* edtItemPedidoCliente = nullptr;
    platform::DBEdit* edtCodigoProdutoCliente = nullptr;
    platform::DBRadioGroup* dbRgTipoUnidadeMedida = nullptr;
    platform::DBRadioGroup* AdrockDBRadioGroup2 = nullptr;
    platform::TNumEdit* DBEdit2 = nullptr; // quantity
    // A re-invoicing order's kilo item: the units shipped (QUANTIDADE_EXPEDIDO) beside the kilos.
    QWidget* pnlRefaturamento = nullptr;
    platform::TNumEdit* edtQtdeExpedido = nullptr;
    platform::TNumEdit* DBEdit3 = nullptr; // unit price
    QLabel* lb_descricao_preco = nullptr;  // how the price was found
    // The FIFO campaign of the item: the panel, its id, lookup and description.
    QWidget* PnlItemPedidoCampanhaFIFO = nullptr;
    platform::TNumEdit* edtI_CamanhaFIFO = nullptr;
    QPushButton* B_Campanha = nullptr;
    platform::TNumEdit* DBEdit1 = nullptr; // commission (hidden unless allowed)
    QLabel* Label9 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* lbDescMedia = nullptr;
    QLabel* lbMedia = nullptr;
    platform::DBText* DBText_Total = nullptr;
    platform::DBText* DBText_TotalPedido = nullptr;
    platform::DBEdit* DBEdit4 = nullptr; // billing product
    platform::DBEdit* DBEdit6 = nullptr; // billing unit
    platform::TNumEdit* DBEdit7 = nullptr; // billing quantity
    platform::TNumEdit* DBEdit8 = nullptr; // billing unit price
    platform::DBText* DBText8 = nullptr;   // billing total
    platform::DBMemo* DBMemo_Obs = nullptr;
    QPushButton* b_DescFaturamento = nullptr;
    QPushButton* btnUnidade = nullptr;
    QWidget* pnlItemPedidoQtdeAuxiliar = nullptr;
    platform::TNumEdit* DBEdit10 = nullptr; // auxiliary quantity

    // The stock boxes: "Estoque Comercial" over Q_Estoque_venda (by VERSAO_ESTOQUE_COMERCIAL) and
    // "Estoque Vendas (Cota)" over Q_Disponibilidade.
    QGroupBox* gbEstoqueVirtual = nullptr;
    QGroupBox* gbEstoqueDisponibilidade = nullptr;
    QPushButton* btnAtualizaEstoque = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    platform::Query* Q_Estoque_venda = nullptr;
    platform::Query* Q_Disponibilidade = nullptr;
    platform::DataSource* DS_Estoque_venda = nullptr;
    platform::DataSource* DS_Disponibilidade = nullptr;

    // The form's state the posting rules read.
    double sequencial_produto = 0;
    double Codigo_Almoxarifado = 0;
    QString Old_produto, New_produto;
    double Old_quantidade = 0, New_quantidade = 0;
    double Quantidade = 0;
    double xPeso = 0;
    int MediaQuantidade = 0;
    double MediaPeso = 0;
    QString vUnidadeMedida;
    int vVisualizaCriterioFat = 0;
    bool Gravou = false;
    // The commission the package proposed for the item, the reference of the user's permission;
    // the user's rights (Q_Parametro_Funcionario).
    double OldComissao = 0;
    int PermiteVisualizarComissao = 0;
    int ModoAlteracaoComissao = 0;
    int VisualizaCriterioExpedicao = 0; // the expedition criteria tab shown
    int PermiteDesativarValidacao = 0;  // "Desativar Validação da Ordem de Venda" offered

    // The item's prices: the item's price table, whether its table lets the user set the price
    // (AlteraPreco), the table or minimum price last found (shown in the label).
    bool vMultiTabelaAppPedido = false;
    double vSequencialTabelaPreco = 0;
    bool AlteraPreco = true;
    double v_preco_tabela = 0;

    // The opening's price-table step: the panel by MULTI_TABELA_APP_PEDIDO, the list of tables
    // (a new item takes the order's, else the first listed; a stored one keeps its own, locked)
    // and vSequencialTabelaPreco.
    void ConfiguraTabelaPrecoItem();
    // Another table chosen (the list closed, or the combo left): the product and its name cleared,
    // the product's exit run again on a close-up, then the table's checks (a warning and Abort).
    void cmbTabelaPrecoTroca(bool fechouLista);
    // The proposed unit price of the product (the price line in the item's table, chosen by
    // EscolhePrecoItem), its label in lb_descricao_preco and v_preco_tabela.
    double BuscaPrecoItem(const QString& codigoProduto);
    // PERMITIR_ALTERAR_PRECO of the table's kind, Null read as 1; true for a table not found.
    bool PermiteAlterarPreco(double tabela);
    // The per-item table's three checks (ValidaTabelaPrecoItem over one statement): a warning
    // and false when one fails.
    bool validaTabelaPrecoItem(double tabela);
    // The same checks as a refusal, for the item's post.
    std::optional<frame::Recusa> RecusaTabelaPrecoItem(double tabela);
    // The item's campaign is of the order's company, holds its emission date and has the product.
    bool CampanhaVigente(const QString& codigoProduto);
    // Whether a campaign of the order's company, agent and table number holds the product on the
    // emission date: the campaign panel shows (the id focused) or hides (the item's campaign cleared).
    void DisponibilidadeCampanha(const QString& codigoProduto);
    // Leaving the campaign id: the description and the proposed price, or the warnings of an
    // unknown campaign and of one outside the order's emission date.
    void edtI_CamanhaFIFOExit();
    // The campaign lookup (B_Campanha, F3 in the campaign id): the campaigns of the order's company
    // holding the item's product on the emission date, newest first; the chosen one's exit runs.
    void B_CampanhaClick();

    void FormShow() override;
    void Codigo_ProdutoExit();
    void DBEdit2Exit();
    void DBEdit3Exit();
    void DBEdit4Exit();
    void CalculaValorFaturamento();
    // The average from the item's stored shipped figures and the product (CalculaMedia).
    void CalculaMedia();
    // The item total (Valor_Total), after the average.
    void Valor_Total();
    // Raises the shipped-quantity error (platform::Error) when the quantity falls below what
    // was shipped.
    void VerificaExpedicao();
    bool PermiteAlterarFormaExpedicao();
    void HabilitaFormaExpedicao();
    // The tool bar and pages by the order (the rule HabilitaAlteracaoItem); "&Sair" always on.
    void HabilitaAlteracaoItem();
    void FocaEditAposMensagem();

    // Product entry: the lookup (B_Produto, F3 in the product box) over the products of the
    // agent's lines priced in the item's table; the unit kind's click and exit; the expedition
    // mode's click (the auxiliary quantity's panel).
    void B_ProdutoClick();
    void dbRgTipoUnidadeMedidaClick();
    void dbRgTipoUnidadeMedidaExit();
    void AdrockDBRadioGroup2Click();
    // A customer that needs its purchase order's codes: an empty customer product code takes the
    // one the customer gave the product in its newest other order.
    void CodigoProdutoClienteAnterior();
    // The stock boxes: which shows (the opening's rule), the commercial stock of a product code
    // (Estoque_Vendas, nothing while its box is hidden), the quota of the item's product.
    void MostraCaixasEstoque();
    void Estoque_Vendas(const QString& codigoProduto);
    void btnAtualizaEstoqueClick();
    void AbreDisponibilidade();
    // The commission: the controls at the opening, the proposal at a product's exit (the
    // warning that aborts it), the exit of the commission box, and the user's permission
    // (false after its message).
    void ComissaoAbertura();
    void ComissaoProduto();
    void DBEdit1Exit();
    bool ValidaPermissaoUsuario(double novaComissao);
    // The billing criterion: the product and unit lookups and the unit's check.
    void b_DescFaturamentoClick();
    void btnUnidadeClick();
    void DBEdit6Exit();
    // Saves and starts the next item when the item is new and complete (GravaENovo); nothing
    // while a save or the close is already running (the exit of the focused box that they run
    // first would otherwise save a second time).
    void GravaENovo(bool novo);

    // The item's save unit (the frame's: post, apply, the detail's after-post in OnCommit,
    // commit), then the detail's steps after the commit (ItemGravado).
    void Grava() override;

protected:
    // Saves this item and starts the next in the same window (the opening runs again for the new
    // row); an empty product only takes the focus. A failed save refreshes the stock box.
    void B_NovoClick() override;
    void B_GravaClick() override;
    // Closes, then drops what the items still hold unsaved.
    void B_SairClick() override;
    void closeEvent(QCloseEvent* event) override;
    // The close's own steps after the question about changed data: the quantity's format, the
    // detail told an item window was used (inseriu) and its header focused again.
    bool FechaRegistro() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True while "&Grava", "&Novo" or the close runs (see GravaENovo).
    bool gravando_ = false;
    bool inserindo() const;
    bool editando() const;
    QVariant item(const char* campo) const;
    void poe(const char* campo, const QVariant& valor);
    // The product a billing unit belongs to: the billing product when typed, else the item's.
    QVariant produtoUnidadeFaturamento() const;
    // Q_Comissao: UTILIZA_COMISSAO_PEDIDO, the agent's commission type, its COMPOSICAO and
    // ALTERA_COMISSAO_ITEM_PEDIDO, for an order of a known category (no row otherwise).
    platform::Result LeComissao();
    // PKG_PEDIDO.COMISSAO for the item's product and table (Null: none).
    QVariant PropostaComissaoProduto();
    // The stock boxes and their queries, built into the units panel; the handlers of the
    // product entry, stock, commission and billing controls.
    void CriaCaixasEstoque(platform::FormBuilder& ui, platform::Area& painel);
    void LigaEntradaProduto(platform::FormBuilder& ui);
};

} // namespace tulva::orders
