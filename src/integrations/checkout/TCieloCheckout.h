#pragma once

// The card-checkout client: an order's payment link created, updated, read and deleted at the
// provider, the payments made through it or under its checkout order number queried, and the
// pre-authorised transaction captured or voided; each answer recorded on the order
// (TULVA_VEN.PEDIDO) and in its card history (TULVA_VEN.HISTORICO_TRANSACAO_CARTAO), the API's
// token kept fresh in the registry. Every operation takes the order key as text, hands the
// provider's reply back in jsonRetorno and answers "OK" or a message; none raises.

#include <QString>

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::checkout {

class TCieloCheckout {
public:
    // Each operation opens a checkout connection of its own (TTelvarroCheckoutConn) on the
    // database of sessao, or, without one, of the library's data module.
    explicit TCieloCheckout(platform::Connection* sessao = nullptr) : sessao_(sessao) {}

    QString CriarLinkPagamento(const QString& idPedido, QString& jsonRetorno);
    QString AtualizarLinkPagamento(const QString& idPedido, QString& jsonRetorno);
    QString ConsultarLinkPagamento(const QString& idPedido, QString& jsonRetorno);
    QString ExcluirLinkPagamento(const QString& idPedido, QString& jsonRetorno);
    QString ConsultarPagamentoIDLink(const QString& idPedido, QString& jsonRetorno);
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& idPedido, QString& jsonRetorno);
    QString CapturarTransacao(const QString& idPedido, QString& jsonRetorno);
    QString CancelarTransacao(const QString& idPedido, QString& jsonRetorno);

    // The messages of the operations' checks.
    static QString MensagemPedidoNaoEncontrado() { return QStringLiteral("Pedido não foi encontrado, Verifique."); }
    static QString MensagemEspecie() { return QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."); }
    static QString MensagemSemLink() { return QStringLiteral("ID Link Checkout Cielo não localizado, Verifique."); }
    static QString MensagemSemOrderNumber() { return QStringLiteral("Order Number Link não gerado para o pedido, Verifique."); }
    static QString MensagemJaCancelado() { return QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique."); }
    static QString MensagemRetornoVazio() { return QStringLiteral("Retorno da API vazio. Por favor verifique."); }
    static QString MensagemFalhaToken() { return QStringLiteral("Falha ao gerar novo token."); }

    enum class Operacao { CriarLink, AtualizarLink, ConsultarLink, ExcluirLink, PagamentoIDLink, PagamentoOrderNumber, Captura, Cancelamento };

private:
    QString Executa(Operacao operacao, const QString& idPedido, QString& jsonRetorno);

    platform::Connection* sessao_;
};

} // namespace tulva::integrations::checkout
