#pragma once

#include "fiscal_docs/integrations/Integracoes.h"

#include <QString>

namespace tulva::orders {

// The order cancel's rules apart from its dialog. Table tests in
// tests/orders/RegrasCancelamentoTest.cpp.

// What the card step reads of the order: its species' type and integration, its link and the
// checkout's order number.
struct CartaoPedido {
    QString tipoEspecie;        // ESPECIE_COBRANCA.TIPO ("CT" card)
    int tipoIntegracaoApi = 0;  // 1: integrated through the checkout client
    QString idLink;             // PEDIDO.ID_LINK
    QString orderNumberLink;    // PEDIDO.ORDER_NUMBER_LINK
};

// The card step's outcome: whether the order may be cancelled, and the text that stops it.
struct DesfechoCartao {
    bool cancela = false;
    QString erro;
};

// CancelaLinkPagamentoCartao: an order that is no card order, or a card order without a link,
// needs nothing; a card species not integrated stops with "Espécie de Cobrança não configurada
// para Checkout Cielo, Verifique."; without a stored order number the link's payment is asked
// for its "orderNumber"; a known order number has its transaction cancelled, then the link is
// deleted. A cancel or a deletion answered other than "OK" stops with the peer's text, and a call
// that throws stops with its prefixed message ("Erro cancelamento Cielo (<call>) \r" ...): the
// order is then not cancelled.
DesfechoCartao CancelaLinkPagamentoCartao(const CartaoPedido& cartao, const QString& pedido,
                                          fiscal_docs::integrations::Integracoes& integracoes);

} // namespace tulva::orders
