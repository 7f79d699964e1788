// The goods-return wizard's page table, type letter and instruction presets.
#include "receivables/devolucoes/RegrasAssistenteDevolucao.h"

namespace tulva::receivables::devolucoes {

namespace {
using C = ContextoDevolucao;
using D = DestinoAssistente;

// Splits returns in two for the page table and the presets: an extent other than C::Integral takes
// the partial branch.
bool integral(const C& c) { return c.extensao == C::Integral; }
} // namespace

int PaginaInicial(const C& c)
{
    return c.tipo == C::Instrucoes ? PgInstrucao : PgMotivo;
}

// Looks only at the page, the type, the extent and the situation, so the caller must pass the page
// now shown. An integral Devolucao walks PgMotivo, PgAtualizaPedido, PgInstrucaoIntegral,
// PgBaixaTitulo and then concludes; a partial one leaves PgAtualizaPedido for
// PgInstrucaoAbatimento and concludes there.
D Avanca(const C& c, int pagina, const SituacaoAssistente& s)
{
    switch (pagina) {
    case PgMotivo:
        switch (c.tipo) {
        case C::Devolucao: case C::Refaturamento: case C::Bonificacao: case C::RetornoBonificacao:
        case C::Classificacao: case C::DevolucaoTituloPagar:
            return D::para(PgAtualizaPedido);
        case C::DevolucaoAbatimentoOutraVenda: return D::para(PgPedidoAbatimento);
        default: return D::nenhum();
        }
    case PgAtualizaPedido:
        switch (c.tipo) {
        case C::Devolucao: return D::para(integral(c) ? PgInstrucaoIntegral : PgInstrucaoAbatimento);
        case C::Bonificacao: return D::para(PgInstrucaoAbatimento);
        // The longest path: PgGerarPedido, PgExportacao, PgEscolha, and from there the payable or
        // PgInstrucaoAbatimento.
        case C::Refaturamento: return D::para(PgGerarPedido);
        case C::Classificacao: return D::para(PgInstrucaoTituloPagar);
        case C::RetornoBonificacao: return s.categoriaBonificacao ? D::conclui() : D::para(PgInstrucaoAbatimento);
        // Launching the payable leaves the wizard on this page, so the same button is pressed
        // again afterwards; with tituloPagarCriado set, that second press concludes instead of
        // launching another payable.
        case C::DevolucaoTituloPagar: return s.tituloPagarCriado ? D::conclui() : D::tituloPagar();
        case C::DevolucaoAbatimentoOutraVenda: return D::para(PgInstrucao);
        default: return D::nenhum();
        }
    case PgInstrucaoAbatimento:
        // Its finishing button reads "&Avançar >" for a bonus return, which takes the title.
        return c.tipo == C::RetornoBonificacao ? D::para(PgTituloReceber) : D::conclui();
    case PgInstrucaoIntegral: return D::para(PgBaixaTitulo);
    case PgGerarPedido: return D::para(PgExportacao);
    case PgExportacao:
        if (c.tipo == C::Refaturamento) return D::para(PgEscolha);
        if (c.tipo == C::Devolucao && integral(c)) return D::para(PgInstrucaoIntegral);
        if (c.tipo == C::DevolucaoTituloPagar) return D::para(PgInstrucaoAbatimento);
        return D::nenhum();
    case PgPedidoAbatimento: return D::para(PgAtualizaPedido);
    case PgEscolha:
        // Tested before the choice, because escolhaTituloPagar can still be set after the launch
        // and would lead to a second payable.
        if (s.tituloPagarCriado) return D::conclui();
        return s.escolhaTituloPagar ? D::tituloPagar() : D::para(PgInstrucaoAbatimento);
    case PgBaixaTitulo: case PgInstrucao: case PgTituloReceber: case PgInstrucaoTituloPagar:
        return D::conclui();
    default: return D::nenhum();
    }
}

// Works from the type and page, not from a history of visited pages, so a page added to Avanca
// needs its own entry here. Refaturamento on PgInstrucaoAbatimento goes back through PgEscolha,
// PgExportacao, PgGerarPedido and PgAtualizaPedido to PgMotivo.
D Volta(const C& c, int pagina)
{
    switch (pagina) {
    case PgAtualizaPedido: return D::para(PgMotivo);
    case PgInstrucaoAbatimento: case PgInstrucao: case PgInstrucaoTituloPagar:
        switch (c.tipo) {
        case C::Refaturamento: return D::para(PgEscolha);
        case C::Devolucao: case C::Bonificacao: case C::RetornoBonificacao: case C::Classificacao:
        case C::DevolucaoTituloPagar: case C::DevolucaoAbatimentoOutraVenda:
            return D::para(PgAtualizaPedido);
        // Covers C::Instrucoes, which starts on PgInstrucao and so has no earlier page.
        default: return D::nenhum();
        }
    case PgInstrucaoIntegral:
        if (integral(c) && c.tipo == C::Refaturamento) return D::para(PgGerarPedido);
        if (integral(c) && c.tipo == C::Devolucao) return D::para(PgAtualizaPedido);
        return D::nenhum();
    case PgBaixaTitulo: return D::para(PgInstrucaoIntegral);
    case PgGerarPedido: return c.tipo == C::Refaturamento ? D::para(PgAtualizaPedido) : D::nenhum();
    case PgTituloReceber: return D::para(PgInstrucaoAbatimento);
    case PgExportacao: return D::para(PgGerarPedido);
    case PgPedidoAbatimento: return D::para(PgMotivo);
    case PgEscolha: return D::para(PgExportacao);
    default: return D::nenhum();
    }
}

QString LetraTipoDevolucao(const C& c)
{
    // Must stay ahead of the switch: a Bonificacao with quebraPeso gives "Q", not "B".
    if (c.quebraPeso) return QStringLiteral("Q");
    switch (c.tipo) {
    case C::Bonificacao: case C::RetornoBonificacao: return QStringLiteral("B");
    case C::Refaturamento: return QStringLiteral("R");
    case C::DevolucaoAbatimentoOutraVenda: return QStringLiteral("O");
    default: return QStringLiteral("D");
    }
}

// Callers must tell the two empty results apart: nullopt means there is nothing to preset, while a
// null QVariant inside the optional is a preset whose parameter is empty.
std::optional<QVariant> InstrucaoAssistente(const C& c)
{
    // Comes before the general Devolucao test, which would otherwise give a weight-shrink return
    // the integral or partial code.
    if ((c.tipo == C::Devolucao && c.quebraPeso) || c.tipo == C::Classificacao) return c.classificacao_sem_envio;
    if (c.tipo == C::Devolucao || c.tipo == C::Refaturamento)
        return integral(c) ? c.codigo_instrucao_integral : c.codigo_instrucao_parcial;
    if (c.tipo == C::Bonificacao || c.tipo == C::RetornoBonificacao) return c.codigo_bonificacao;
    if (c.tipo == C::DevolucaoAbatimentoOutraVenda) return c.devolucao_outra_venda_s_envio;
    return std::nullopt;
}

// Unlike InstrucaoAssistente, this does not look at quebraPeso; type and extent alone pick the
// code.
std::optional<QVariant> InstrucaoIntegralAssistente(const C& c)
{
    if (c.tipo == C::Devolucao || c.tipo == C::Refaturamento)
        return integral(c) ? c.codigo_instrucao_integral : c.codigo_instrucao_parcial;
    return std::nullopt;
}

} // namespace tulva::receivables::devolucoes
