// The close's and the reopen's checks and the card link's decisions, as data to data.
#include "orders/RegrasFechamentoPedido.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::orders {

// The header's extern declaration gives this const pointer external linkage; without it the name
// would stay private to this file. The bytes are plain char text, so both uses turn them into a
// QString with fromUtf8.
const char* const kTextoCartaoPreAutorizado =
    "Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio de Cartão de "
    "Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!";

std::optional<frame::Recusa> RecusaFechaPedido(const EntradaFechaPedido& e)
{
    // The checks run top to bottom and the first refusal is returned alone. The customer code
    // counts as missing at zero or below, and is ignored while the tab is hidden.
    if (e.abaRemessaVisivel && e.codigoClienteRemessa <= 0)
        return frame::Recusa{u"Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique."_s,
                             u"Tab_Remessa"_s, u"DBEdit15"_s, QMessageBox::Warning, {}};
    if (e.itens <= 0) return frame::Recusa{u"Atenção! É Necessário informar os itens do pedido."_s, {}, {}, QMessageBox::Warning, {}};
    // Only a planned quantity strictly above the total refuses: 100 planned against 99.5 stops the
    // close, against 100 it passes.
    if (e.quantidadePorPedido && e.quantidadePrevista > e.totalQuantidadeItens)
        return frame::Recusa{u"Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade Prevista "
                             u"para realizar o Fechamento do Pedido!"_s,
                             {}, u"edtQuantidadePrevista"_s, QMessageBox::Critical, {}};
    return std::nullopt;
}

double QuantidadePrevistaFechada(double totalQuantidadeItens)
{
    // The items' total comes with at most four decimals: rounded there first, so 100.5 stored as
    // 100.49999... still counts as a tie.
    const double t = std::round(totalQuantidadeItens * 10000.0) / 10000.0;
    // With the step above, 101.4999999 becomes 101.5 and gives 102; rounded directly it would give
    // 101. nearbyint follows the thread's current rounding mode, so the tie rule holds only while
    // that mode is the default.
    return std::nearbyint(t); // the default rounding mode: to nearest, ties to even
}

std::optional<frame::Recusa> RecusaReabrePedido(const EntradaReabrePedido& e)
{
    if (!e.permiteReabrir)
        return frame::Recusa{u"Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"_s, {}, {}, QMessageBox::Warning, {}};
    // A situation of blanks only counts as none, so such a card order goes on to the next checks.
    if (e.tipoEspecie == u"CT" && !e.cartaoSituacao.trimmed().isEmpty())
        return frame::Recusa{QString::fromUtf8(kTextoCartaoPreAutorizado), {}, {}, QMessageBox::Critical, {}};
    if (e.deTransferencia)
        return frame::Recusa{u"Operação não permitida! O Pedido "_s + e.numeroPedido
                                 + u" é proveniente de uma transferência e não pode ser alterado nesta tela."_s,
                             {}, {}, QMessageBox::Critical, {}};
    // Plate and seal must both be filled to refuse; a plate alone passes. Re-invoicing skips this
    // check only, the three above still apply.
    if (!e.painelRefaturamento && !e.placaVeiculo.trimmed().isEmpty() && !e.numeroLacre.trimmed().isEmpty())
        return frame::Recusa{u"Operação não permitida! O Pedido "_s + e.numeroPedido + u" já teve seu romaneio encerrado ao receber o lacre."_s,
                             {}, {}, QMessageBox::Critical, {}};
    return std::nullopt;
}

QString ErroCielo(const QString& mensagem) { return u"Erro ao comunicar com a Cielo \r"_s + mensagem; }

bool CriaLinkCartao(const EspecieLink& especie, const QString& idLink)
{
    return especie.tipo == u"CT" && especie.tipoIntegracaoApi == 1 && idLink.trimmed().isEmpty();
}

DecisaoExclusaoLink ExcluiLinkCartao(const EspecieLink& especie, const QString& orderNumberLink)
{
    if (especie.tipo != u"CT") return {};
    // Tested before the integration type, so a card species that is not integrated is still
    // refused once the order number is filled. A default result, no call and an empty refusal,
    // means there is nothing to do.
    if (!orderNumberLink.trimmed().isEmpty()) return {false, QString::fromUtf8(kTextoCartaoPreAutorizado)};
    if (especie.tipoIntegracaoApi != 1) return {};
    return {true, {}};
}

} // namespace tulva::orders
