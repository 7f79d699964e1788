// Round trips: what the writer writes, sent to a stand-in that hands it back as the answer, read
// back equal element by element, specified flags included.
#include "soap/Client.h"
#include "soap/Reader.h"
#include "soap/SoapTeste.h"
#include "support/FakeHttpServer.h"

#include <httplib.h>

using namespace tulva;
using namespace tulva::test;

namespace {

// Values go out through the SOAP writer, come back through the reader and are compared by
// DiferencaSoap, whose empty text means no difference. The first test makes a whole HTTP call:
// RespostaEco turns the request itself into the answer, so the answer holds what the writer wrote.
// The second needs no server: it gives WriteRequest's text to ReadMessage with the request's own
// type, after checking it against the schemas. Both build fresh arguments for each case, so no
// flag set in one reaches the next.
TEST(IdaVoltaSoap, WhatIsSentComesBackEqualThroughTheStandIn)
{
    FakeHttpServer servidor;
    servidor.post("/eco", [](const httplib::Request& req, httplib::Response& res) { res.set_content(RespostaEco(req.body), "text/xml; charset=utf-8"); });
    servidor.start();
    const soap::Port porta = soap::Bind(CatalogoTeste(), u"ITeste", false, servidor.url("/eco"), {}, {});
    struct Caso {
        const char* caso;
        // A function, since setContract takes the unique_ptr over and a const table could not give
        // one away.
        std::function<std::unique_ptr<soap::Value>()> valor;
    };
    const Caso casos[] = {
        {"every element set", TudoCompleto},
        {"nothing set", [] { return std::make_unique<soap::Value>(TipoTeste("Cadastro", "Tudo")); }},
        {"every element set to its default", TudoPadroes},
        {"the nillable objects nil", TudoNulos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        soap::Value argumentos = porta.arguments(u"Eco");
        argumentos.setContract(u"valor", c.valor());
        const std::unique_ptr<soap::Value> resposta = porta.call(u"Eco", argumentos);
        // A nil result counts as stored too but has a null contract, so both are checked before
        // the pointer is used.
        ASSERT_TRUE(resposta->stored(u"EcoResult"));
        const soap::Value* lido = resposta->contract(u"EcoResult");
        ASSERT_NE(lido, nullptr);
        // The arguments still own the value after the call, so what was sent is compared directly,
        // not a rebuilt copy.
        EXPECT_EQ(DiferencaSoap(*argumentos.contract(u"valor"), *lido).toStdString(), "");
    }

    // The items' order, read as they were set.
    soap::Value argumentos = porta.arguments(u"Eco");
    argumentos.setContract(u"valor", TudoCompleto());
    const std::unique_ptr<soap::Value> resposta = porta.call(u"Eco", argumentos);
    const soap::Value& lido = *resposta->contract(u"EcoResult");
    const soap::List& inteiros = *lido.list(u"ListaInt");
    ASSERT_EQ(inteiros.size(), 4);
    // Neither ascending nor descending, so a sort anywhere on the way would show: ascending they
    // would read -7, 1, 2, 3.
    EXPECT_EQ(QList<int>({inteiros.toInt(0), inteiros.toInt(1), inteiros.toInt(2), inteiros.toInt(3)}), QList<int>({3, 1, 2, -7}));
    const soap::List& situacoes = *lido.list(u"ListaSituacao");
    EXPECT_EQ(QStringList({situacoes.enumName(0), situacoes.enumName(1), situacoes.enumName(2)}),
              QStringList({QStringLiteral("Conciliação"), QStringLiteral("Aberta"), QStringLiteral("EmAnálise")}));
    const soap::List& veiculos = *lido.list(u"Veiculos");
    ASSERT_EQ(veiculos.size(), 3);
    EXPECT_EQ(veiculos.contract(0)->list(u"Reboques")->contract(1)->text(u"Placa"), "REB0002");
    EXPECT_EQ(veiculos.contract(1), nullptr) << "a nil item stays in its place";
    // All 17 bytes, with a NUL as the ninth: handling them as a C string would stop after eight.
    EXPECT_EQ(lido.bytes(u"Arquivo"), BytesArquivo());
    // Compared as text: 24 digits are more than a double can hold, so a detour through one would
    // change them.
    EXPECT_EQ(lido.decimal(u"Decimal")->text(), "123456789012345678.901234");
    // QDateTime equality compares moments: 14:30:15.250 at -3 equals 17:30:15.250 UTC, so this
    // proves the instant and its milliseconds, not the offset.
    EXPECT_EQ(*lido.dateTime(u"DataHora"), Quando(2024, 5, 10, 14, 30, 15, 250, -3));
}

// The parameters of an operation read back from the request text: the required booking written
// whole, the scalar parameters and the nillable ones.
TEST(IdaVoltaSoap, ParametersAndRequiredElementsReadBackFromTheRequest)
{
    struct Caso {
        const char* operacao;
        std::function<void(soap::Value&)> prepara;
    };
    const Caso casos[] = {
        {"Reservar",
         [](soap::Value& a) {
             // newContract hands back a reference into the arguments, which keep the booking; just
             // three of its elements are set, and the writer has to cope with the rest.
             soap::Value& r = a.newContract(u"reserva");
             r.setInt(u"Numero", -1);
             r.setDateTime(u"Chegada", Quando(2024, 2, 29, 12, 0, 0, 1, 0));
             r.setDecimal(u"Valor", Dec("0.001"));
         }},
        {"Reservar",
         [](soap::Value& a) {
             soap::Value& r = a.newContract(u"reserva");
             r.setText(u"Navio", QStringLiteral("Navio"));
             r.setDateTime(u"Chegada", Quando(2024, 2, 29, 12, 0, 0, 0, 0));
             r.setDateTime(u"Partida", Quando(2024, 3, 1, 12, 0, 0, 0, 0));
             r.setDecimal(u"Valor", Dec("1"));
             r.setDecimal(u"Peso", Dec("2"));
             r.newContract(u"Agente");
             r.setBoolean(u"Ativa", true);
             r.newList(u"Portos").appendText(QStringLiteral("Santos"));
             r.setEnum(u"Situacao", u"EmAnálise");
         }},
        {"Consultar", [](soap::Value&) {}},
        {"Consultar",
         [](soap::Value& a) {
             a.setInt(u"codigo", 2);
             a.setText(u"nome", QStringLiteral("x"));
             a.setDateTime(u"quando", Quando(2020, 1, 1, 0, 0, 0, 0, 0));
             a.setBoolean(u"ativa", true);
             a.setEnum(u"situacao", u"Cancelada");
             soap::List& l = a.newList(u"codigos");
             l.appendInt(5);
             l.appendInt(4);
             a.newContract(u"pessoa").setText(u"Documento", QStringLiteral("1"));
         }},
        {"Paginas", [](soap::Value& a) { a.setInt(u"limite", 50); }},
        {"Veiculos", [](soap::Value&) {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operacao);
        const soap::Operation& op = OperacaoTeste(c.operacao);
        soap::Value a(*op.request);
        c.prepara(a);
        const QByteArray texto = soap::WriteRequest(PortaTeste(), op, a, platform::SoapVersion::Soap11);
        // Judged by the schemas apart from our reader, which could share a mistake with the writer
        // and still give equal values.
        EXPECT_EQ(EsquemasTeste().erros(texto).toStdString(), "");
        const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*op.request, texto, 1 << 20);
        // Every parameter is required: written and read, so each reads back specified.
        EXPECT_EQ(DiferencaSoap(a, *lido).toStdString(), "");
    }
}

} // namespace
