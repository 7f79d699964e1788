// The card checkout's rules.
#include "integrations/checkout/RegrasCheckout.h"

#include <QTimeZone>

#include <cstdlib>

namespace tulva::integrations::checkout {

// Holds the decisions of the card checkout as functions without state, database or network, so
// TCieloCheckout can apply them around its calls. Before a call, the amounts decide the path of a
// capture or void and the order's data become the link document. After it, status texts become
// numbers, dates become local time and a capture's status may become a refusal. Amounts pass
// through DigitosDe, so comparisons and documents use the same rounding.
int StatusTransacaoCartao(const QString& texto)
{
    // Upper-casing covers the accented letter too, so "não finalizado" matches below.
    const QString t = texto.toUpper();
    if (t == u"PENDENTE" || t == u"PENDING") return 1;
    if (t == u"PAGO" || t == u"PAID") return 2;
    if (t == u"NEGADO" || t == u"DENIED") return 3;
    if (t == u"EXPIRADO" || t == u"EXPIRED") return 4;
    if (t == u"CANCELADO" || t == u"CANCELED" || t == u"ANULADO" || t == u"VOIDED") return 5;
    if (t == u"NÃO FINALIZADO" || t == u"NOT FINISHED") return 6;
    if (t == u"AUTORIZADO" || t == u"AUTHORIZED") return 7;
    if (t == u"CHARGEBACK") return 8;
    return 0;
}

QString DigitosDe(platform::Currency valor, int casas)
{
    // Currency holds ten-thousandths: one unit of the result is 10^(4 - casas) of them.
    std::int64_t passo = 1;
    // Two decimals give a step of 100, three give 10 and four give 1.
    for (int i = casas; i < 4; ++i) passo *= 10;
    const std::int64_t unidades = valor.units();
    // Rounding is done on the absolute value and the sign put back after, as integer division
    // truncates toward zero. 12.345 with two decimals: (123450 + 50) / 100 = 1235, and -12.345
    // gives "-1235".
    const std::int64_t absoluto = std::llabs(unidades);
    const std::int64_t arredondado = (absoluto + passo / 2) / passo;
    return QString::number(unidades < 0 ? -arredondado : arredondado);
}

std::optional<CaminhoTransacao> CaminhoDaTransacao(platform::Currency enviado, platform::Currency nota, bool captura)
{
    const QString cents = DigitosDe(nota, 2);
    const QString centsEnviados = DigitosDe(enviado, 2);
    // Compared in whole cents, after rounding, so differences below a cent do not count. 100.00
    // sent against 120.00 invoiced is 10000 < 12000, which gives no path.
    if (centsEnviados.toLongLong() < cents.toLongLong()) return std::nullopt;
    CaminhoTransacao c;
    c.operacao = captura ? QStringLiteral("capture") : QStringLiteral("void");
    // 150.00 sent and 120.00 invoiced gives "?amount=12000"; equal amounts leave the query empty.
    if (centsEnviados != cents) c.consulta = QStringLiteral("?amount=") + cents;
    return c;
}

QString MensagemValorMaior()
{
    return QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
}

std::optional<QString> RecusaDaCaptura(int status)
{
    // Codes 2 and 7 pass, and so does any number outside the list; the caller has to limit the
    // range itself.
    switch (status) {
    case 1:
    case 6: return QStringLiteral("Transação em processamento");
    case 3: return QStringLiteral("Transação não autorizada");
    case 4: return QStringLiteral("Transação expirada");
    case 5: return QStringLiteral("Transação cancelada pelo logista");
    case 8: return QStringLiteral("Transação cancelada pelo cliente");
    default: return std::nullopt;
    }
}

std::optional<QDateTime> DataDoProvedor(const QString& texto)
{
    QDateTime d = QDateTime::fromString(texto.trimmed(), Qt::ISODateWithMs);
    if (!d.isValid()) return std::nullopt;
    // A text without a zone is the provider's UTC.
    if (d.timeSpec() == Qt::LocalTime) d.setTimeZone(QTimeZone::utc());
    // With the machine at UTC-3, "2024-05-10T12:00:00" without a zone comes out as 09:00 local.
    return d.toLocalTime();
}

// The shape is the one the reader of a link's payments takes: "EXPIRED" maps to 4, "0" is a valid
// price in cents, and the empty order number leaves the stored one alone.
QString RetornoExpirado(const QDateTime& agora)
{
    const std::string quando = agora.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString() + "Z";
    Json pagamento = Json::object();
    pagamento["$id"] = "3";
    pagamento["price"] = "0";
    pagamento["numberOfPayments"] = "1";
    pagamento["createdDate"] = quando;
    pagamento["status"] = "EXPIRED";
    Json pedido = Json::object();
    pedido["$id"] = "2";
    pedido["orderNumber"] = "";
    pedido["createdDate"] = quando;
    pedido["payment"] = pagamento;
    Json r = Json::object();
    r["$id"] = "1";
    r["productId"] = "";
    r["createdDate"] = quando;
    r["orders"] = Json::array({pedido});
    return QString::fromStdString(r.dump());
}

Json DocumentoLink(const DadosLink& dados, bool criacao)
{
    Json d = Json::object();
    d["Type"] = "Asset";
    d["name"] = ("Pedido (" + dados.numeroPedido + ")").toStdString();
    d["description"] = dados.descricaoProdutos.toStdString();
    if (criacao) d["showDescription"] = "true";
    // Amount and weight go as digit strings: 12.34 becomes "1234" and a weight of 1.5 becomes
    // "1500".
    d["price"] = DigitosDe(dados.valorTotal, 2).toStdString();
    d["weight"] = DigitosDe(dados.peso, 3).toStdString();
    d["shipping"] = Json{{"type", "Free"}};
    d["SoftDescriptor"] = ("Pedido" + dados.numeroPedido).toStdString();
    return d;
}

} // namespace tulva::integrations::checkout
