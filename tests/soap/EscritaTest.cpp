// The request writer: golden requests read back against the generated schemas, and the rules
// that decide what is written.
#include "platform/Error.h"
#include "soap/SoapTeste.h"
#include "soap/Writer.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace tulva;
using namespace tulva::test;
using platform::SoapVersion;

namespace {

// Writes one request for the named operation of the test port. The arguments must be a value of
// that operation's request type, and any headers go out in the order given.
QByteArray Escreve(const char* operacao, const soap::Value& argumentos, SoapVersion versao = SoapVersion::Soap11,
                   const std::vector<soap::Header>& cabecalhos = {})
{
    return soap::WriteRequest(PortaTeste(), OperacaoTeste(operacao), argumentos, versao, cabecalhos);
}

// Wraps a Tudo as the single argument of Eco, taking ownership of it. A null pointer is no
// substitute for an empty contract: it sets valor to none.
soap::Value Eco(std::unique_ptr<soap::Value> valor)
{
    soap::Value a(*OperacaoTeste("Eco").request);
    a.setContract(u"valor", std::move(valor));
    return a;
}

// Sets what a Reserva needs to be written, and a little more. The nillable members are left unset,
// and so is Situacao, which goes out as Aberta, the first name of its enumeration; a case further
// down relies on finding that text.
std::unique_ptr<soap::Value> ReservaCompleta()
{
    auto r = std::make_unique<soap::Value>(TipoTeste("Cadastro", "Reserva"));
    r->setInt(u"Numero", 7);
    r->setDateTime(u"Chegada", Quando(2024, 6, 1, 8, 0, 0, 0, -3));
    r->setDecimal(u"Valor", Dec("10.00"));
    r->setBoolean(u"Ativa", true);
    return r;
}

// The elements of a parsed text, each as "{namespace}name" with its depth, in document order.
void Nomes(const xmlNode* no, int nivel, QStringList& saida)
{
    for (const xmlNode* c = no; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        // One leading space per level, so a plain string comparison also checks nesting. Passing
        // the three strings to a single arg call fills the places in one pass, so a percent sign
        // inside a value is not taken for a place marker.
        saida << QStringLiteral("%1{%2}%3")
                     .arg(QString(nivel, u' '), c->ns ? QString::fromUtf8(reinterpret_cast<const char*>(c->ns->href)) : QString(),
                          QString::fromUtf8(reinterpret_cast<const char*>(c->name)));
        Nomes(c->children, nivel + 1, saida);
    }
}

// The prefix the text declares for the namespace.
QByteArray Prefixo(const QByteArray& xml, const QByteArray& ns)
{
    // Including the closing quote keeps a longer namespace that begins with the same text from
    // matching. For xmlns:b="urn:teste:Cadastro", fim is the position of the equals sign.
    const qsizetype fim = xml.indexOf("=\"" + ns + '"');
    // Goes back to the nearest xmlns: before the equals sign and skips its 6 characters, which
    // leaves b in the example above.
    const qsizetype inicio = xml.lastIndexOf("xmlns:", fim) + 6;
    // With no declaration the answer is a question mark, which cannot be a prefix, so text built
    // with it is not found in the request.
    return fim < 0 ? QByteArray("?") : xml.mid(inicio, fim - inicio);
}

QStringList NomesDe(const QByteArray& xml)
{
    // Network access is switched off for the parse. Text that is not well-formed gives a null
    // document and so an empty list, which then fails the comparison in the test.
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "x.xml", nullptr, XML_PARSE_NONET);
    QStringList r;
    if (doc) Nomes(xmlDocGetRootElement(doc), 0, r);
    // Comes after the walk because the names are read from the tree; by then they have been copied
    // into the list. Freeing a null document does nothing.
    xmlFreeDoc(doc);
    return r;
}

