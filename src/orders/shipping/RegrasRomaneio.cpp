// The romaneio rules as data to data: marchant sorting, loading numbers, routing, checks.
#include "orders/shipping/RegrasRomaneio.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tulva::orders::shipping {

namespace {

// Leaves incluir untouched, so an Erro or Informacao result carries no orders; the InformaESegue
// callers fill it themselves.
TriagemMarchant Para(TriagemMarchant::Tipo tipo, const QString& texto)
{
    TriagemMarchant t;
    t.tipo = tipo;
    t.texto = texto;
    return t;
}

// Unlike the split in TriaMarchant, this is all or nothing: either a message comes back with no
// orders, or every order is included in the sequence given.
TriagemMarchant TriaCarregamento(const ContextoAdicao& c, const std::vector<PedidoAdicionado>& pedidos)
{
    const QString erro = QString::fromUtf8(kMsgMarchantCadaPedido);
    if (c.todos) {
        if (c.qtdeMarchantFocada > 1) return Para(TriagemMarchant::Tipo::Erro, erro);
    } else {
        const auto m = std::count_if(pedidos.begin(), pedidos.end(), [](const PedidoAdicionado& p) { return p.marchant(); });
        // One marchant order passes only when it is alone: a marchant plus one ordinary order is
        // refused, as are two marchants.
        if (m > 1 || (m == 1 && pedidos.size() > 1)) return Para(TriagemMarchant::Tipo::Erro, erro);
        if (c.romaneioNaTela && c.marchantRomaneio > 0 && c.composicaoFocada == u"R")
            return Para(TriagemMarchant::Tipo::Informacao, QString::fromUtf8(kMsgRomaneioComMarchantCarregamento));
    }
    TriagemMarchant t;
    for (const auto& p : pedidos) t.incluir.push_back(p.sequencial);
    return t;
}

} // namespace

TriagemMarchant TriaMarchant(const ContextoAdicao& c, const std::vector<PedidoAdicionado>& pedidos)
{
    if (c.variante == Variante::Carregamento) return TriaCarregamento(c, pedidos);

    std::vector<double> marchant, comuns;
    QString aviso;
    for (const auto& p : pedidos) {
        if (p.marchant()) {
            marchant.push_back(p.sequencial);
            // Format 'f' with no decimals writes the number in full, without an exponent. The text
            // built from this list is used only where at least one marchant order was found.
            aviso += QString::number(p.sequencial, 'f', 0) + u", "_s;
        } else {
            comuns.push_back(p.sequencial);
        }
    }
    const QString informacao = u" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: "_s
                               + aviso + u"não serão incluidos no romaneio!"_s;
    if (c.romaneioNaTela) {
        // This comes before looking at the split, because a romaneio that holds a marchant order
        // takes nothing more, not even ordinary orders.
        if (c.marchantRomaneio > 0) return Para(TriagemMarchant::Tipo::Informacao, QString::fromUtf8(kMsgRomaneioComMarchant));
        if (marchant.empty()) {
            TriagemMarchant t;
            t.incluir = comuns;
            return t;
        }
        // With only marchant orders there is nothing left to add to the romaneio on screen, so the
        // message ends the operation instead of going on.
        if (comuns.empty()) return Para(TriagemMarchant::Tipo::Informacao, informacao);
        TriagemMarchant t = Para(TriagemMarchant::Tipo::InformaESegue, informacao);
        t.incluir = comuns;
        return t;
    }
    // Without a romaneio on screen, a single marchant order may go in alone, but two or more with
    // no ordinary order are an error. In a mix, the ordinary orders go in and the marchants are
    // named in the message.
    if (marchant.size() > 1 && comuns.empty()) return Para(TriagemMarchant::Tipo::Erro, QString::fromUtf8(kMsgMarchantCadaPedido));
    TriagemMarchant t;
    if (!marchant.empty() && !comuns.empty()) t = Para(TriagemMarchant::Tipo::InformaESegue, informacao);
    // If there are no ordinary orders, marchant holds at most one entry here, thanks to the check
    // above.
    t.incluir = comuns.empty() ? marchant : comuns;
    return t;
}

Numeracao EscolheNumeracao(Variante variante, bool romaneioNaTela, bool existeRomaneio, bool todos)
{
    if (variante == Variante::Carregamento)
        return !romaneioNaTela && !existeRomaneio ? Numeracao::Renumera : Numeracao::Acrescenta;
    if (existeRomaneio || (todos && romaneioNaTela)) return Numeracao::Acrescenta;
    return Numeracao::Renumera;
}

std::vector<int> NumerosAdicao(Numeracao numeracao, int maiorOrdem, int quantos)
{
    // The clamp turns a negative count into an empty list; cast directly to size_t it would become
    // a huge size.
    std::vector<int> out(static_cast<size_t>(std::max(quantos, 0)), 0);
    // Appending continues after the highest order: 7 with three orders gives 8, 9 and 10. When
    // renumbering, the zeros stay.
    if (numeracao == Numeracao::Acrescenta)
        for (size_t i = 0; i < out.size(); ++i) out[i] = maiorOrdem + static_cast<int>(i) + 1;
    return out;
}

QString NomeRoteirizador(int layoutExportacao)
{
    switch (layoutExportacao) {
    case 1: return u"Roteirizador"_s;
    case 2: return u"Roteirizador Visilog"_s;
    case 3: return u"Pathfind"_s;
    default: return {};
    }
}

std::optional<QString> RecusaRomaneioRoteirizado(bool roteirizado, int permiteAlterarRomIntegrado, int layoutExportacao)
{
    // Only the exact value 1 grants the permission; any other value refuses once the romaneio is
    // routed.
    if (!roteirizado || permiteAlterarRomIntegrado == 1) return std::nullopt;
    return u"Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no "_s
           + NomeRoteirizador(layoutExportacao) + u"! Verifique!"_s;
}

bool BotoesRoteirizacaoHabilitados(bool roteirizado, int permiteAlterarRomIntegrado)
{
    // Must stay the exact opposite of the refusal condition in RecusaRomaneioRoteirizado, so that
    // the buttons are enabled just when a change would be accepted.
    return !roteirizado || permiteAlterarRomIntegrado == 1;
}

std::optional<QString> RecusaObjetoCusto(std::optional<double> objetoRomaneio, const std::vector<ObjetoCustoPedido>& pedidos)
{
    // A missing cost object counts as 0 on both sides, so an order without one matches a romaneio
    // without one. The first order that differs is named and ends the check.
    const double romaneio = objetoRomaneio.value_or(0);
    for (const auto& p : pedidos)
        if (p.objeto.value_or(0) != romaneio)
            return u"A categoria do pedido ("_s + QString::number(p.sequencial, 'f', 0)
                   + u") não possui o mesmo objeto de custo do romaneio!"_s;
    return std::nullopt;
}

std::optional<QString> RecusaRemocaoFaturado(const std::vector<SituacaoPedido>& pedidos)
{
    // One invoiced order refuses the whole removal, and an empty list passes.
    for (const auto& p : pedidos)
        if (p.situacao == u"F")
            return u"Operação não Permitida! O Pedido ("_s + QString::number(p.sequencial, 'f', 0) + u"), está Faturado!"_s;
    return std::nullopt;
}

} // namespace tulva::orders::shipping
