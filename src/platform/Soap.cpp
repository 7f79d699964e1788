// RPC-style SOAP calls: envelope, post, answer and fault.
#include "platform/Soap.h"

#include "platform/Error.h"
#include "platform/Http.h"
#include "platform/XmlChars.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

namespace tulva::platform {

const SoapElement* SoapElement::child(const QString& localName) const
{
    for (const SoapElement& c : children)
        if (c.name == localName) return &c;
    return nullptr;
}

QString SoapElement::childText(const QString& localName) const
{
    const SoapElement* c = child(localName);
    return c ? c->text : QString();
}

namespace {

QString Escapa(const QString& texto)
{
    QString s = texto.toHtmlEscaped(); // & < > "
    s.replace(u'\r', QStringLiteral("&#13;"));
    return s;
}

QString Nome(const xmlNode* no) { return QString::fromUtf8(reinterpret_cast<const char*>(no->name)); }

SoapElement Le(const xmlNode* no)
{
    SoapElement e;
    e.name = Nome(no);
    for (const xmlNode* c = no->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) e.children.append(Le(c));
        else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
            e.text += QString::fromUtf8(reinterpret_cast<const char*>(c->content));
    }
    return e;
}

const xmlNode* PrimeiroFilho(const xmlNode* no, const char* nome = nullptr)
{
    for (const xmlNode* c = no ? no->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && (!nome || xmlStrcmp(c->name, reinterpret_cast<const xmlChar*>(nome)) == 0)) return c;
    return nullptr;
}

struct LiberaDoc {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

} // namespace

QByteArray SoapEnvelope(const SoapCall& call)
{
    QString corpo;
    for (const auto& [nome, valor] : call.arguments) {
        const bool inteiro = valor.typeId() == QMetaType::Int || valor.typeId() == QMetaType::LongLong;
        const QString texto = valor.toString();
        // A control character (an address typed with U+000B, a document carrying U+0001) has no
        // form XML admits, not even a reference: the service would refuse the whole envelope.
        if (const qsizetype i = firstNonXmlChar(texto); i >= 0)
            throw Error(QStringLiteral("O valor de %1 enviado ao serviço (%2) tem um caractere que o XML não admite: %3 na posição %4.")
                            .arg(nome, call.operation, charCode(texto, i))
                            .arg(i + 1));
        corpo += QStringLiteral("<%1 xsi:type=\"xsd:%2\">%3</%1>")
                     .arg(nome, inteiro ? QStringLiteral("int") : QStringLiteral("string"), Escapa(texto));
    }
    const bool latin1 = call.charset.compare("ISO-8859-1", Qt::CaseInsensitive) == 0;
    if (latin1) {
        QString s;
        for (const char32_t c : corpo.toUcs4()) {
            if (c < 0x100) s += QChar(char16_t(c));
            else s += QStringLiteral("&#%1;").arg(quint32(c));
        }
        corpo = s;
    }
    const QString envelope = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"%4\"?>"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
        "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
        "<NS1:%1 xmlns:NS1=\"%2\">%3</NS1:%1></SOAP-ENV:Body></SOAP-ENV:Envelope>")
                                 .arg(call.operation, Escapa(call.ns), corpo,
                                      latin1 ? QStringLiteral("ISO-8859-1") : QStringLiteral("utf-8"));
    return latin1 ? envelope.toLatin1() : envelope.toUtf8();
}

SoapElement SoapParseBody(const QByteArray& answer)
{
    // No network, no DTD loading, no entity substitution: the answer is data only.
    std::unique_ptr<xmlDoc, LiberaDoc> doc(
        xmlReadMemory(answer.constData(), int(answer.size()), "soap.xml", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    const xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!raiz || xmlStrcmp(raiz->name, reinterpret_cast<const xmlChar*>("Envelope")) != 0)
        throw Error(QStringLiteral("A resposta do serviço não é um envelope SOAP."));
    const xmlNode* corpo = PrimeiroFilho(raiz, "Body");
    const xmlNode* primeiro = PrimeiroFilho(corpo);
    if (!primeiro) throw Error(QStringLiteral("A resposta do serviço não tem corpo SOAP."));
    return Le(primeiro);
}

SoapElement SoapParseDocument(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The text is already decoded: its declaration's encoding, if any, is overridden by UTF-8.
    std::unique_ptr<xmlDoc, LiberaDoc> doc(xmlReadMemory(utf8.constData(), int(utf8.size()), "documento.xml", "UTF-8",
                                                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    const xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!raiz) throw Error(QStringLiteral("O retorno do serviço não é um documento XML."));
    return Le(raiz);
}

SoapElement SoapRpc(const SoapCall& call)
{
    HttpRequest pedido;
    pedido.method = "POST";
    pedido.url = call.url;
    pedido.body = SoapEnvelope(call);
    const QString acao = call.soapAction.isEmpty() ? call.ns + u'#' + call.operation : call.soapAction;
    pedido.headers = {{"Content-Type", "text/xml; charset=" + call.charset}, {"SOAPAction", '"' + acao.toUtf8() + '"'}};
    pedido.timeoutMs = call.timeoutMs;
    pedido.connectTimeoutMs = std::min(call.timeoutMs, pedido.connectTimeoutMs);
    const HttpResponse resposta = HttpCall(pedido);

    SoapElement corpo;
    try {
        corpo = SoapParseBody(resposta.body);
    } catch (const Error&) {
        throw Error(QStringLiteral("O serviço %1 respondeu com o código HTTP %2 sem um envelope SOAP.")
                        .arg(HttpDestination(call.url))
                        .arg(resposta.status));
    }
    if (corpo.name == u"Fault")
        throw Error(corpo.childText(QStringLiteral("faultcode")) + QStringLiteral(": ") + corpo.childText(QStringLiteral("faultstring")));
    if (resposta.status < 200 || resposta.status >= 300)
        throw Error(QStringLiteral("O serviço %1 respondeu com o código HTTP %2.").arg(HttpDestination(call.url)).arg(resposta.status));
    return corpo;
}

} // namespace tulva::platform
