#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace tulva::orders {

// The order items' rules apart from their windows (the items grid of TF_DigitacaoPedidoDetalhe
// and the item form): what the grid's buttons may do as the current item moves, the rows'
// colours, the rest of a mix order's quantity, and the item form's rules over an item state:
// its average, total, shipped-quantity check, expedition mode, the opening's locking, the
// commission and the billing total. Table tests in tests/orders/RegrasItemPedidoTest.cpp.

// What a mix order (quantity negotiated per order) still has to place: the planned quantity less
// the items' priced quantity, to a whole number (ties to even: 99.5 gives 100), never negative.
double RestanteMixProduto(double quantidadePrevista, double totalQuantidadeItem);

// The item buttons and the grid as the current item moves (Q_Item_PedidoAfterScroll). A member
// left empty keeps its state; grade and painel false lock the grid / the buttons' panel
// (HabilitaControles false), true open them.
struct EntradaRolaItens {
    QString calculoFaturamento; // setting CALCULO_FATURAMENTO
    QString formaFaturamento;   // setting forma_faturamento
    QString origem;             // the list's `origem`
    int fechado = 0;            // FECHADO
    bool temOrigem = false;     // SEQUENCIAL_PEDIDO_ORIGEM filled
    bool lacre = false;         // NUMERO_LACRE filled
    double modoEmbarque = 0;    // the order's MODO_EMBARQUE
    QString situacaoPed;        // SITUACAO_PED
    QString condicaoPedido;     // CONDICAO_PEDIDO
    int pedidoRefaturado = 0;   // PEDIDO_REFATURADO
    double itemExpedido = 0;    // EXPEDIDO (batches read) of the current item
    bool modoMix = false;       // vExibirQtdeNegociadaMixProduto
    bool temItem = false;       // the items have a current row
};
struct RolaItens {
    std::optional<bool> inclui, altera, exclui, cortes;
    std::optional<bool> painel; // the buttons' panel as a whole, applied before the buttons
    std::optional<bool> grade;
    std::optional<bool> calcular; // btnCalcular (mix mode)
};
// The first rule that holds: a closed or derived order; METODO_C (nothing); forma_faturamento
// "R" (free for items, re-invoicing, otherwise); any other (invoiced, re-invoicing, a shipped
// item, otherwise); then in mix mode "&Calcular" by a current item.
RolaItens EstadoRolaItens(const EntradaRolaItens& e);

// The font of an item row in the grid: red for a cancelled item ("CANCELADO"), green for a fully
// cut one (no quantity left, some cut), red when the user may release prices and its unit price
// stands below its minimum price (abaixoMinimo); black otherwise.
QColor CorItemPedido(const QString& rotulo, double quantidade, double quantidadeCorte, bool abaixoMinimo);
// Whether a unit price stands below the "Preço Mínimo" cell's text read as a number (comma or
// point decimals, thousands separators); a text that is no number never does.
bool AbaixoPrecoMinimo(double valorUnitario, const QString& precoMinimo);

// The average of an item (CalculaMedia): xPeso (weight of one unit, or the weight base),
// MediaQuantidade (average units of a kilo item) and MediaPeso; the label's caption and text
// only show them.
struct EntradaMedia {
    bool expedido = false;           // EXPEDIDO_ITEM 1
    double pesoExpedido = 0;         // the item's stored shipped weight (sum of QUANTIDADE_PESO)
    double unidadesExpedidas = 0;    // the item's stored shipped units (sum of QUANTIDADE_EXPEDIDO)
    bool unidade = true;             // TIPO_UNIDADE_MEDIDA 'U'
    QString codigoUnidadeMedida;     // CODIGO_UNIDADE_MEDIDA of the item
    double quantidade = 0;           // QUANTIDADE
    double pesoLiquido = 0;          // the product's PESO_LIQUIDO
    bool estoqueReservado = false;   // utiliza_estoque_reservado 1
    std::optional<double> pesoMedio; // PKG_ITEM_PEDIDO.PESO_MEDIO (nothing: no row)
};
struct Media {
    double xPeso = 0;
    int mediaQuantidade = 0;
    double mediaPeso = 0;
    QString descricao; // lbDescMedia: "Unidade Média :" / "Peso Médio :"
    QString texto;     // lbMedia
};
Media CalculaMedia(const EntradaMedia& e);

// The item total (Valor_Total): the unit price times the quantity (times xPeso for units priced
// by the kilo: not 'P' with a KG unit), less the discount; to cents with ties to even, unrounded
// for a 5860 company whose order table is in the foreign currency (moedaEstrangeira).
struct EntradaValorTotal {
    double valorUnitario = 0;
    double quantidade = 0;
    bool quilos = false;           // TIPO_UNIDADE_MEDIDA 'P'
    QString codigoUnidadeMedida;   // CODIGO_UNIDADE_MEDIDA
    double xPeso = 0;
    double desconto = 0;           // DESCONTO, percent
    bool moedaEstrangeira = false;
};
double Valor_Total(const EntradaValorTotal& e);

// The shipped-quantity check (VerificaExpedicao): the error's text when an item already shipped
// (expedida > 0, the stored units of a unit item, else its weight) is lowered below what was
// shipped, outside origin "BO"; nothing otherwise.
std::optional<QString> VerificaExpedicao(double expedida, double quantidade, const QString& origem);

