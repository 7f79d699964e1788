// The characters XML admits, and SOAP envelopes that never carry one it does not.
#include "platform/Error.h"
#include "platform/Soap.h"
#include "platform/XmlChars.h"
#include "support/FakeHttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>

using namespace tulva::platform;

namespace {

// primeiroRecusado is an index in UTF-16 units, or -1 when nothing is refused. A character above
// U+FFFF takes two units and passes only as a high surrogate followed by a low one, so a lone half
// or a reversed pair is refused.
TEST(XmlChars, TheCharactersXmlAdmitsAtTheirEdges)
{
    struct Caso {
        const char* caso;
        QString texto;
        qsizetype primeiroRecusado;
    };
    const Caso casos[] = {
        {"tab, line feed, carriage return", QStringLiteral("\t\n\r"), -1},
        {"U+0000", QString(QChar(0)), 0},
        {"U+0008", QStringLiteral("a\x08"), 1},
        {"U+000B", QStringLiteral("ab\x0B"), 2},
        {"U+000C", QStringLiteral("\x0C"), 0},
        {"U+001F", QStringLiteral("\x1F"), 0},
        {"U+0020 to U+D7FF", QStringLiteral(" ~") + QChar(0x7F) + QChar(0x85) + QChar(0xD7FF), -1},
        {"a lone high surrogate", QStringLiteral("a") + QChar(0xD800), 1},
        {"a lone low surrogate", QStringLiteral("a") + QChar(0xDFFF) + u'b', 1},
        {"a reversed pair", QString(QChar(0xDC00)) + QChar(0xD800), 0},
        {"U+E000 to U+FFFD", QString(QChar(0xE000)) + QChar(0xFFFD), -1},
        {"U+FFFE", QStringLiteral("ok") + QChar(0xFFFE), 2},
        {"U+FFFF", QString(QChar(0xFFFF)), 0},
        {"U+10000 to U+10FFFF as pairs", QString::fromUcs4(U"\U00010000\U0010FFFF"), -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(firstNonXmlChar(c.texto), c.primeiroRecusado);
        // The result must itself pass the check. Admitted text comes back unchanged, and refused
        // text comes back shorter, so a character is taken out and not swapped for another.
        const QString limpo = withoutNonXmlChars(c.texto);
        EXPECT_EQ(firstNonXmlChar(limpo), -1);
        if (c.primeiroRecusado < 0) EXPECT_EQ(limpo, c.texto);
        else EXPECT_LT(limpo.size(), c.texto.size());
    }
    // The index counts from 0, and the code is padded to four hexadecimal digits.
    EXPECT_EQ(charCode(QStringLiteral("ab\x0B"), 2), "U+000B");
    EXPECT_EQ(charCode(QString(QChar(0xFFFE)), 0), "U+FFFE");
}

// The text under test goes in xmlCTe, between two ordinary arguments, so an error naming xmlCTe
// shows that the right one was singled out.
SoapCall Chamada(const QString& url, const QString& endereco, const QByteArray& charset = "utf-8")
{
    SoapCall c;
    c.url = url;
    c.ns = QStringLiteral("urn:ATMWebSvr");
    c.operation = QStringLiteral("averbaCTe20");
    c.arguments = {{QStringLiteral("usuario"), QStringLiteral("u")}, {QStringLiteral("xmlCTe"), endereco},
                   {QStringLiteral("numero"), 7}};
    c.charset = charset;
    return c;
}

TEST(Soap, AnArgumentHoldingACharacterXmlForbidsIsRefusedNamingItAndNothingIsSent)
{
    // Atomic because the handler runs on a server thread while the test reads the count. Declared
    // before the server, it outlives the handler that refers to it.
    std::atomic<int> pedidos = 0;
    tulva::test::FakeHttpServer servidor;
    servidor.post("/soap", [&](const httplib::Request&, httplib::Response& res) {
        ++pedidos;
        res.set_content("<Envelope><Body><averbaCTe20Response><return>ok</return></averbaCTe20Response></Body></Envelope>",
                        "text/xml");
    });
    servidor.start();
    struct Caso {
        const char* caso;
        QString texto;
        const char* codigo;
    };
    // Positions in the message count from 1: "Rua A," has six characters, so the vertical tab at
    // index 6 is at position 7.
    const Caso casos[] = {
        {"a vertical tab typed in an address", QStringLiteral("Rua A,\x0B n 5"), "U+000B na posição 7"},
        {"U+0001 in a document", QStringLiteral("<CTe>\x01</CTe>"), "U+0001 na posição 6"},
        {"a lone surrogate", QStringLiteral("x") + QChar(0xD800), "U+D800 na posição 2"},
        {"U+FFFE", QString(QChar(0xFFFE)), "U+FFFE na posição 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The refusal follows XML's own rules, not what a charset can encode, so both must give
        // the same message.
        for (const QByteArray& charset : {QByteArray("utf-8"), QByteArray("ISO-8859-1")}) {
            try {
                SoapRpc(Chamada(servidor.url("/soap"), c.texto, charset));
                ADD_FAILURE() << "sent";
            } catch (const Error& e) {
                EXPECT_TRUE(e.message().contains(u"xmlCTe")) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.codigo))) << e.message().toStdString();
            }
        }
    }
    EXPECT_EQ(pedidos.load(), 0);

    // What XML admits is sent, and an XML reader finds it as it was given.
    const QString admitido = QStringLiteral("<CTe a=\"1\">&amp; 'x'\t\r\nÇ</CTe>") + QString::fromUcs4(U"\U0001F402");
    // The "&amp;" in this text must come back as those five characters. An XML reader turns a bare
    // carriage return and line feed into one line feed, and U+1F402 does not exist in ISO-8859-1,
    // so these have to travel as character references.
    for (const QByteArray& charset : {QByteArray("utf-8"), QByteArray("ISO-8859-1")}) {
        SCOPED_TRACE(charset.toStdString());
        // Reads the envelope back without the server, so only the SoapRpc call adds to the count,
        // once per charset.
        const SoapElement pedido = SoapParseBody(SoapEnvelope(Chamada(servidor.url("/soap"), admitido, charset)));
        EXPECT_EQ(pedido.childText(QStringLiteral("xmlCTe")), admitido);
        EXPECT_EQ(SoapRpc(Chamada(servidor.url("/soap"), admitido, charset)).childText(QStringLiteral("return")), "ok");
    }
    EXPECT_EQ(pedidos.load(), 2);
}

} // namespace
