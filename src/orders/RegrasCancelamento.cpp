// The order cancel's card step: the checkout transaction cancelled and the payment link deleted before the order is.
#include "orders/RegrasCancelamento.h"

#include "frame/CamposJson.h"

#include <exception>
#include <optional>

namespace tulva::orders {

using namespace Qt::StringLiterals;
using fiscal_docs::integrations::RespostaCartao;

DesfechoCartao CancelaLinkPagamentoCartao(const CartaoPedido& c, const QString& pedido, fiscal_docs::integrations::Integracoes& integracoes)
{
    if (c.tipoEspecie != u"CT") return {true, {}};
    if (c.tipoIntegracaoApi != 1) return {false, u"Espécie de Cobrança não configurada para Checkout Cielo, Verifique."_s};
    if (c.idLink.trimmed().isEmpty()) return {true, {}};
    // Each call's failure stops the cancel with the call's prefix: the literal "\r" is part of it.
    const auto chama = [&](const QString& prefixo, RespostaCartao (fiscal_docs::integrations::Integracoes::*op)(const QString&),
                           RespostaCartao& resposta) -> std::optional<QString> {
        try {
            resposta = (integracoes.*op)(pedido);
        } catch (const std::exception& e) {
            return prefixo + QString::fromUtf8(e.what());
        }
        return std::nullopt;
    };
    QString numero = c.orderNumberLink.trimmed();
    RespostaCartao r;
    if (numero.isEmpty()) {
        if (auto erro = chama(u"Erro cancelamento Cielo (ConsultarPagamentoIDLink) \\r"_s,
                              &fiscal_docs::integrations::Integracoes::ConsultarPagamentoIDLink, r))
            return {false, *erro};
        if (r.resultado == u"OK") numero = frame::getCamposJsonString(r.json, u"orderNumber"_s);
    }
    if (!numero.isEmpty()) {
        if (auto erro = chama(u"Erro cancelamento Cielo (CancelarTransacao) \\r"_s, &fiscal_docs::integrations::Integracoes::CancelarTransacao, r))
            return {false, *erro};
        // A cancel the provider refused leaves the order as it was.
        if (r.resultado != u"OK") return {false, r.resultado};
    }
    if (auto erro = chama(u"Erro cancelamento Cielo(ExcluirLinkPagamento) \\r"_s, &fiscal_docs::integrations::Integracoes::ExcluirLinkPagamento, r))
        return {false, *erro};
    if (r.resultado != u"OK") return {false, r.resultado};
    return {true, {}};
}

} // namespace tulva::orders
