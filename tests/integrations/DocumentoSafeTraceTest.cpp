// The traceability document's text: the declaration without encoding and no wrappers, every member
// in the service's element order read back with an XML reader, unset and empty lists as empty
// elements, and values that would break the document escaped or left out.
#include "integrations/traceability/DocumentoSafeTrace.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace tulva::integrations::traceability;

namespace {

// The element order the service reads, written out from its layout (not from the writer).
const QStringList kMembrosPedido = {"tipoProteina", "numeroPedido", "emailRetorno", "sifFrigorifico", "siglaWebService", "entradas", "caixas"};
// Compared with == against No::nomes(), so a missing, extra, moved or renamed element fails the
// test. The comparison is case-sensitive: razaosocialFrigorifico and razaoSocialPropriedade really
// do differ in their capital.
const QStringList kMembrosEntrada = {
    "codigoArquivo", "numeroPedido", "dataAbate", "loteAbate", "sequencialAbateLote", "sexo", "idBanda", "qtdeDentes",
    "acabamento", "pesoCarcacaQuente", "dataDesossa", "loteDesossa", "nomeQuarto", "sifFrigorifico", "razaosocialFrigorifico",
    "cnpjFrigorifico", "ufFrigorifico", "municipioFrigorifico", "nomePropriedade", "razaoSocialPropriedade", "cnpjPropriedade",
    "ufPropriedade", "nirfPropriedade", "municipioPropriedade", "latitudePropriedade", "longitudePropriedade", "CAR",
    "codPropriedade", "nfPropriedade", "GTA", "sifDesossa"};
const QStringList kMembrosCaixa = {"codigoArquivo", "numeroPedido", "codigoProduto", "nomeProduto", "pesoLiquidoProduto", "idCaixa",
                                   "dataDesossa", "loteDesossa", "sifFrigorifico", "numeroNota", "palete", "cnpjDestino"};

// One element read back: its name, its text (leaves only) and its children.
struct No {
    QString nome;
    QString texto;
    // The vector's element type is still incomplete here, which std::vector permits since C++17.
    std::vector<No> filhos;
    // Child names in document order with repeats kept, so two orders in a load give "pedido"
    // twice.
    QStringList nomes() const
    {
        QStringList r;
        for (const No& f : filhos) r << f.nome;
        return r;
    }
    // Returns the first direct child of that name, as a reference into this node, so the tree must
    // outlive it. A missing child throws, which fails the test instead of passing for an empty
    // text.
    const No& filho(const QString& n) const
    {
        for (const No& f : filhos)
            if (f.nome == n) return f;
        throw std::runtime_error(("no element " + n).toStdString());
    }
};

// The reader must stand on a start tag and is left on the matching end tag. Each recursive call
// consumes its child's end tag, so the end tag that stops the loop is this element's own.
No Le(QXmlStreamReader& r)
{
    No n{r.name().toString(), {}, {}};
    while (r.readNext() != QXmlStreamReader::EndElement) {
        if (r.isStartElement()) n.filhos.push_back(Le(r));
        else if (r.isCharacters()) n.texto += r.text();
        else if (r.hasError()) throw std::runtime_error(r.errorString().toStdString());
    }
    return n;
}

No Documento(const QString& texto)
{
    QXmlStreamReader r(texto);
    while (!r.isStartElement()) {
        r.readNext();
        // Empty or unreadable text ends here.
        if (r.hasError() || r.atEnd()) throw std::runtime_error("no root element");
    }
    No raiz = Le(r);
    // Le stops at the root's end tag; reading on brings out errors in whatever follows it, such as
    // a second root.
    r.readNext();
    while (!r.atEnd() && !r.hasError()) r.readNext();
    // A premature end is tolerated only after the root has closed; inside the root Le has already
    // thrown.
    if (r.error() != QXmlStreamReader::NoError && r.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        throw std::runtime_error(r.errorString().toStdString());
    return raiz;
}

// Sets only some members: loteAbate stays unset to show an empty element, and codigoArquivo is not
// assigned although the tests expect 1 in an entrada and 2 in a caixa.
pedido Pedido()
{
    entrada e;
    e.numeroPedido = "7001";
    e.dataAbate = "2026-03-02 00:00:00 UTC";
    e.sexo = "M";
    e.qtdeDentes = 4;
    // Weights are text, so the thousands comma and trailing zeros must come back unchanged.
    e.pesoCarcacaQuente = "1,234.500";
    // Needs more than 32 bits, as do the other long codes; a narrower type would change the digits
    // read back.
    e.cnpjFrigorifico = 12345678000199;
    e.cnpjPropriedade = 98765432100;
    e.CAR = "MT-5107-ABC";
    caixa c;
    c.numeroPedido = "55";
    c.codigoProduto = 7891234567895;
    c.nomeProduto = "Contrafile";
    c.pesoLiquidoProduto = "0.250";
    c.loteDesossa.inter = "2026-03-02 UTC";
    c.numeroNota = "101";
    c.cnpjDestino = 11222333000181;
    pedido p;
    p.tipoProteina = "BOVINO";
    p.numeroPedido = "55";
    p.emailRetorno = "falhas@exemplo.com.br";
    p.sifFrigorifico = "1234";
    p.siglaWebService = "SAFETRACE";
    p.entradas = std::vector<entrada>{e};
    // The same box twice: equal items must still give two elements.
    p.caixas = std::vector<caixa>{c, c};
    return p;
}

TEST(DocumentoSafeTrace, OrderDocumentHasEveryMemberInTheServiceOrder)
{
    const QString texto = GeraXMLSafeTrace(Pedido());
    ASSERT_TRUE(texto.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\n<pedido><tipoProteina>"))) << texto.left(80).toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("encoding")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Envelope")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Body")));
    EXPECT_EQ(texto.count(u'\n'), 1) << "one line after the declaration, no indentation";

    // Kept in a named variable because the references taken below point into it.
    const No p = Documento(texto);
    EXPECT_EQ(p.nome, "pedido");
    EXPECT_EQ(p.nomes(), kMembrosPedido);
    EXPECT_EQ(p.filho("siglaWebService").texto, "SAFETRACE");
    const No& entradas = p.filho("entradas");
    // Stops the test before filhos[0] could index an empty vector.
    ASSERT_EQ(entradas.filhos.size(), 1u);
    const No& e = entradas.filhos[0];
    EXPECT_EQ(e.nome, "entrada");
    EXPECT_EQ(e.nomes(), kMembrosEntrada);
    EXPECT_EQ(e.filho("codigoArquivo").texto, "1");
    EXPECT_EQ(e.filho("qtdeDentes").texto, "4");
    EXPECT_EQ(e.filho("cnpjFrigorifico").texto, "12345678000199");
    EXPECT_EQ(e.filho("cnpjPropriedade").texto, "98765432100");
    EXPECT_EQ(e.filho("pesoCarcacaQuente").texto, "1,234.500");
    EXPECT_EQ(e.filho("loteAbate").texto, "");

    const No& caixas = p.filho("caixas");
    ASSERT_EQ(caixas.filhos.size(), 2u);
    for (const No& c : caixas.filhos) {
        EXPECT_EQ(c.nome, "caixa");
        EXPECT_EQ(c.nomes(), kMembrosCaixa);
        EXPECT_EQ(c.filho("codigoArquivo").texto, "2");
        EXPECT_EQ(c.filho("codigoProduto").texto, "7891234567895");
        EXPECT_EQ(c.filho("pesoLiquidoProduto").texto, "0.250");
        // In a caixa this member is a nested element, unlike the plain texts around it.
        EXPECT_EQ(c.filho("loteDesossa").nomes(), QStringList{"inter"});
        EXPECT_EQ(c.filho("loteDesossa").filho("inter").texto, "2026-03-02 UTC");
        EXPECT_EQ(c.filho("cnpjDestino").texto, "11222333000181");
    }
}

TEST(DocumentoSafeTrace, LoadDocumentIsItsOrderListAndListsWithoutItemsAreEmptyElements)
{
    pedido semCaixas;
    semCaixas.numeroPedido = "56";
    semCaixas.caixas = std::vector<caixa>{}; // set and empty; entradas left unset
    romaneio r;
    r.pedidos = std::vector<pedido>{Pedido(), semCaixas};
    const QString texto = GeraXMLSafeTrace(r);
    ASSERT_TRUE(texto.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\n<pedidos><pedido>"))) << texto.left(80).toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("</pedido></pedidos>")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<tipoProteina/><numeroPedido>56</numeroPedido>")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<entradas/><caixas/></pedido></pedidos>")));

    const No raiz = Documento(texto);
    EXPECT_EQ(raiz.nome, "pedidos");
    EXPECT_EQ(raiz.nomes(), (QStringList{"pedido", "pedido"}));

    // With pedidos unset the root is still written, as a single empty element.
    EXPECT_EQ(GeraXMLSafeTrace(romaneio{}), QStringLiteral("<?xml version=\"1.0\"?>\n<pedidos/>"));
}

TEST(DocumentoSafeTrace, ValuesNeverChangeTheDocumentsShape)
{
    pedido p = Pedido();
    // XML 1.0 forbids the characters 0x01 and 0x0B even when escaped, so they are dropped: "d",
    // 0x01, 0x0B, "e" reads back as "de". The literal is split because "e" is a hex digit and
    // would otherwise join the \x0B escape.
    p.emailRetorno = QStringLiteral("a&b<c>d\x01\x0B" "e");
    (*p.caixas)[0].nomeProduto = QStringLiteral("</nomeProduto><x>");
    // Parsing is itself a check: an unescaped </nomeProduto><x> would leave mismatched tags and
    // make Le throw.
    const No d = Documento(GeraXMLSafeTrace(p));
    EXPECT_EQ(d.nomes(), kMembrosPedido);
    EXPECT_EQ(d.filho("emailRetorno").texto, "a&b<c>de");
    const No& c = d.filho("caixas").filhos[0];
    EXPECT_EQ(c.nomes(), kMembrosCaixa);
    EXPECT_EQ(c.filho("nomeProduto").texto, "</nomeProduto><x>");
}

} // namespace
