// The traceability document's text, written from the model in the element order the service reads.
#include "integrations/traceability/DocumentoSafeTrace.h"

#include "platform/XmlChars.h"

namespace tulva::integrations::traceability {

namespace {

// Turns the order model into XML by appending to one string, with no XML writer behind it. Small
// helpers write a single element, the Escreve overloads write one entry, box or order in a fixed
// sequence of calls, and Lista wraps their results in a list element. That sequence, not the
// struct, fixes the order in the document, so a new member must be added to both.
const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\"?>\n");

QString Conteudo(const QString& s) { return platform::xmlContent(s); }

void Abre(QString& xml, QStringView nome) { xml += u'<' + nome.toString() + u'>'; }
void Fecha(QString& xml, QStringView nome) { xml += QStringLiteral("</") + nome.toString() + u'>'; }

// An empty text keeps its place as a self-closed element, so the number and order of elements do
// not depend on the data. Only the value is escaped; the name is written as given and must be a
// valid element name.
void Texto(QString& xml, QStringView nome, const QString& valor)
{
    if (valor.isEmpty()) {
        xml += u'<' + nome.toString() + QStringLiteral("/>");
        return;
    }
    Abre(xml, nome);
    xml += Conteudo(valor);
    Fecha(xml, nome);
}

// Takes qint64 so that it serves the int members and the longer CNPJ numbers alike. Zero is
// written as the digit 0 and not as an empty element, unlike an empty text.
void Numero(QString& xml, QStringView nome, qint64 valor)
{
    Abre(xml, nome);
    xml += QString::number(valor);
    Fecha(xml, nome);
}

void Escreve(QString& xml, const entrada& e)
{
    Abre(xml, u"entrada");
    Numero(xml, u"codigoArquivo", e.codigoArquivo);
    Texto(xml, u"numeroPedido", e.numeroPedido);
    Texto(xml, u"dataAbate", e.dataAbate);
    Texto(xml, u"loteAbate", e.loteAbate);
    Texto(xml, u"sequencialAbateLote", e.sequencialAbateLote);
    Texto(xml, u"sexo", e.sexo);
    Texto(xml, u"idBanda", e.idBanda);
    Numero(xml, u"qtdeDentes", e.qtdeDentes);
    Texto(xml, u"acabamento", e.acabamento);
    Texto(xml, u"pesoCarcacaQuente", e.pesoCarcacaQuente);
    Texto(xml, u"dataDesossa", e.dataDesossa);
    Texto(xml, u"loteDesossa", e.loteDesossa);
    Texto(xml, u"nomeQuarto", e.nomeQuarto);
    Texto(xml, u"sifFrigorifico", e.sifFrigorifico);
    Texto(xml, u"razaosocialFrigorifico", e.razaosocialFrigorifico);
    Numero(xml, u"cnpjFrigorifico", e.cnpjFrigorifico);
    Texto(xml, u"ufFrigorifico", e.ufFrigorifico);
    Texto(xml, u"municipioFrigorifico", e.municipioFrigorifico);
    Texto(xml, u"nomePropriedade", e.nomePropriedade);
    Texto(xml, u"razaoSocialPropriedade", e.razaoSocialPropriedade);
    Numero(xml, u"cnpjPropriedade", e.cnpjPropriedade);
    Texto(xml, u"ufPropriedade", e.ufPropriedade);
    Texto(xml, u"nirfPropriedade", e.nirfPropriedade);
    Texto(xml, u"municipioPropriedade", e.municipioPropriedade);
    Texto(xml, u"latitudePropriedade", e.latitudePropriedade);
    Texto(xml, u"longitudePropriedade", e.longitudePropriedade);
    Texto(xml, u"CAR", e.CAR);
    Texto(xml, u"codPropriedade", e.codPropriedade);
    Texto(xml, u"nfPropriedade", e.nfPropriedade);
    Texto(xml, u"GTA", e.GTA);
    Texto(xml, u"sifDesossa", e.sifDesossa);
    Fecha(xml, u"entrada");
}

void Escreve(QString& xml, const caixa& c)
{
    Abre(xml, u"caixa");
    Numero(xml, u"codigoArquivo", c.codigoArquivo);
    Texto(xml, u"numeroPedido", c.numeroPedido);
    Numero(xml, u"codigoProduto", c.codigoProduto);
    Texto(xml, u"nomeProduto", c.nomeProduto);
    Texto(xml, u"pesoLiquidoProduto", c.pesoLiquidoProduto);
    Texto(xml, u"idCaixa", c.idCaixa);
    Texto(xml, u"dataDesossa", c.dataDesossa);
    // The one nested element of a box: the outer tag is written by hand because the member is a
    // struct holding a single text. In an entry the same name is a plain text element.
    Abre(xml, u"loteDesossa");
    Texto(xml, u"inter", c.loteDesossa.inter);
    Fecha(xml, u"loteDesossa");
    Texto(xml, u"sifFrigorifico", c.sifFrigorifico);
    Texto(xml, u"numeroNota", c.numeroNota);
    Texto(xml, u"palete", c.palete);
    Numero(xml, u"cnpjDestino", c.cnpjDestino);
    Fecha(xml, u"caixa");
}

// Declared ahead of Lista because the template's call to Escreve finds only the overloads visible
// at this point: argument-dependent lookup does not reach into an unnamed namespace. The
// definition has to wait until after Lista, which it uses for its own lists.
void Escreve(QString& xml, const pedido& p);

template <class T>
void Lista(QString& xml, QStringView nome, const std::optional<std::vector<T>>& itens)
{
    if (!itens || itens->empty()) {
        xml += u'<' + nome.toString() + QStringLiteral("/>");
        return;
    }
    Abre(xml, nome);
    // Overload resolution picks the writer by the item's type, and each writer supplies its own
    // opening and closing tag.
    for (const T& item : *itens) Escreve(xml, item);
    Fecha(xml, nome);
}

void Escreve(QString& xml, const pedido& p)
{
    Abre(xml, u"pedido");
    Texto(xml, u"tipoProteina", p.tipoProteina);
    Texto(xml, u"numeroPedido", p.numeroPedido);
    Texto(xml, u"emailRetorno", p.emailRetorno);
    Texto(xml, u"sifFrigorifico", p.sifFrigorifico);
    Texto(xml, u"siglaWebService", p.siglaWebService);
    Lista(xml, u"entradas", p.entradas);
    Lista(xml, u"caixas", p.caixas);
    Fecha(xml, u"pedido");
}

} // namespace

QString GeraXMLSafeTrace(const romaneio& r)
{
    QString xml = kDeclaracao;
    // An unset or empty list of orders still gives a complete document: the declaration followed
    // by an empty "pedidos" element.
    Lista(xml, u"pedidos", r.pedidos);
    return xml;
}

QString GeraXMLSafeTrace(const pedido& p)
{
    QString xml = kDeclaracao;
    // Uses the same writer as the list above, so an order's own document matches its part of the
    // load's document character by character.
    Escreve(xml, p);
    return xml;
}

} // namespace tulva::integrations::traceability