// Each golden request is what the writer writes now and what the schemas generated from the
// catalogue accept: the order, occurrence, nil, item names and namespaces checked apart from the
// writer's code.
TEST(EscritaSoap, GoldenRequestsAreWrittenAndValidAgainstTheCatalogueSchemas)
{
    struct Caso {
        const char* golden;
        // Built when its turn comes in the loop, so that an exception or failure is reported under
        // the name of its own case.
        std::function<QByteArray()> escreve;
        // Chooses the schemas for the check. It has to agree with the version used inside escreve,
        // which is why the SOAP 1.2 case names it twice.
        SoapVersion versao = SoapVersion::Soap11;
    };
    const Caso casos[] = {
        {"eco-completo.xml", [] { return Escreve("Eco", Eco(TudoCompleto())); }},
        {"eco-nada.xml", [] { return Escreve("Eco", Eco(std::make_unique<soap::Value>(TipoTeste("Cadastro", "Tudo")))); }},
        {"eco-padroes.xml", [] { return Escreve("Eco", Eco(TudoPadroes())); }},
        {"eco-nulos.xml", [] { return Escreve("Eco", Eco(TudoNulos())); }},
        {"reservar-minima.xml",
         [] {
             soap::Value a(*OperacaoTeste("Reservar").request);
             a.setContract(u"reserva", ReservaCompleta());
             return Escreve("Reservar", a);
         }},
        {"consultar-nada.xml", [] { return Escreve("Consultar", soap::Value(*OperacaoTeste("Consultar").request)); }},
        {"consultar.xml",
         [] {
             soap::Value a(*OperacaoTeste("Consultar").request);
             a.setInt(u"codigo", 15);
             a.setText(u"nome", QStringLiteral("Frigorífico"));
             a.setDateTime(u"quando", Quando(2024, 1, 31, 23, 0, 0, 0, -3));
             a.setBoolean(u"ativa", true);
             a.setEnum(u"situacao", u"EmAnálise");
             a.newList(u"codigos").appendInt(9);
             a.newContract(u"pessoa").setText(u"Nome", QStringLiteral("Ana"));
             return Escreve("Consultar", a);
         }},
        {"enviar.xml",
         [] {
             soap::Value a(*OperacaoTeste("Enviar").request);
             a.setBytes(u"arquivo", BytesArquivo());
             return Escreve("Enviar", a);
         }},
        {"eco-soap12-cabecalhos.xml",
         [] {
             // Sized in advance and filled in place, because a header that can own a contract
             // cannot be copied from an initialiser list.
             std::vector<soap::Header> h(2);
             h[0].name = QStringLiteral("Token");
             h[0].ns = QStringLiteral("Token");
             // The ampersand has to be escaped on the wire, or the request would not be
             // well-formed.
             h[0].text = QStringLiteral("abc&123");
             h[1].name = QStringLiteral("Quem");
             h[1].ns = QStringLiteral("urn:teste:Cadastro");
             // A header block may carry a contract instead of text; its members are then written
             // like those of an argument.
             h[1].contract = std::make_unique<soap::Value>(TipoTeste("Cadastro", "Pessoa"));
             h[1].contract->setText(u"Nome", QStringLiteral("Operador"));
             auto tudo = std::make_unique<soap::Value>(TipoTeste("Cadastro", "Tudo"));
             tudo->setText(u"Texto", QStringLiteral("em SOAP 1.2"));
             return Escreve("Eco", Eco(std::move(tudo)), SoapVersion::Soap12, h);
         },
         SoapVersion::Soap12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        const QByteArray escrito = c.escreve();
        ConfereGolden(escrito, QString::fromLatin1(c.golden));
        EXPECT_EQ(EsquemasTeste().erros(escrito, c.versao).toStdString(), "");
        // The stored file is validated on its own as well, so a golden the schemas refuse cannot
        // hide behind a writer that makes the same mistake.
        EXPECT_EQ(EsquemasTeste().erros(Golden(QString::fromLatin1(c.golden)).toUtf8(), c.versao).toStdString(), "");
    }
}

// The schema check is not a rubber stamp: a request with an element out of order, one missing,
// one in another namespace, an item misnamed, a nil where nil is not admitted or a value of the
// wrong form is refused.
TEST(EscritaSoap, TheSchemaCheckRefusesWhatBreaksTheRules)
{
    // The lambda is called on the spot to fill the arguments, which live until the request has
    // been written.
    const QByteArray bom = Escreve("Reservar", [] {
        soap::Value a(*OperacaoTeste("Reservar").request);
        a.setContract(u"reserva", ReservaCompleta());
        return a;
    }());
    // The starting text must be valid, otherwise the errors found after a change would prove
    // nothing about that change.
    ASSERT_EQ(EsquemasTeste().erros(bom).toStdString(), "");
    const QByteArray eco = Escreve("Eco", Eco(TudoCompleto()));
    ASSERT_EQ(EsquemasTeste().erros(eco).toStdString(), "");
    // The prefixes are read from the text because the cases below replace exact bytes; a change in
    // how the writer assigns them then does not break the cases.
    const QByteArray b = Prefixo(bom, "urn:teste:Cadastro"), a = Prefixo(bom, "urn:teste:porta");
    const QByteArray d = Prefixo(eco, "urn:teste:Arrays"), c = Prefixo(eco, "urn:teste:Cadastro");
    // With prefix b, name Numero and text 7 this gives <b:Numero>7</b:Numero>.
    auto el = [](const QByteArray& p, const char* nome, const char* texto) { return '<' + p + ':' + nome + '>' + texto + "</" + p + ':' + nome + '>'; };
    struct Caso {
        const char* caso;
        const QByteArray& texto;
        QByteArray de, para;
    };
    // Each case breaks one rule. The swap puts Navio before Numero, which stays well-formed with
    // the same elements present, so the order alone is at fault. In the last case the item keeps
    // its name but takes the namespace of Cadastro in place of Arrays.
    const Caso casos[] = {
        {"two elements swapped", bom, el(b, "Numero", "7") + '<' + b + ":Navio/>", '<' + b + ":Navio/>" + el(b, "Numero", "7")},
        {"a required element left out", bom, el(b, "Numero", "7"), ""},
        {"an element in the port namespace", bom, el(b, "Numero", "7"), el(a, "Numero", "7")},
        {"nil where not nillable", bom, el(b, "Numero", "7"), '<' + b + ":Numero i:nil=\"true\"/>"},
        {"a number that is no int", bom, el(b, "Numero", "7"), el(b, "Numero", "sete")},
        {"a name the enumeration lacks", bom, el(b, "Situacao", "Aberta"), el(b, "Situacao", "Fechada")},
        {"a misnamed list item", eco, el(d, "int", "3"), el(d, "inteiro", "3")},
        {"an item in its list's element namespace", eco, el(d, "int", "3"), el(c, "int", "3")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Without this, a fragment that is not in the text would leave the request unchanged and
        // the case would say nothing about the rule.
        ASSERT_TRUE(c.texto.contains(c.de)) << c.texto.toStdString();
        QByteArray errado = c.texto;
        errado.replace(c.de, c.para);
        EXPECT_NE(EsquemasTeste().erros(errado).toStdString(), "");
    }
}

TEST(EscritaSoap, WhatIsWrittenFollowsTheRules)
{
    // Only specified optional elements, in wire order; an empty text empty, not nil.
    auto v = std::make_unique<soap::Value>(TipoTeste("Cadastro", "Tudo"));
    // Set in the order TextoNulo, Inteiro, Texto, while the expected text below has Inteiro,
    // Texto, TextoNulo: the catalogue decides the order. A default-constructed QString still
    // counts as set.
    v->setText(u"TextoNulo", QString());
    // Zero is an ordinary value once set; it is the setting that makes an optional element appear,
    // not a comparison with a default.
    v->setInt(u"Inteiro", 0);
    v->setText(u"Texto", QStringLiteral("t"));
    const QByteArray texto = Escreve("Eco", Eco(std::move(v)));
    // Skips the first two names, the envelope and its body, so Eco comes first with its depth of
    // two spaces.
    EXPECT_EQ(NomesDe(texto).mid(2).join(u'|').toStdString(),
              "  {urn:teste:porta}Eco|   {urn:teste:porta}valor|    {urn:teste:Cadastro}Inteiro|    {urn:teste:Cadastro}Texto|"
              "    {urn:teste:Cadastro}TextoNulo");
    EXPECT_TRUE(texto.contains(":TextoNulo/>")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("TextoNulo i:nil")) << texto.toStdString();

    // The items of a list of contracts of another namespace: named by their registered name in
    // the list type's namespace; their own elements in the item contract's; a trailer's items
    // in the same namespace as its parent's.
    const QStringList nomes = NomesDe(Escreve("Eco", Eco(TudoCompleto())));
    const qsizetype veiculos = nomes.indexOf(QStringLiteral("    {urn:teste:Cadastro}Veiculos"));
    ASSERT_GE(veiculos, 0) << nomes.join(u'\n').toStdString();
    // Eight names follow Veiculos: the vehicle, its Placa, Reboques with two trailers of one Placa
    // each, and last the vehicle's own Tara. The indentation tells the trailers' plates from the
    // parent's.
    EXPECT_EQ(nomes.mid(veiculos + 1, 8).join(u'|').toStdString(),
              "     {urn:teste:Frota}Veiculo|      {urn:teste:Frota}Placa|      {urn:teste:Frota}Reboques|"
              "       {urn:teste:Frota}Veiculo|        {urn:teste:Frota}Placa|       {urn:teste:Frota}Veiculo|"
              "        {urn:teste:Frota}Placa|      {urn:teste:Frota}Tara");
    EXPECT_TRUE(nomes.contains(QStringLiteral("     {urn:teste:Arrays}apelido"))) << "a list's own item name";

    // The upload's bytes exactly, as Base64.
    soap::Value a(*OperacaoTeste("Enviar").request);
    a.setBytes(u"arquivo", BytesArquivo());
    const QByteArray enviar = Escreve("Enviar", a);
    // The 9 is the length of the text searched for, so de is the first byte of the content, and
    // the next closing tag ends it.
    const qsizetype de = enviar.indexOf(":arquivo>") + 9;
    EXPECT_EQ(QByteArray::fromBase64(enviar.mid(de, enviar.indexOf("</", de) - de)), BytesArquivo());
}

TEST(EscritaSoap, AMessageThatCannotBeWrittenIsRefusedNamingTheElement)
{
    struct Caso {
        const char* caso;
        std::function<void(soap::Value&)> prepara;
        const char* nomeado;
    };
    // In the first case Numero and Navio are also unset, yet the message names Chegada: an unset
    // int and an unset nillable text can be written, an unset required dateTime cannot. The names
    // give the whole path from the argument down.
    const Caso casos[] = {
        {"a required dateTime never set", [](soap::Value& r) { r.setDecimal(u"Valor", Dec("1")); }, "reserva.Chegada"},
        {"a required decimal never set", [](soap::Value& r) { r.setDateTime(u"Chegada", Quando(2024, 1, 1, 0, 0, 0, 0, 0)); }, "reserva.Valor"},
        {"a vertical tab in a text",
         [](soap::Value& r) {
             r.setDateTime(u"Chegada", Quando(2024, 1, 1, 0, 0, 0, 0, 0));
             r.setDecimal(u"Valor", Dec("1"));
             // XML 1.0 has no way to write U+000B, not even as a character reference. Chegada and
             // Valor are set first so that this text is what stops the writer.
             r.setText(u"Navio", QStringLiteral("Rua A,\x0B n 5"));
         },
         "reserva.Navio"},
        {"a lone surrogate in a nested contract",
         [](soap::Value& r) {
             r.setDateTime(u"Chegada", Quando(2024, 1, 1, 0, 0, 0, 0, 0));
             r.setDecimal(u"Valor", Dec("1"));
             // Half of a surrogate pair stands for no character and has no UTF-8 form. Being set
             // inside Agente, it also shows that the path reaches into nested contracts.
             r.newContract(u"Agente").setText(u"Nome", QStringLiteral("x") + QChar(0xD800));
         },
         "reserva.Agente.Nome"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        soap::Value a(*OperacaoTeste("Reservar").request);
        c.prepara(a.newContract(u"reserva"));
        try {
            Escreve("Reservar", a);
            ADD_FAILURE() << "written";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.nomeado))) << e.message().toStdString();
        }
    }
    // An optional contract set to none where nil is not admitted has no form either.
    auto v = std::make_unique<soap::Value>(TipoTeste("Cadastro", "Tudo"));
    // Setting none marks the member as set, so it cannot simply be left out, and without nillable
    // there is no nil to write for it.
    v->setContract(u"PessoaSimples", nullptr);
    EXPECT_THROW(Escreve("Eco", Eco(std::move(v))), platform::Error);
}

