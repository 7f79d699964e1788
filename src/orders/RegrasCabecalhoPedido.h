#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::orders {

// The order header's rules apart from the detail window (TF_DigitacaoPedidoDetalhe): the NF-e
// freight modalities offered and the freight charge by modality, the customer's order number
// demanded in the NF-e, the species' minimum order and the header-complete step. Table tests in
// tests/orders/RegrasCabecalhoPedidoTest.cpp.

// --- the header complete -----------------------------------------------------------------

// The header flags of a new order: which fields have passed their checks.
struct FlagsCabecalho {
    bool agente = false, cliente = false, secao = false, categoria = false, tabelaPreco = false;
    bool condicaoPagamento = false, especiePagamento = false, notaDevolucao = true, dataEntrega = true;
    bool quantidadePrevista = true;
};
// What the header-complete step does on a new order: start item entry, or put the focus on a box
// (its objectName; empty: nowhere).
struct PassoCabecalhoCompleto {
    bool incluiItem = false;
    QString foco;
};
// The step of the terms' exits (exigeSecao false): a new order whose agent, customer, category,
// delivery date, table, condition, species, return note and predicted quantity all hold starts
// item entry; nothing else. The customer exit's variant (exigeSecao true) also needs the
// section and, on a new order with its agent, focuses the box that precedes the first flag that
// failed (customer: the agent box; section: the customer box; category: the section box; table:
// the category box; condition: the table box; species: the condition box; return note: the
// species box; delivery date: the return-note box; predicted quantity: its own box).
PassoCabecalhoCompleto CabecalhoCompleto(const FlagsCabecalho& f, bool inserindo, bool exigeSecao);

// --- freight ----------------------------------------------------------------------------

// Whether the company's NF-e layout (PARAMETROS.VERSAO_XML_NFE, Null read as "0") offers the
// modality: a first character that is a digit below 4 leaves out 3 and 4 (own transport, which
// the layouts before 4.00 do not know); any other first character offers every code.
bool ModalidadeFreteOferecida(const QString& versaoXmlNfe, int codigo);

struct ModalidadeFrete {
    int codigo = 0;
    QString descricao;
    int padrao = 0;          // 1: proposed first
    int cobrarFreteVenda = 0;
};
// What the order's freight box lists (Q_ModalidadePadrao), from every modality of
// TULVA_FIS.MODALIDADE_FRETE_NFE: the ones the layout offers; the customer's own modality (Null:
// none) once, with PADRAO 1 and the customer's COBRAR_FRETE_VENDA; any other with PADRAO 1 when it
// is the company's FRETE_PADRAO, and the charge off. PADRAO descending, then code: the customer's
// own comes before the company's default when both are given. The text is code + " - " +
// description, at most 120 characters.
QList<ModalidadeFrete> ModalidadesFrete(const QList<ModalidadeFrete>& todas, const QString& versaoXmlNfe,
                                        const QVariant& modalidadeCliente, int cobrarFreteCliente,
                                        const QVariant& fretePadraoEmpresa);

// The freight charge box and the freight value by the order's modality: only 0 (CIF) and 3 (own
// transport of the sender) let the freight be charged to the customer; any other code unticks
// the box, writes COBRAR_FRETE_VENDA 0 and disables it. A closed order leaves the box's enabling
// and the value box's editing as they are.
struct CobrancaFrete {
    std::optional<bool> caixaHabilitada; // chkCobrarFrete: nothing when left as it is
    bool zeraCobranca = false;           // COBRAR_FRETE_VENDA := 0
    std::optional<bool> valorEditavel;   // edtValorFrete editable (white) or read-only (grey)
    bool zeraValor = false;              // VALOR_FRETE := 0
};
// modalidade: the order's CODIGO_MODALIDADE_FRETE (Null reads as 0, as the stored orders without
// one have always been read);
// cobrar: COBRAR_FRETE_VENDA as the change handler then reads it; emEdicao: the row is being
// edited or inserted.
CobrancaFrete RegraCobrancaFrete(const QVariant& modalidade, int fechado, int cobrar, double valorFrete, bool emEdicao);

// --- the customer's order number ---------------------------------------------------------

// ValidaPedidoCliente: a customer whose NF-e must carry its purchase-order number
// (EXIGE_INF_PEDIDO_COMPRA_XML 1) refuses an order with items whose PEDIDO_CLIENTE is empty or
// "S/N". Nothing to say: no refusal.
std::optional<QString> ValidaPedidoCliente(int exigeInfPedidoCompraXml, int itens, const QString& pedidoCliente);

// --- the species' minimum order ---------------------------------------------------------

// What validaPedidoMinimoEspecie reads.
struct EntradaPedidoMinimo {
    int especiePagamentoCliente = 0;   // the customer's own species for the condition: no check
    int itensExpedidosSemQuantidade = 0;
    bool temMinimo = false;            // a TULVA_FIN.ESPECIE_COBRANCA_REPRES row of the species and agent
    QVariant pedidoMinimo;             // its PEDIDO_MINIMO (Null: 0)
    int itens = 0;                     // the order's items
    double totalPedido = 0;            // the items' value, cancelled items excluded
    QVariant especie;                  // ID_ESPECIE_COBRANCA, for the message
    bool gravando = false;             // GravandoPedido
    bool fechando = false;             // FechandoPedido
    bool saindo = false;               // sair
};
struct DecisaoPedidoMinimo {
    enum Acao {
        NadaAVerificar, // no check (the customer's own species, or no minimum and no items): the
                        // closing question stays, permiteFechar as it was
        Recusa,         // below the minimum while saving or closing: error box, flags off, abort
        Pergunta,       // below the minimum while leaving: go on typing (OK, Esc, closing the
                        // box) or give the items up (Cancel)
        Segue,          // accepted: save a row in edit unless leaving; permiteFechar true
    };
    Acao acao = NadaAVerificar;
    QString texto; // the box's text for Recusa and Pergunta
};
DecisaoPedidoMinimo DecidePedidoMinimo(const EntradaPedidoMinimo& e);

} // namespace tulva::orders
