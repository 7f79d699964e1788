// The card checkout's rules as tables: the provider's status texts, the amounts and weights at
// their halves, the capture and void paths, the refused captures, the provider's dates, the reply
// of an expired link, the link document and the field search the callers read replies with.
#include "integrations/checkout/RegrasCheckout.h"

#include "fiscal_docs/integrations/TextosCartao.h"
#include "integrations/registry/ChamadaRest.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::checkout;
using platform::Currency;

namespace {

// Dereferences the parse result without a check, so it serves only for literals that
// Currency::parse accepts.
Currency C(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

TEST(RegrasCheckout, StatusTextsReadAsTheirNumbersInAnyCase)
{
    // A text must match whole apart from letter case. Nothing is trimmed, so "PAID " with its
    // trailing space reads as 0, as do "CANCELLED" with two Ls and the digit "2". Zero is the
    // answer for a text that matches no status.
    const struct {
        const char* texto;
        int status;
    } casos[] = {{"PENDENTE", 1}, {"pending", 1}, {"Pago", 2}, {"PAID", 2}, {"negado", 3}, {"DENIED", 3}, {"EXPIRADO", 4},
                 {"Expired", 4}, {"CANCELADO", 5}, {"canceled", 5}, {"ANULADO", 5}, {"VOIDED", 5}, {"NÃO FINALIZADO", 6},
                 {"não finalizado", 6}, {"NOT FINISHED", 6}, {"AUTORIZADO", 7}, {"authorized", 7}, {"CHARGEBACK", 8},
                 {"", 0}, {"PAID ", 0}, {"CANCELLED", 0}, {"2", 0}};
    // The texts are decoded as UTF-8 because the accented letter in "NÃO" and "não" must reach the
    // comparison intact and match in either case.
    for (const auto& c : casos) EXPECT_EQ(StatusTransacaoCartao(QString::fromUtf8(c.texto)), c.status) << c.texto;
}

TEST(RegrasCheckout, AmountsAndWeightsAreWholeCountsRoundedHalfAwayFromZero)
{
    // The value is scaled by ten to the power of casas and then rounded: 12.345 at 2 places is
    // 1234.5 and becomes 1235, where half to even would give 1234. The negative case tells away
    // from zero from a plain round-up, which would give -1234. The text has no separator, so 12.9
    // at 3 places is 12900.
    const struct {
        const char* valor;
        int casas;
        const char* digitos;
    } casos[] = {{"732.59", 2, "73259"}, {"0.5", 2, "50"}, {"0", 2, "0"}, {"12.345", 2, "1235"}, {"12.3449", 2, "1234"},
                 {"-12.345", 2, "-1235"}, {"1234567.8", 2, "123456780"}, {"2.0005", 3, "2001"}, {"2.0004", 3, "2000"},
                 {"12.9", 3, "12900"}, {"0.0015", 3, "2"}, {"7", 3, "7000"}};
    for (const auto& c : casos) EXPECT_EQ(DigitosDe(C(c.valor), c.casas), QString::fromLatin1(c.digitos)) << c.valor;
}

TEST(RegrasCheckout, CaptureAndVoidPathsByTheInvoicedAmount)
{
    // An empty consulta means the whole amount sent, and a query carries a smaller amount in
    // cents, so 450.25 becomes 45025. The comparison is made in cents: 499.995 rounds to 50000,
    // equal to 500.00, and no query is added. An invoice above the amount sent, such as 450.25
    // against 400.00, yields no path at all.
    const struct {
        const char* enviado;
        const char* nota;
        bool captura;
        std::optional<const char*> operacao, consulta;
    } casos[] = {
        {"500.00", "500.00", true, "capture", ""},
        {"500.00", "450.25", true, "capture", "?amount=45025"},
        {"500.00", "499.995", true, "capture", ""}, // the invoice's cents are the amount sent's
        {"400.00", "450.25", true, std::nullopt, std::nullopt},
        {"500.00", "500.00", false, "void", ""},
        {"500.00", "0.01", false, "void", "?amount=1"},
        {"0", "0.01", false, std::nullopt, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.enviado) + " " + c.nota);
        const std::optional<CaminhoTransacao> caminho = CaminhoDaTransacao(C(c.enviado), C(c.nota), c.captura);
        // Ends the test when only one side has a value, so the optionals of the case can be
        // dereferenced below; operacao and consulta are filled or empty together in every row.
        ASSERT_EQ(caminho.has_value(), c.operacao.has_value());
        if (!caminho) continue;
        EXPECT_EQ(caminho->operacao, QString::fromLatin1(*c.operacao));
        EXPECT_EQ(caminho->consulta, QString::fromLatin1(*c.consulta));
    }
    // The order number is a segment of its own, encoded once; the amount follows as it is.
    EXPECT_EQ(integrations::registry::EnderecoSegmentos(QStringLiteral("https://api.local/"), QStringLiteral("checkout/orders"),
                                                        {QStringLiteral("ord 7/ç?x"), QStringLiteral("capture")},
                                                        QStringLiteral("?amount=45025")),
              QStringLiteral("https://api.local/checkout/orders/ord%207%2F%C3%A7%3Fx/capture?amount=45025"));
    // The base has no trailing slash here, yet the joined address has a single one as before.
    // Ordinary percent encoding leaves dots alone, and a bare ".." would be resolved as a step up
    // to "checkout", so the dots of this segment are written encoded.
    EXPECT_EQ(integrations::registry::EnderecoSegmentos(QStringLiteral("https://api.local"), QStringLiteral("checkout/products"),
                                                        {QStringLiteral("..")}),
              QStringLiteral("https://api.local/checkout/products/%2E%2E"));
}

TEST(RegrasCheckout, ACaptureIsRefusedForTheStatusesThatTookNoMoney)
{
    // Only the listed refusals stop a capture. Status 0, which is what an unrecognised status text
    // reads as, and the unlisted 9 are let through like paid (2) and authorized (7). Statuses 1
    // and 6 share one message.
    const struct {
        int status;
        std::optional<const char*> recusa;
    } casos[] = {{0, std::nullopt}, {1, "Transação em processamento"}, {2, std::nullopt}, {3, "Transação não autorizada"},
                 {4, "Transação expirada"}, {5, "Transação cancelada pelo logista"}, {6, "Transação em processamento"},
                 {7, std::nullopt}, {8, "Transação cancelada pelo cliente"}, {9, std::nullopt}};
    for (const auto& c : casos) {
        const std::optional<QString> r = RecusaDaCaptura(c.status);
        ASSERT_EQ(r.has_value(), c.recusa.has_value()) << c.status;
        if (r) {
            EXPECT_EQ(*r, QString::fromUtf8(*c.recusa));
        }
    }
}

TEST(RegrasCheckout, TheProvidersDatesAreUtcAndTheExpiredReplyReadsBackAsNow)
{
    const QDateTime utc(QDate(2026, 12, 1), QTime(13, 0), QTimeZone::utc());
    EXPECT_EQ(DataDoProvedor(QStringLiteral("2026-12-01T13:00:00.000Z"))->toUTC(), utc);
    EXPECT_EQ(DataDoProvedor(QStringLiteral("2026-12-01T13:00:00"))->toUTC(), utc) << "no zone: UTC";
    EXPECT_EQ(DataDoProvedor(QStringLiteral("2026-12-01T10:00:00-03:00"))->toUTC(), utc);
    // The instant is handed back in local time, which is why the other checks convert to UTC
    // before comparing.
    EXPECT_EQ(DataDoProvedor(QStringLiteral("2026-12-01T13:00:00Z"))->timeSpec(), Qt::LocalTime);
    EXPECT_FALSE(DataDoProvedor(QStringLiteral("ontem")));

    const QDateTime agora = QDateTime::currentDateTimeUtc();
    const Json r = Json::parse(RetornoExpirado(agora).toStdString());
    Json forma = r;
    // The three dates change with the clock, so they are overwritten with one marker and the rest
    // can be compared as text. The comparison includes member order: a date missing from the reply
    // would be appended last by this assignment and still fail.
    forma["createdDate"] = forma["orders"][0]["createdDate"] = forma["orders"][0]["payment"]["createdDate"] = "D";
    EXPECT_EQ(forma.dump(), R"({"$id":"1","productId":"","createdDate":"D","orders":[{"$id":"2","orderNumber":"","createdDate":"D",)"
                            R"("payment":{"$id":"3","price":"0","numberOfPayments":"1","createdDate":"D","status":"EXPIRED"}}]})");
    const QString criado = QString::fromStdString(r["orders"][0]["payment"]["createdDate"].get<std::string>());
    EXPECT_TRUE(criado.endsWith(u'Z')) << criado.toStdString();
    const std::optional<QDateTime> lido = DataDoProvedor(criado);
    ASSERT_TRUE(lido);
    // msecsTo is signed, hence the absolute value; one millisecond of difference is tolerated in
    // either direction.
    EXPECT_LE(std::abs(lido->msecsTo(agora.toLocalTime())), 1) << "read back as the instant it was written";
    EXPECT_EQ(r["createdDate"], r["orders"][0]["createdDate"]);
    EXPECT_EQ(r["orders"][0]["payment"]["createdDate"], r["createdDate"]);
}

TEST(RegrasCheckout, TheLinkDocumentHoldsItsMembersInOrder)
{
    const DadosLink d{QStringLiteral("6201"), QStringLiteral("PICANHA - 1(KG) - R$1,00|"), C("732.59"), C("12.9")};
    // Price and weight are strings of whole counts with different scales: 732.59 at 2 places is
    // "73259" and 12.9 at 3 places is "12900". The description passes through unchanged, including
    // its comma and closing bar.
    EXPECT_EQ(DocumentoLink(d, true).dump(),
              R"j({"Type":"Asset","name":"Pedido (6201)","description":"PICANHA - 1(KG) - R$1,00|","showDescription":"true",)j"
              R"j("price":"73259","weight":"12900","shipping":{"type":"Free"},"SoftDescriptor":"Pedido6201"})j");
    // When the flag is off the member is left out altogether, not written as "false".
    EXPECT_FALSE(DocumentoLink(d, false).contains("showDescription"));
}

// The one field search of the registry, as the cancellation dialog reads a link's payments.
TEST(RegrasCheckout, TheFieldSearchOfTheRepliesAsTheCallersReadThem)
{
    using integrations::registry::getCamposJsonString;
    // The search goes down into nested objects before it looks at later members, and of an array
    // it enters just the first element. Not found and not JSON both give an empty text, so a
    // caller cannot tell them apart. A number comes back as its text, 1250 as "1250".
    const struct {
        const char* json;
        const char* campo;
        const char* valor;
    } casos[] = {
        {R"({"id":"x","orders":[{"orderNumber":"ord-9","payment":{"status":"PAID"}}]})", "orderNumber", "ord-9"},
        {R"({"a":{"b":{"status":"PAID"}},"status":"DENIED"})", "status", "PAID"},            // nested first
        {R"({"orders":[],"orderNumber":"depois"})", "orderNumber", ""},                       // an empty array ends it
        {R"({"orders":[{"x":1},{"orderNumber":"segundo"}]})", "orderNumber", ""},             // only the first element
        {R"({" ORDERNUMBER ":"ord-1"})", "orderNumber", "ord-1"},                             // trimmed, any case
        {R"({"brand":"Elo Cartão"})", "brand", "Elo Cart?o"},                                 // 7-bit
        {"não é json", "orderNumber", ""},
        {R"({"price":1250})", "price", "1250"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(getCamposJsonString(QString::fromUtf8(c.json), QString::fromLatin1(c.campo)), QString::fromUtf8(c.valor)) << c.json;
}

// The history row's texts, one table for the history window and the invoicing console's card check.
TEST(TextosCartao, StatusAndOperationTexts)
{
    using fiscal_docs::integrations::DescricaoOperacaoCartao;
    using fiscal_docs::integrations::DescricaoStatusCartao;
    // Chargeback is also the text for whatever has no entry of its own: 0, -1 and a null variant
    // show it just as 8 does. The status may arrive as a number or as text, so "7" reads as 7.
    const std::pair<QVariant, const char*> status[] = {
        {0, "Chargeback"}, {1, "Pendente"}, {2, "Pago"}, {3, "Negado"}, {4, "Expirado"}, {5, "Cancelado"},
        {6, "Não Finalizado"}, {7, "Autorizado"}, {8, "Chargeback"}, {-1, "Chargeback"}, {QVariant(), "Chargeback"},
        {QStringLiteral("7"), "Autorizado"}};
    for (const auto& [s, texto] : status) EXPECT_EQ(DescricaoStatusCartao(s), QString::fromUtf8(texto)) << s.toString().toStdString();
    // Unlike the provider's status texts, the operation letter is case sensitive: "a" gives an
    // empty text, as does an unknown letter.
    const std::pair<const char*, const char*> operacoes[] = {
        {"A", "Pré-Autorização Crédito"}, {"C", "Cancelamento"}, {"P", "Consulta Pré-Autorização"}, {"F", "Consulta Faturamento"},
        {"V", "Captura de Valor"}, {"X", ""}, {"", ""}, {"a", ""}};
    for (const auto& [o, texto] : operacoes) EXPECT_EQ(DescricaoOperacaoCartao(QString::fromLatin1(o)), QString::fromUtf8(texto)) << o;
}

} // namespace