// Whether the user may change the item's expedition mode: with the company's
// BLOQUEIA_FORMA_EXPEDICAO 1 only a user listed in USUARIO_FORMA_EXPEDICAO; else while the
// order's BLOQUEIA_FORMA_EXPEDICAO is 0.
bool PermiteAlterarFormaExpedicao(int bloqueiaEmpresa, bool usuarioListado, double bloqueiaPedido);

// The expedition mode a newly chosen product gives a new item, and whether its radio group stays
// as it was (nothing: disabled): a service material, or the simplified manual expedition, is
// manual with the group disabled; else manual under a shown indirect-export grid, else the
// product's default ('L' reader, anything else manual).
struct ModoEmbarqueProduto {
    QString modo;
    bool grupoBloqueado = false;
};
ModoEmbarqueProduto ModoEmbarqueNovoProduto(const QString& tipoMaterial, bool simplificada, bool exportacaoIndireta,
                                            const QString& formaExpedicaoPadrao);

// The item form's controls by the order's state at its opening: closed or derived orders lock
// product, units, mode, quantity and price; a re-invoicing order locks product and units, shows
// the re-invoicing panel for kilos and locks the quantity of a locked re-invoiced item; otherwise
// all open but the mode under the simplified manual expedition.
struct EntradaAbertura {
    int fechado = 0;
    bool derivado = false;        // SEQUENCIAL_PEDIDO_ORIGEM filled
    bool refaturamento = false;   // a re-invoicing order, or origin "BO"
    bool quilos = false;          // TIPO_UNIDADE_MEDIDA 'P'
    int travaQuantidade = 0;      // TRAVA_QTDE_ITEM_REFATURADO
    bool simplificada = false;    // ProcessoSimplificadoExpedicaoManual
};
struct BloqueioAbertura {
    bool produto = false;     // Codigo_Produto and B_Produto
    bool unidade = false;     // dbRgTipoUnidadeMedida
    bool modo = false;        // AdrockDBRadioGroup2
    bool quantidade = false;  // DBEdit2 (and edtQtdeExpedido)
    std::optional<bool> preco; // DBEdit3: nothing leaves it as it is
    bool painelRefaturamento = false;
    bool botoesExportacao = false;
};
BloqueioAbertura AberturaItem(const EntradaAbertura& e);

// The item form's tool bar and pages by the order (HabilitaAlteracaoItem): a re-invoicing entry
// ("BO") of an order not invoiced saves its item but starts no other ("&Novo" off, "&Grava" on);
// any other opening turns the criteria and note pages and the tool bar on or off as a whole by
// whether the order may still be changed. "&Sair" always stays on (the window applies it), and
// while the order shows its return note the expedition mode is locked.
struct EntradaAlteracaoItem {
    QString origem;            // the list's `origem`
    QString situacaoPed;       // SITUACAO_PED
    bool alterarPedido = false; // the detail's alterarPedido
    bool notaDevolucao = false; // the detail's return-note panel shows
};
struct AlteracaoItem {
    std::optional<bool> novo, grava; // B_Novo, B_Grava; nothing: as they are
    std::optional<bool> paginas;     // the pages and the tool bar as a whole; nothing: as they are
    bool modoBloqueado = false;      // AdrockDBRadioGroup2 disabled
};
AlteracaoItem HabilitaAlteracaoItem(const EntradaAlteracaoItem& e);

// The commission proposed at a product's exit: nothing to do unless the company lets items'
// commission change and the user sees it; a missing proposal refuses (the returned text) when
// the company does not use the order's commission and the agent's type is not composed 'R', else
// counts 0. A new item, or one without a commission, takes the proposal; an edited one keeps the
// typed commission; OldComissao always moves to the proposal.
struct EntradaComissao {
    int alteraComissaoItem = 0;      // ALTERA_COMISSAO_ITEM_PEDIDO
    int permiteVisualizar = 0;       // PERMITE_VISUALIZAR_COMISSAO
    int utilizaComissaoPedido = 0;   // UTILIZA_COMISSAO_PEDIDO
    bool agenteComTipo = false;      // the agent has ID_TIPO_COMISSAO
    QString composicao;              // its COMPOSICAO
    std::optional<double> proposta;  // PKG_PEDIDO.COMISSAO
    bool inserindo = false;
    std::optional<double> comissao;  // the row's COMISSAO
};
struct PropostaComissao {
    bool aplica = false;                 // false: nothing changes, the controls stay hidden
    std::optional<QString> recusa;       // the warning that aborts the exit
    std::optional<double> comissao;      // the new COMISSAO, when it changes
    double oldComissao = 0;
};
PropostaComissao PropoeComissao(const EntradaComissao& e);

// ValidaPermissaoUsuario: the information message that refuses a new commission, nothing when
// it passes. A user who does not see the commission is never stopped; mode 0 may not lower it,
// mode 1 may not raise it, any other mode may do either.
std::optional<QString> ValidaPermissaoUsuario(int permiteVisualizar, int modoAlteracao, double nova, double oldComissao);

} // namespace tulva::orders
