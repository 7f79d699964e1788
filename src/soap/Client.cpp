// Bound ports: binding (with the WSDL's endpoint in description mode) and calls.
#include "soap/Client.h"

#include "platform/Error.h"
#include "platform/Http.h"
#include "soap/Reader.h"

#include <libxml/tree.h>

namespace tulva::soap {

using platform::Error;

namespace {

// Binds a catalogue port type to an HTTP address and carries its calls. Bind looks up the port
// type, settles the URL (the address given, or one that Endpoint finds in a WSDL) and hands both
// to a Port. A call checks the operation, writes the envelope, runs one hook, posts, runs the
// other hook and reads the answer into a Value. The HttpPort is shared state read afresh by each
// call, so a changed URL, header or limit applies from the next call.
const char kWsdl[] = "http://schemas.xmlsoap.org/wsdl/";
const char kWsdlSoap11[] = "http://schemas.xmlsoap.org/wsdl/soap/";
const char kWsdlSoap12[] = "http://schemas.xmlsoap.org/wsdl/soap12/";

// Compares the namespace URI rather than the prefix, so a service element matches whether it is
// prefixed or under a default namespace. Text and comment nodes between elements give false.
bool Elemento(const xmlNode* no, const char* nome, const char* ns)
{
    return no->type == XML_ELEMENT_NODE && no->ns && xmlStrcmp(no->name, BAD_CAST nome) == 0 && xmlStrcmp(no->ns->href, BAD_CAST ns) == 0;
}

QString Atributo(const xmlNode* no, const char* nome)
{
    // libxml2 returns an allocated copy, or null when the attribute is absent, and the copy is
    // freed here once converted. Callers see an absent attribute and an empty one alike.
    xmlChar* v = xmlGetNoNsProp(no, BAD_CAST nome);
    const QString s = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
    xmlFree(v);
    return s;
}

// The address of the service's port in the WSDL at location.
QString Endpoint(const QString& location, const QString& service, const QString& portName, const HttpPort& http)
{
    platform::HttpRequest pedido;
    pedido.url = location;
    pedido.timeoutMs = http.timeoutMs;
    // Keeps the connection phase within the whole exchange: with timeoutMs at 2000 it gets at most
    // 2000 ms.
    pedido.connectTimeoutMs = std::min(http.timeoutMs, pedido.connectTimeoutMs);
    pedido.caFile = http.caFile;
    pedido.maxBodyBytes = http.maxAnswerBytes > 0 ? http.maxAnswerBytes : platform::SoapAnswerLimit();
    const platform::HttpResponse resposta = platform::HttpCall(pedido);
    if (resposta.status < 200 || resposta.status >= 300)
        throw Error(QStringLiteral("A descrição do serviço em %1 não foi lida: código HTTP %2.").arg(platform::HttpDestination(location)).arg(resposta.status));
    const platform::SoapTree doc = platform::SoapParseTree(resposta.body, pedido.maxBodyBytes);
    const xmlNode* raiz = xmlDocGetRootElement(doc.get());
    if (!Elemento(raiz, "definitions", kWsdl))
        throw Error(QStringLiteral("O que %1 devolveu não é uma descrição de serviço (WSDL).").arg(platform::HttpDestination(location)));
    // Descends by exact name through service, port and address. An address of either SOAP binding
    // is taken, whatever http.version says, and an empty location is passed over so that the
    // search goes on.
    for (const xmlNode* s = raiz->children; s; s = s->next) {
        if (!Elemento(s, "service", kWsdl) || Atributo(s, "name") != service) continue;
        for (const xmlNode* p = s->children; p; p = p->next) {
            if (!Elemento(p, "port", kWsdl) || Atributo(p, "name") != portName) continue;
            for (const xmlNode* a = p->children; a; a = a->next)
                if (Elemento(a, "address", kWsdlSoap11) || Elemento(a, "address", kWsdlSoap12)) {
                    const QString endereco = Atributo(a, "location");
                    if (!endereco.isEmpty()) return endereco;
                }
        }
    }
    throw Error(QStringLiteral("A descrição do serviço em %1 não tem o endereço da porta %2 do serviço %3.")
                    .arg(platform::HttpDestination(location), portName, service));
}

} // namespace

Port::Port(const Catalogue& catalogue, const PortType& type, std::shared_ptr<HttpPort> http)
    : catalogue_(&catalogue), type_(&type), http_(std::move(http))
{
    // Tests the member because the parameter has been moved from. The catalogue and port type are
    // held as plain pointers, so both must outlive the port.
    if (!http_) throw Error(QStringLiteral("A porta %1 não tem objeto HTTP.").arg(type.name));
}

const Operation& Port::operation(QStringView name) const
{
    const Operation* op = type_->operation(name);
    if (!op) throw Error(QStringLiteral("A porta %1 não tem a operação %2.").arg(type_->name, name));
    return *op;
}

Value Port::arguments(QStringView name) const { return Value(*operation(name).request); }

std::unique_ptr<Value> Port::call(QStringView name, const Value& arguments) const
{
    const Operation& op = operation(name);
    // The checks come before the hooks and the post, so a refused call sends nothing. An operation
    // declared without a result passes with its empty resultElement.
    if (op.returnsResult && op.resultElement.isEmpty()) throw Error(QStringLiteral("A operação %1 de %2 não tem elemento de resultado registrado.").arg(op.name, type_->name));
    if (http_->url.isEmpty()) throw Error(QStringLiteral("A porta %1 não tem endereço.").arg(type_->name));
    QByteArray pedido = WriteRequest(*type_, op, arguments, http_->version, http_->headers);
    // Must run before the envelope is moved into post, or the hook would see an emptied text.
    if (http_->beforeSend) http_->beforeSend(op.name, pedido);
    platform::SoapPost post;
    post.url = http_->url;
    post.envelope = std::move(pedido);
    post.action = op.action;
    post.version = http_->version;
    post.timeoutMs = http_->timeoutMs;
    post.caFile = http_->caFile;
    post.maxAnswerBytes = http_->maxAnswerBytes > 0 ? http_->maxAnswerBytes : platform::SoapAnswerLimit();
    platform::SoapAnswer resposta = platform::SoapPostDocument(post);
    // The status and any SOAP fault are examined later, so the hook also gets the bodies of failed
    // calls.
    if (http_->afterReceive) http_->afterReceive(op.name, resposta.body);
    return ReadResponse(op, std::move(resposta.body), resposta.status, post.maxAnswerBytes, platform::HttpDestination(http_->url));
}

Port Bind(const Catalogue& catalogue, QStringView portType, bool wsdl, const QString& address, const QString& service,
          const QString& portName, std::shared_ptr<HttpPort> http)
{
    const PortType* tipo = catalogue.port(portType);
    if (!tipo) throw Error(QStringLiteral("O tipo de porta %1 não está no catálogo.").arg(portType));
    if (!http) http = std::make_shared<HttpPort>();
    if (wsdl) {
        // Endpoint can throw, so its result waits in a local: the object's fields are set once the
        // read has succeeded.
        const QString endpoint = Endpoint(address, service, portName, *http);
        http->wsdlLocation = address;
        http->service = service;
        http->port = portName;
        http->url = endpoint;
    } else {
        http->url = address;
    }
    return Port(catalogue, *tipo, std::move(http));
}

} // namespace tulva::soap