TEST(EscritaSoap, SettersRefuseWhatTheCatalogueDoesNotAdmit)
{
    soap::Value v(TipoTeste("Cadastro", "Tudo"));
    EXPECT_THROW(v.setText(u"texto", QString()), platform::Error) << "names are case-sensitive";
    EXPECT_THROW(v.setInt(u"Texto", 1), platform::Error) << "another kind";
    // The catalogue spells the name Conciliação; accents and cedilla count in the comparison.
    EXPECT_THROW(v.setEnum(u"Situacao", u"Conciliacao"), platform::Error) << "a value the enumeration lacks";
    EXPECT_THROW(v.setContract(u"Pessoa", std::make_unique<soap::Value>(TipoTeste("Frota", "Veiculo"))), platform::Error);
    // Creating the list succeeds, since ListaInt is a list; it is the text item that an int list
    // refuses.
    EXPECT_THROW(v.newList(u"ListaInt").appendText(QStringLiteral("1")), platform::Error);
    // The decimal point is a dot, exponents are refused, and at least one digit is needed; the
    // digits may stand on either side of the point, as in -.5 and +12. below.
    EXPECT_FALSE(soap::Decimal::parse(u"1,5"));
    EXPECT_FALSE(soap::Decimal::parse(u"1e5"));
    EXPECT_FALSE(soap::Decimal::parse(u"."));
    EXPECT_TRUE(soap::Decimal::parse(u"-.5"));
    EXPECT_TRUE(soap::Decimal::parse(u"+12."));
    // Texto was the target of the refused setInt above, so a setter has to check the kind before
    // it marks the member.
    EXPECT_FALSE(v.stored(u"Texto")) << "a refused setter marks nothing";
}

