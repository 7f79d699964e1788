// SOAP calls: the document-style post, the answer's tree and fault, and RPC-style calls over them.
#include "platform/Soap.h"

#include "platform/Error.h"
#include "platform/Http.h"
#include "platform/Settings.h"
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

bool Comeca(const QByteArray& texto, qsizetype i, const char* prefixo)
{
    return texto.size() - i >= qsizetype(qstrlen(prefixo)) && qstrncmp(texto.constData() + i, prefixo, qstrlen(prefixo)) == 0;
}

// What the prolog holds before the first element: whether it declares a document type. Only an
// ASCII-compatible text is read here; any other says so (nullopt) and is parsed with libxml2's
// own limits.
std::optional<bool> DeclaraTipoDocumento(const QByteArray& texto)
{
    qsizetype i = 0;
    if (Comeca(texto, 0, "\xEF\xBB\xBF")) i = 3;
    if (texto.size() - i < 4 || texto.left(i + 4).contains('\0') || Comeca(texto, 0, "\xFE\xFF") || Comeca(texto, 0, "\xFF\xFE"))
        return std::nullopt;
    for (;;) {
        while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t' || texto[i] == '\r' || texto[i] == '\n')) ++i;
        if (Comeca(texto, i, "<?")) {
            const qsizetype fim = texto.indexOf("?>", i + 2);
            if (fim < 0) return false;
            i = fim + 2;
        } else if (Comeca(texto, i, "<!--")) {
            const qsizetype fim = texto.indexOf("-->", i + 4);
            if (fim < 0) return false;
            i = fim + 3;
        } else {
            return Comeca(texto, i, "<!DOCTYPE");
        }
    }
}

bool NoNamespace(const xmlNode* no, const char* local, const char* ns)
{
    return no && no->type == XML_ELEMENT_NODE && xmlStrcmp(no->name, BAD_CAST local) == 0 && no->ns &&
           xmlStrcmp(no->ns->href, BAD_CAST ns) == 0;
}

const xmlNode* Filho(const xmlNode* no, const char* local, const char* ns)
{
    for (const xmlNode* c = no ? no->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST local) == 0 &&
            (ns ? c->ns && xmlStrcmp(c->ns->href, BAD_CAST ns) == 0 : true))
            return c;
    return nullptr;
}

QString Texto(const xmlNode* no)
{
    if (!no) return {};
    xmlChar* t = xmlNodeGetContent(no);
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(t)).trimmed();
    xmlFree(t);
    return s;
}

} // namespace

void SoapTreeFree::operator()(_xmlDoc* doc) const { xmlFreeDoc(doc); }

qint64 SoapAnswerLimit()
{
    bool ok = false;
    const double mb = setting(QStringLiteral("soap/limite_resposta_mb")).toDouble(&ok);
    return qint64((ok && mb > 0 ? mb : 256.0) * 1024 * 1024);
}

SoapAnswer SoapPostDocument(const SoapPost& post)
{
    HttpRequest pedido;
    pedido.method = "POST";
    pedido.url = post.url;
    pedido.body = post.envelope;
    const QByteArray acao = '"' + post.action.toUtf8() + '"';
    if (post.version == SoapVersion::Soap12)
        pedido.headers = {{"Content-Type", "application/soap+xml; charset=" + post.charset + "; action=" + acao}};
    else
        pedido.headers = {{"Content-Type", "text/xml; charset=" + post.charset}, {"SOAPAction", acao}};
    pedido.timeoutMs = post.timeoutMs;
    pedido.connectTimeoutMs = std::min(post.timeoutMs, pedido.connectTimeoutMs);
    pedido.caFile = post.caFile;
    pedido.maxBodyBytes = post.maxAnswerBytes > 0 ? post.maxAnswerBytes : SoapAnswerLimit();
    HttpResponse resposta = HttpCall(pedido);
    return {resposta.status, std::move(resposta.body)};
}

SoapTree SoapParseTree(const QByteArray& text, qint64 limit)
{
    if (limit > 0 && text.size() > limit)
        throw Error(QStringLiteral("A resposta do serviço tem %1 bytes, mais que o limite de %2, e foi recusada.").arg(text.size()).arg(limit));
    const std::optional<bool> dtd = DeclaraTipoDocumento(text);
    if (dtd.value_or(false)) throw Error(QStringLiteral("A resposta do serviço declara um tipo de documento (DTD), que não é aceito."));
    // No network, no DTD loading, no entity substitution. Without a DTD no entity can be
    // declared, so libxml2's size limits may be relaxed: a PDF carried as text may be longer
    // than its 10 MB text node; the size of the whole is bounded above.
    int opcoes = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    if (dtd.has_value()) opcoes |= XML_PARSE_HUGE;
    SoapTree doc(xmlReadMemory(text.constData(), int(text.size()), "resposta.xml", nullptr, opcoes));
    if (!doc || !xmlDocGetRootElement(doc.get())) throw Error(QStringLiteral("A resposta do serviço não é um documento XML bem formado."));
    if (doc->intSubset || doc->extSubset) throw Error(QStringLiteral("A resposta do serviço declara um tipo de documento (DTD), que não é aceito."));
    return doc;
}

std::optional<QString> SoapFaultText(const _xmlNode* element)
{
    if (NoNamespace(element, "Fault", kSoap11Envelope))
        return Texto(Filho(element, "faultcode", nullptr)) + QStringLiteral(": ") + Texto(Filho(element, "faultstring", nullptr));
    if (NoNamespace(element, "Fault", kSoap12Envelope)) {
        const xmlNode* codigo = Filho(Filho(element, "Code", kSoap12Envelope), "Value", kSoap12Envelope);
        const xmlNode* razao = Filho(Filho(element, "Reason", kSoap12Envelope), "Text", kSoap12Envelope);
        return Texto(codigo) + QStringLiteral(": ") + Texto(razao);
    }
    return std::nullopt;
}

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
    SoapPost post;
    post.url = call.url;
    post.envelope = SoapEnvelope(call);
    post.action = call.soapAction.isEmpty() ? call.ns + u'#' + call.operation : call.soapAction;
    post.charset = call.charset;
    post.timeoutMs = call.timeoutMs;
    post.caFile = call.caFile;
    const SoapAnswer resposta = SoapPostDocument(post);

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
