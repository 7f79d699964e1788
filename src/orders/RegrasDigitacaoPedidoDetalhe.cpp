// The order detail's rules: alterarPedido, the control-state table, the situation colours and the item buttons.
#include "orders/RegrasDigitacaoPedidoDetalhe.h"

namespace tulva::orders {

namespace {

// Works out what the order detail's window may allow from plain copies of the order's state,
// leaving the window to apply the answer. The origin is the first divide: "CA" and "BO" count as
// entry, and other origins can only consult. Control states come out as an ordered list of steps
// in which a later step overrides an earlier one for the same control. The item buttons, situation
// colour and observation width are separate answers that share no state with that list.
bool origemEntrada(const QString& origem) { return origem == u"CA" || origem == u"BO"; }

} // namespace

// Each test can only refuse, so a new rule may go anywhere before the final return, which alone
// can allow the change.
bool alterarPedido(const EstadoPedido& e)
{
    if (e.pedidoFilho) return false;
    if (e.fechado == 1) return false;
    if (e.situacaoPed == u"Faturado") return false;
    if (e.pedidoRefaturado == 1 && e.origem != u"BO") return false;
    // Separate from the situacaoPed test: the two fields spell the word differently and the
    // comparison is case-sensitive, so either one alone is enough to lock the items.
    if (e.condicaoPedido == u"FATURADO") return false;
    if (e.condicaoPedido == u"CANCELADO" && !e.possuiPedidosDistribuidos) return false;
    if (!origemEntrada(e.origem)) return false;
    // A seal number made only of blanks counts as no seal.
    return e.numeroLacre.trimmed().isEmpty();
}

QList<PassoControle> EstadoControles(const EntradaControles& e)
{
    using P = PassoControle;
    const EstadoPedido& p = e.pedido;
    QList<P> t;
    if (!origemEntrada(p.origem)) {
        t << P{P::Todos, {}, false} << P{P::Habilita, QStringLiteral("B_Sair"), true}
          << P{P::Habilita, QStringLiteral("btnSituacaoPagamento"), true};
        return t;
    }
    // Covers fewer conditions than alterarPedido: a child order or a sealed one can still be open
    // here, so this does not tell whether items may change.
    const bool aberto = p.fechado != 1 && p.condicaoPedido != u"FATURADO" && p.condicaoPedido != u"CANCELADO"
                        && (p.pedidoRefaturado != 1 || p.origem == u"BO");
    if (aberto) {
        t << P{P::Texto, QStringLiteral("B_FecharPedido"), true, QStringLiteral("&Fechar")};
        // A child order gets no blanket enable, and with it none of the exceptions that would
        // correct one.
        if (!p.pedidoFilho) {
            t << P{P::Todos, {}, true};
            if (e.agenteFixo) t << P{P::Habilita, QStringLiteral("B_Agente"), false};
            if (e.clienteFixo) t << P{P::Habilita, QStringLiteral("B_Cliente"), false};
            t << P{P::Habilita, QStringLiteral("btnHabilitaPedido"), e.habilitaPedido};
        }
        // Network distribution is offered while no customer is open, or for one with a head
        // office; a customer open without one disables the box.
        const bool rede = !p.pedidoFilho && (!e.clienteAberto || e.clienteComMatriz);
        t << P{P::Habilita, QStringLiteral("chkDistribuicaoRede"), rede};
        t << P{P::Caixa, QStringLiteral("DBEdit_Secao"), e.inserindo} << P{P::Habilita, QStringLiteral("B_Secao"), e.inserindo};
        // The price table can change only while the order has no items.
        t << P{P::Caixa, QStringLiteral("DBEdit5"), e.itens == 0} << P{P::Habilita, QStringLiteral("B_TabelaPreco"), e.itens == 0};
        t << P{P::CondicaoPagamento};
        if (p.distribuicaoRede == 1) t << P{P::ColunasLojas, {}, true};
    } else {
        if (p.fechado == 1)
            t << P{P::Texto, QStringLiteral("B_FecharPedido"), true, QStringLiteral("&Reabrir")} << P{P::Todos, {}, false}
              << P{P::Habilita, QStringLiteral("DBGrid_Itens"), true} << P{P::Habilita, QStringLiteral("btnSituacaoPagamento"), true};
        t << P{P::Habilita, QStringLiteral("B_Sair"), true};
        // An invoiced order cannot be reopened, nor a cancelled one, unless the cancelled order is
        // a network distribution (distribuicaoRede 1).
        const bool fecha = !((p.condicaoPedido == u"CANCELADO" && p.distribuicaoRede != 1) || p.condicaoPedido == u"FATURADO");
        t << P{P::Habilita, QStringLiteral("B_FecharPedido"), fecha};
        t << P{P::ExibeMensagem, {}, false};
        // Comes after the blanket disable and the ExibeMensagem false above, and reverses both for
        // the observations, the save button and the closing question.
        if (e.notaDenegada)
            t << P{P::Habilita, QStringLiteral("DBMemo_ObsPedido"), true} << P{P::Habilita, QStringLiteral("B_Grava"), true}
              << P{P::ExibeMensagem, {}, true};
        if (p.distribuicaoRede == 1) t << P{P::ColunasLojas, {}, false};
        t << P{P::RolaItens};
    }
    // The charge species: its box is free only when the customer has other than exactly one
    // species permitted, for an order still open (FECHADO exactly 0) and not a child order.
    if (e.especieInformada && p.fechado == 0) {
        const bool livre = e.especiesPermitidas != 1 && !p.pedidoFilho && e.buscaEspecieCobrancaVenda == 0;
        t << P{P::Caixa, QStringLiteral("DBEdit11"), livre} << P{P::Habilita, QStringLiteral("B_EspecieCobranca"), livre};
    }
    // A child order: only its delivery date may change.
    if (p.pedidoFilho) {
        // Overrides the state either branch gave this button, so a child order is never closed or
        // reopened from here.
        t << P{P::Habilita, QStringLiteral("B_FecharPedido"), false};
        if (p.condicaoPedido != u"FATURADO")
            t << P{P::Marca, QStringLiteral("CheckBox1"), e.dataEntregaPreenchida}
              << P{P::Habilita, QStringLiteral("pnlDataEntrega"), true} << P{P::Caixa, QStringLiteral("AdrockDBDateTimeEdit1"), true};
    }
    return t;
}

// Matches the exact captions, accents and case included; a renamed situation would silently get no
// colour.
std::optional<QColor> CorSituacaoPedido(const QString& s)
{
    if (s == u"Pendente") return QColor(30, 144, 255);
    if (s == u"Incompleto") return QColor(Qt::red);
    if (s == u"Em Expedição") return QColor(60, 179, 113);
    if (s == u"Expedido") return QColor(0, 128, 0);
    if (s == u"Aprovado") return QColor(Qt::blue);
    if (s == u"Cancelado") return QColor(140, 0, 140);
    if (s == u"Faturado") return QColor(128, 128, 128);
    if (s == u"Reprovado") return QColor(255, 111, 40);
    return std::nullopt;
}

// Picks one of three presets, with forma_faturamento deciding which tests apply. Under "R" the
// seal and the shipped quantity matter; otherwise the invoiced condition, re-invoicing and origin
// decide.
std::optional<BotoesItens> EstadoBotoesItens(const EntradaBotoesItens& e)
{
    if (e.calculoFaturamento == u"METODO_C") return std::nullopt;
    const EstadoPedido& p = e.pedido;
    // An item with any quantity expedited can still be altered but not removed.
    const BotoesItens entrada{true, true, e.itemExpedido <= 0};
    const BotoesItens bonificacao{false, true, true};
    // The middle value is left unset on purpose of the type: the "Altera" button keeps its present
    // state instead of being disabled.
    const BotoesItens travados{false, std::nullopt, false};
    if (e.formaFaturamento != u"R") {
        if (p.condicaoPedido == u"FATURADO" || (p.pedidoRefaturado == 1 && p.origem != u"BO") || !origemEntrada(p.origem))
            return travados;
        return p.origem == u"BO" ? bonificacao : entrada;
    }
    if (p.origem == u"BO" && p.situacaoPed != u"Faturado") return bonificacao;
    // The second test lets a sealed order through: with modoEmbarque 1, situation "Pendente" and
    // no re-invoicing, the entry buttons stay available.
    if ((p.numeroLacre.trimmed().isEmpty() && p.origem == u"CA")
        || (e.modoEmbarque > 0 && p.situacaoPed != u"Faturado" && p.pedidoRefaturado != 1))
        return entrada;
    return travados;
}

int LarguraObservacao(int larguraPainel, int exibirCorpo, int exibirFaturamento)
{
    // Two groups always count and each flag of 1 adds another: a panel of 800 gives 400 with both
    // flags 0 and 200 with both 1. Flags of -1 each would make the divisor 0, which the next line
    // guards.
    const int grupos = exibirCorpo + exibirFaturamento + 2;
    return grupos > 0 ? larguraPainel / grupos : larguraPainel;
}

} // namespace tulva::orders
