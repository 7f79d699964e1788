#pragma once

// The card checkout's rules as data: the provider's status texts, the amounts and weights as the
// API takes them, the capture and void paths, what a capture's status refuses, the provider's
// dates, the reply of an expired link and the link document.

#include "integrations/registry/RegistroIntegracao.h"

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tulva::integrations::checkout {

using registry::Json;

// StatusTransacaoCartao: the provider's status text (any case) as the history's STATUS: 1 pending,
// 2 paid, 3 denied, 4 expired, 5 cancelled or voided, 6 not finished, 7 authorised, 8 chargeback,
// 0 anything else.
int StatusTransacaoCartao(const QString& texto);

// An amount (casas 2: cents) or a weight (casas 3: thousandths) as the API takes it: the value
// rounded to that many decimals, halves away from zero, written as the whole count of those
// units ("1234" for 12,34).
QString DigitosDe(platform::Currency valor, int casas);

// The path of a capture (captura true) or void after the order number: "capture" (or "void")
// when the amount sent equals the invoiced one, and with "?amount=<invoiced cents>" when it is
// larger (a partial one); none when the invoiced amount is larger than the one sent (the call is
// refused before it is made). The order number is a path segment of its own, encoded when the
// address is made; the query is added after it as it is.
struct CaminhoTransacao {
    QString operacao; // "capture" or "void"
    QString consulta; // "?amount=<cents>" of a partial one, else empty
};
std::optional<CaminhoTransacao> CaminhoDaTransacao(platform::Currency enviado, platform::Currency nota, bool captura);
// The message of an invoiced amount larger than the amount sent.
QString MensagemValorMaior();

// What a capture's status refuses: "Transação em processamento" (1, 6), "Transação não
// autorizada" (3), "Transação expirada" (4), "Transação cancelada pelo logista" (5), "Transação
// cancelada pelo cliente" (8); none for the others.
std::optional<QString> RecusaDaCaptura(int status);

// A date-time of the provider (ISO 8601; without a zone read as UTC) in this machine's local
// time; none when it is no date-time.
std::optional<QDateTime> DataDoProvedor(const QString& texto);

// The reply of an expired link: an order without number whose payment, of price "0", is
// "EXPIRED", every "createdDate" the instant agora written in UTC with the marker "Z".
QString RetornoExpirado(const QDateTime& agora = QDateTime::currentDateTimeUtc());

// The link document of an order (criacao: with "showDescription", as a new link is made).
struct DadosLink {
    QString numeroPedido;
    QString descricaoProdutos;
    platform::Currency valorTotal; // the amount to pre-authorise
    platform::Currency peso;
};
Json DocumentoLink(const DadosLink& dados, bool criacao);

// The validity of a link without "expirationDate" and of a payment found: 360 hours.
constexpr qint64 kHorasValidade = 360;

} // namespace tulva::integrations::checkout
