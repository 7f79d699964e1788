#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace tulva::orders {

// The order detail's rules apart from its window (TF_DigitacaoPedidoDetalhe): what the user may
// still do with the order, the controls' states by the order's state and the origin of the
// call, the colour of its situation, and the item buttons. Table tests in
// tests/orders/RegrasDigitacaoPedidoDetalheTest.cpp.

// The order's state as the rules read it (the list's row and the list's origin).
struct EstadoPedido {
    QString origem;                          // the list's `origem`: "CA", "BO", "CO" ...
    int fechado = 0;                         // FECHADO
    QString condicaoPedido;                  // CONDICAO_PEDIDO
    QString situacaoPed;                     // SITUACAO_PED
    int pedidoRefaturado = 0;                // PEDIDO_REFATURADO
    bool pedidoFilho = false;                // SEQUENCIAL_PEDIDO_ORIGEM filled: a child of a store distribution
    QString numeroLacre;                     // NUMERO_LACRE of the order's romaneio
    int distribuicaoRede = 0;                // DISTRIBUICAO_REDE
    bool possuiPedidosDistribuidos = false;  // the order has child orders of a store distribution
};

// Whether the order's items may still be added, changed or removed: not a child order, not
// closed, not invoiced ("Faturado", "FATURADO"), not re-invoiced outside origin "BO", not
// cancelled unless it has child orders, opened from "CA" or "BO", not sealed in a romaneio.
bool alterarPedido(const EstadoPedido& e);

// What the control states read besides the order's state.
struct EntradaControles {
    EstadoPedido pedido;
    bool inserindo = false;            // the row is being inserted
    bool clienteAberto = false;        // Q_Cliente is open
    bool clienteComMatriz = false;     // its CGC_MATRIZ is filled
    int itens = 0;                     // the order's items
    bool notaDenegada = false;         // the order's electronic note was denied ("D")
    bool especieInformada = false;     // ID_ESPECIE_COBRANCA filled
    int especiesPermitidas = 0;        // the customer's species permitted for the condition
    int buscaEspecieCobrancaVenda = 0; // PARAMETROS.busca_especie_cobranca_venda
    bool dataEntregaPreenchida = false;
    // What enabling every control of an open order leaves as the opening set it: the agent's
    // and the customer's lookups of an order already stored (or the agent of a user who types
    // as an agent of his own), and "&Habilitar Pedido" (only for an order not consulted, "N").
    bool agenteFixo = false;
    bool clienteFixo = false;
    bool habilitaPedido = false;
};

// One step of the table the window applies, in order.
struct PassoControle {
    enum Tipo {
        Todos,             // every control of the window enabled or disabled (HabilitaControles)
        Habilita,          // the named control enabled or disabled
        Caixa,             // the named box enabled and white, or disabled and grey
        Texto,             // the named button's caption
        Marca,             // the named check box ticked or not
        ColunasLojas,      // the store-quantity columns of the distribution grid editable or not
        CondicaoPagamento, // the payment condition's own enabling (HabilitaCondicaoPagamento)
        RolaItens,         // the items' after-scroll step (the item buttons by the current item)
        ExibeMensagem,     // whether the window asks about pending changes on closing
    };
    Tipo tipo = Habilita;
    QString nome{};
    bool ligado = false;
    QString texto{};
};
// The control states of AtualizaEstadoControles as one table, worked out before anything is
// applied: consultation (an origin other than "CA" and "BO") locks everything but "&Sair" and
// the payment history; an open order enables its controls with the section, price-table,
// distribution and condition rules (the fixed agent, customer and "&Habilitar Pedido" kept as
// the opening left them); any other order is read-only but for "&Reabrir" (closed),
// the items grid and the payment history, with the observations and "&Grava" kept for a denied
// note; then the charge species box and the child order's delivery date.
QList<PassoControle> EstadoControles(const EntradaControles& e);

// The colour of the situation label (white text) by SITUACAO_PED; nothing for another text,
// which leaves the label as it is.
std::optional<QColor> CorSituacaoPedido(const QString& situacaoPed);

// The item buttons after the show ("Inclui", "Altera", "Exclui"): each given a state, or left as
// it is (nothing). The whole answer is nothing when CALCULO_FATURAMENTO is "METODO_C".
struct BotoesItens {
    std::optional<bool> inclui;
    std::optional<bool> altera;
    std::optional<bool> exclui;
};
struct EntradaBotoesItens {
    QString calculoFaturamento; // setting CALCULO_FATURAMENTO
    QString formaFaturamento;   // setting forma_faturamento
    EstadoPedido pedido;
    double modoEmbarque = 0;    // MODO_EMBARQUE of the row
    double itemExpedido = 0;    // EXPEDIDO of the current item
};
std::optional<BotoesItens> EstadoBotoesItens(const EntradaBotoesItens& e);

// The width of each observation group: the panel's width divided (integer division) by the
// groups shown.
int LarguraObservacao(int larguraPainel, int exibirCorpo, int exibirFaturamento);

} // namespace tulva::orders