// Replacing an object frees the one replaced (the sanitizer build sees a leak otherwise); a
// contract handed over has one holder.
TEST(EscritaSoap, ReplacingAnObjectFreesTheOneReplaced)
{
    soap::Value v(TipoTeste("Cadastro", "Tudo"));
    v.newContract(u"Pessoa").setText(u"Nome", QStringLiteral("primeira"));
    auto segunda = std::make_unique<soap::Value>(TipoTeste("Cadastro", "Pessoa"));
    segunda->setText(u"Nome", QStringLiteral("segunda"));
    // The value now owns the contract; the pointer returned is for use, and is good until the
    // member is replaced.
    soap::Value* guardada = v.setContract(u"Pessoa", std::move(segunda));
    EXPECT_EQ(v.contract(u"Pessoa"), guardada);
    EXPECT_EQ(v.contract(u"Pessoa")->text(u"Nome"), "segunda");
    // Builds a vehicle with one trailer, so that the list replaced next owns objects two levels
    // deep.
    v.newList(u"Veiculos").appendNew().newList(u"Reboques").appendNew();
    // Asking for a new list again does not return the existing one: it puts an empty list in its
    // place.
    v.newList(u"Veiculos");
    EXPECT_EQ(v.list(u"Veiculos")->size(), 0);
    v.setContract(u"Pessoa", nullptr);
    // Set to none and never set differ: stored is true here although contract gives null. The
    // writer depends on this to tell a nil from an element left out.
    EXPECT_TRUE(v.stored(u"Pessoa"));
    EXPECT_EQ(v.contract(u"Pessoa"), nullptr);
}

} // namespace
