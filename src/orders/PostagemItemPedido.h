#pragma once

#include "frame/Recusa.h"
#include "orders/prices/RegrasPrecoItem.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::orders {

// The checks an order item passes before it is stored (Q_Item_PedidoBeforePost): one ordered
// table of 31 named steps over the item row (new and old values), what the order, the item form
// and the settings hold, and what the steps' queries read (read once, before the steps, by one
// statement of the caller). A step completes values of the row or returns the first refusal with
// the control to focus; the later steps then do not run. The order's total is not touched by the
// steps: the increase (`delta`) is left for the caller to add once every step passed, so a
// refused attempt leaves the order's total as it was. Table tests in
// tests/orders/PostagemItemPedidoTest.cpp.

// What the order, the list, the detail, the item form and the settings hold.
struct ContextoPostagemItem {
    // the order row
    QVariant tabelaPedido;          // SEQUENCIAL_TABELA_PRECO
    double quantidadePrevista = 0;  // QUANTIDADE_PREVISTA
    int pedidoPlataforma = 0;       // PEDIDO_PLATAFORMA
    // the list and the detail
    bool modoMix = false;           // vExibirQtdeNegociadaMixProduto
    bool expedicaoSimplificada = false; // ProcessoSimplificadoExpedicaoManual
    QString origem;                 // "BO": re-invoicing
    int limiteItensPedido = 0;      // setting limite_itens_pedido, 0: no limit
    double codigoPaisEmpresa = 0;   // setting codigo_pais_empresa
    int totalItensNota = 0;         // setting total_itens_nota
    int exigeInfPedidoCompraXML = 0;
    int exigeInfQtdeAuxiliar = 0;
    QString utilizaPedidoPlataforma; // setting utiliza_pedido_plataforma
    // the item form (formulario false: none open)
    bool formulario = false;
    double mediaQuantidade = 0, mediaPeso = 0, xPeso = 0; // the average as numbers
    double media = 0;               // the number the average label shows
    double quantidadeAbertura = 0;  // `Quantidade`: the quantity when the form opened
    int visualizaCriterioFat = 0;   // vVisualizaCriterioFat
    QString unidadeMedida;          // vUnidadeMedida, "UN" or "KG"
    double expedidaItem = 0;        // what VerificaExpedicao compares (stored units or weight)
    int permiteVisualizarComissao = 0, modoAlteracaoComissao = 0;
    double oldComissao = 0;
    // The credit-check sequence with the increase of the order's value (it stores the available
    // credit in the item's LIMITE_CREDITO_CLIENTE and refuses with its own messages); empty: none.
    std::function<std::optional<frame::Recusa>(double delta, QVariantMap& item)> credito;
    // The price rules: what they read beside the line (the item's own values are the row's) and
    // the three database reads they make: the price line of the item in a table for a priced
    // quantity (none: the table lacks the product, which the table step refuses), the table value
    // of valor_unitario_tabela, and the maximum price (ValidaPrecoMaximo, which may accept the
    // item for approval). Empty `linhaPreco`: no price rules.
    SituacaoPrecoItem precos;
    std::function<std::optional<LinhaPreco>(const QVariant& tabela, double q)> linhaPreco;
    std::function<double(const QVariant& tabela)> valorUnitarioTabela;
    std::function<std::optional<frame::Recusa>(double vu, double liberado, double maximo)> precoMaximo;
    // The checks of an item's own price table (the item window's); empty: not checked.
    std::function<std::optional<frame::Recusa>(const QVariant& tabela)> tabelaPropria;
};

// What the steps' queries read, for the row as it is posted.
struct LeituraPostagemItem {
    int itensGravados = 0;             // the order's stored items (the item-count limit)
    int outrosItensGravados = 0;       // the stored items other than this one (items per note)
    bool lotesDoItem = false;          // ITEM_PEDIDO_LOTE rows of the item
    bool linhaLiberada = false;        // the product's line released for the order's agent
    QVariant sequencialProduto;        // the product by its code (Null: none)
    double pesoLiquido = 0;
    QString tipoMaterial;
    double quantidadeFator = 0;        // CALCULA_FATOR(tabela, product, base)
    bool precoNaTabela = false;        // an ITEM_PRECO row of the product in tabela
    bool itemGravadoComLotes = false;  // the stored row exists and has batches
    QVariant expedidoGravado, quantidadeExpedidoGravado, quantidadePesoGravado;
    QVariant sequencialProdutoFaturamento; // the billing product by its code (Null: none)
    bool unidadeNasConversoes = false; // the billing unit among the product's conversions
    int temDistribuicao = 0, temNota = 0; // the platform grouping of the order
    bool geradoPorAgrupamento = false; // a DISTRIBUICAO_PEDIDO row of the order
    QString situacaoGravada;           // the stored order's SITUACAO
    double pesoBruto = 0, quantidadeEmbalagem = 0; // the product's
    QString codigoUnidadeMedidaProduto;
    double pesoBrutoProduto = 0;       // TULVA_VEN.peso_bruto_produto for the re-invoiced quantity
};

// One post of the item.
struct PostagemItem {
    QVariantMap item{};        // the row's new values (completed by the steps)
    QVariantMap antigo{};      // its old values (empty for a new row)
    bool novo = false;
    const ContextoPostagemItem& contexto;
    const LeituraPostagemItem& leitura;

    // Working values of the post.
    QVariant tabela{};
    double q = 0, fifo = 0, qtdItem = 0, pesoItem = 0;
    double delta = 0;              // the increase of the order's value, added by the caller
    // old_sequencial_produto of the detail, in and out: a product not yet kept (0) takes the
    // row's SEQUENCIAL_PRODUTO; one already kept stays.
    double produtoAnterior = 0;
    bool limpaFlagCredito = false; // vExecutouAtualizacaoLimiteCredCliente cleared
    std::vector<QString> limpa{};    // fields a refusal clears on the row (the campaign price's)

    QVariant v(const char* campo) const;
    double n(const char* campo) const;
    QString s(const char* campo) const;
    bool mudou(const char* campo) const;
    void define(const char* campo, const QVariant& valor);
};

using PassoPostagemItem = std::optional<frame::Recusa> (*)(PostagemItem&);
struct EtapaPostagemItem {
    const char* nome;
    PassoPostagemItem passo;
};
// The quantity CALCULA_FATOR prices for a kilo item ("KG" or "P"): the average's number, else
// QUANTIDADE (what the caller reads quantidadeFator with).
double BaseFatorItem(const QVariantMap& item, const ContextoPostagemItem& c);

// The 31 steps in their order.
const std::vector<EtapaPostagemItem>& PassosPostagemItem();
// Runs the steps in order; the first refusal (its increase `delta` then 0), none when the item
// may be stored.
std::optional<frame::Recusa> PostaItem(PostagemItem& p);

} // namespace tulva::orders
