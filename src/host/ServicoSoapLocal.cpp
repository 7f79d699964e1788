// The SOAP stand-in: its ports' calls read with libxml2 and answered on 127.0.0.1.
#include "host/ServicoSoapLocal.h"

#include "host/DocumentosLocais.h"
#include "platform/Error.h"
#include "platform/Settings.h"
#include "platform/Soap.h"
#include "soap/Writer.h"
#include "tms_client/Catalogo.h"

#include <QDateTime>
#include <QRegularExpression>

#include <httplib.h>
#include <libxml/tree.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace tulva::host {

namespace {

// Lets Le recognise the nil attribute by its namespace, whatever prefix the client chose.
const char kXsi[] = "http://www.w3.org/2001/XMLSchema-instance";
// Used only to build urlMonitoramento. Requests are told apart by kCaminhoTms alone, so a POST to
// any other path is answered as the monitoring port.
const QString kCaminhoMonitoramento = QStringLiteral("/sivirafull/Service.asmx");
// The transport-management services' base path, the one their default addresses carry.
const QString kCaminhoTms = QStringLiteral("/DOZ.WebService");
const char kNamespaceToken[] = "Token";

// The platform's services by the file after the base path, with their port types.
struct ServicoTms {
    const char* arquivo;
    const char* tipoPorta;
};
// The path must equal kCaminhoTms plus one of these names, in the same case; the port type is then
// looked up in the catalogue by its name.
const ServicoTms kServicosTms[] = {{"/Cargas.svc", "ICargas"}, {"/NFe.svc", "INFe"}, {"/CTe.svc", "ICTe"}, {"/MDFe.svc", "IMDFe"}};

// An access key with its check digit (modulus 11, weights 2 to 9 from the right).
QString ComDigito(const QString& chave43)
{
    int soma = 0, peso = 2;
    for (qsizetype i = chave43.size() - 1; i >= 0; --i) {
        soma += chave43[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int dv = 11 - soma % 11;
    // A remainder of 0 or 1 gives 11 or 10, which do not fit one digit and become 0.
    return chave43 + QString::number(dv >= 10 ? 0 : dv);
}

// A port the stand-in serves: its name, namespace (the actions are the namespace, "/" and the
// operation) and the operations it answers.
struct PortaServida {
    QString nome;
    QString ns;
    QStringList operacoes;
};

// libxml2 uses a null pointer for absent text; here that becomes an empty string.
QString Texto(const xmlChar* s) { return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString(); }

// Quotes are escaped along with the angle brackets and the ampersand, so the result also fits
// inside an attribute, as Retorno's xmlns needs.
QString Escapa(const QString& s) { return s.toHtmlEscaped(); }

// Copies the node and all below it into plain values, so the result outlives the parsed document.
// Comments and processing instructions are dropped.
ServicoSoapLocal::Elemento Le(xmlNode* no)
{
    ServicoSoapLocal::Elemento e;
    e.nome = Texto(no->name);
    e.ns = no->ns ? Texto(no->ns->href) : QString();
    // An attribute's value sits in a child text node, and an empty attribute has none, hence the
    // check on children before reading it. Both boolean spellings, "true" and "1", count as nil.
    for (const xmlAttr* a = no->properties; a; a = a->next)
        if (a->ns && xmlStrcmp(a->name, BAD_CAST "nil") == 0 && xmlStrcmp(a->ns->href, BAD_CAST kXsi) == 0 && a->children)
            e.nulo = xmlStrcmp(a->children->content, BAD_CAST "true") == 0 || xmlStrcmp(a->children->content, BAD_CAST "1") == 0;
    for (xmlNode* c = no->children; c; c = c->next) {
        // Only the element's own text is gathered, not its children's. Pieces split by a comment
        // or a CDATA section are joined, so ab, a comment and cd read as "abcd".
        if (c->type == XML_ELEMENT_NODE) e.filhos << Le(c);
        else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) e.texto += Texto(c->content);
    }
    return e;
}

// The paths of the elements below (and including) e that are not where they belong. Without a
// type, every element is expected in ns. With the catalogue's type of e (e itself in ns): a
// contract's children are its declared elements, in the contract's namespace; a list's children
// its items, by their registered name, in the list type's namespace; an element of a simple type
// has no child elements.
void ForaDoNamespace(const ServicoSoapLocal::Elemento& e, const QString& ns, const QString& caminho, QStringList& erros,
                     const soap::Type* tipo = nullptr, const QString& nomeDoItem = {})
{
    // The path grows on the way down, as in "AdicionarCarga/cargaIntegracao/NumeroCarga", so an
    // error tells which element it means.
    const QString aqui = caminho.isEmpty() ? e.nome : caminho + u'/' + e.nome;
    // A wrong namespace is noted and the walk goes on, so one answer lists all the errors found in
    // the request.
    if (e.ns != ns) erros << QStringLiteral("%1 no namespace \"%2\", não em \"%3\"").arg(aqui, e.ns, ns);
    if (!tipo) {
        for (const auto& f : e.filhos) ForaDoNamespace(f, ns, aqui, erros);
        return;
    }
    for (const auto& f : e.filhos) {
        if (tipo->kind == soap::Kind::Contract) {
            const int i = tipo->elementIndex(f.nome);
            // An undeclared name has no type to read its content by, so nothing beneath it is
            // checked.
            if (i < 0) {
                erros << QStringLiteral("%1/%2 não é elemento de %3 (%4)").arg(aqui, f.nome, tipo->name, tipo->ns);
                continue;
            }
            const soap::Element& d = tipo->elements[size_t(i)];
            // Items written inline repeat the element itself, each one a value of the item type.
            if (d.type->kind == soap::Kind::List && d.inlineItems) ForaDoNamespace(f, tipo->ns, aqui, erros, d.type->item);
            else ForaDoNamespace(f, tipo->ns, aqui, erros, d.type, d.item);
        } else if (tipo->kind == soap::Kind::List && tipo->item && tipo->item->kind != soap::Kind::List) {
            // The item name comes from the declaration of the element that holds the list, which
            // is why it is passed down next to the type.
            if (f.nome != nomeDoItem) erros << QStringLiteral("%1/%2 não é item de %3, que são %4").arg(aqui, f.nome, tipo->name, nomeDoItem);
            else ForaDoNamespace(f, tipo->ns, aqui, erros, tipo->item);
        } else {
            erros << QStringLiteral("%1/%2: %3 (%4) não tem elementos").arg(aqui, f.nome, tipo->name, tipo->ns);
        }
    }
}

// The document as the call keeps it: its text in UTF-8.
QByteArray TextoDoDocumento(xmlDoc* doc)
{
    xmlChar* texto = nullptr;
    int tamanho = 0;
    // The library allocates the buffer; it is copied into the QByteArray before being freed with
    // the library's own function.
    xmlDocDumpMemoryEnc(doc, &texto, &tamanho, "utf-8");
    QByteArray corpo(reinterpret_cast<const char*>(texto), tamanho);
    xmlFree(texto);
    return corpo;
}

// The password's text removed from the tree, so neither the kept body nor the kept element
// holds it.
void ApagaSenha(xmlNode* no)
{
    // Looks at every depth and by local name alone, so a Senha in any namespace is emptied. The
    // element itself stays, which keeps the request's shape for the namespace check.
    for (xmlNode* c = no->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (xmlStrcmp(c->name, BAD_CAST "Senha") == 0) xmlNodeSetContent(c, nullptr);
        else ApagaSenha(c);
    }
}

// The body goes in as it stands, so callers pass well-formed XML with its texts already escaped.
// It is concatenated, not passed through arg, so a "%1" inside it survives.
QByteArray Envelope(const QString& corpo)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
                           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
                           "<soap:Body>") +
            corpo + QStringLiteral("</soap:Body></soap:Envelope>"))
        .toUtf8();
}

// A SOAP 1.2 fault, for a call that came in that version.
QByteArray Falha12(const QString& texto)
{
    // The arg call applies to this first literal only; the fault text is added afterwards and may
    // hold "%" signs without harm.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"%1\"><soap:Body><soap:Fault>"
                           "<soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason><soap:Text xml:lang=\"pt-BR\">")
                .arg(QString::fromLatin1(platform::kSoap12Envelope)) +
            Escapa(texto) + QStringLiteral("</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>"))
        .toUtf8();
}

QByteArray Falha(const QString& texto)
{
    // SOAP 1.1 leaves faultcode and faultstring without a namespace, unlike the prefixed elements
    // of Falha12.
    return Envelope(QStringLiteral("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>") + Escapa(texto) +
                    QStringLiteral("</faultstring><detail/></soap:Fault>"));
}

// The wrapper and the result take the operation's name: ImportarViagem with id 9001 gives
// ImportarViagemResponse, holding ImportarViagemResult with Id 9001.
QByteArray Retorno(const QString& ns, const QString& operacao, int id, const QString& mensagem, const QString& identificador)
{
    return Envelope(QStringLiteral("<%1Response xmlns=\"%2\"><%1Result><Id>%3</Id><Mensagem>%4</Mensagem><Identificador>%5</Identificador>"
                                   "</%1Result></%1Response>")
                        .arg(operacao, Escapa(ns))
                        .arg(id)
                        .arg(Escapa(mensagem), Escapa(identificador)));
}

} // namespace

// Searches direct children only and ignores their namespace. The pointer leads into filhos, so it
// lasts no longer than this element, unchanged.
const ServicoSoapLocal::Elemento* ServicoSoapLocal::Elemento::filho(const QString& n) const
{
    for (const Elemento& f : filhos)
        if (f.nome == n) return &f;
    return nullptr;
}

// Direct children in document order; an empty list when there is none. The pointers have the same
// lifetime as filho's.
QList<const ServicoSoapLocal::Elemento*> ServicoSoapLocal::Elemento::todos(const QString& n) const
{
    QList<const Elemento*> r;
    for (const Elemento& f : filhos)
        if (f.nome == n) r << &f;
    return r;
}

// An absent child and an empty one both give empty text; use filho where the difference matters.
QString ServicoSoapLocal::Elemento::textoDe(const QString& n) const
{
    const Elemento* f = filho(n);
    return f ? f->texto : QString();
}

// Shared by the threads that serve requests and the thread that owns the object. The ports and the
// port number are set before listening starts and only read afterwards; calls, scripted answers,
// login and platform state are touched under mutex.
struct ServicoSoapLocal::Estado {
    httplib::Server servidor;
    std::thread linha;
    int porta = 0;
    std::vector<PortaServida> portas;
    mutable std::mutex mutex;
    // Waited on by delayed answers and notified by the destructor, so a long delay does not hold
    // up the shutdown.
    std::condition_variable parada;
    bool parando = false;
    QList<Chamada> chamadas;
    // Keyed by operation name alone, for both the monitoring port and the transport-management
    // services.
    std::map<QString, Resposta> respostas;
    QString usuario, senha;
    bool comLogin = false;
    int viagens = 0;
    // The transport-management platform's state.
    QString token;
    QString versaoCTe = QStringLiteral("4.00");
    QList<CargaTms> cargas;
    // Uploads are never removed, which lets the next token be numbered from the map's size.
    std::map<QString, QByteArray> arquivos; // the uploads by token
    std::map<qint32, std::pair<QString, QString>> cancelamentos; // scripted outcome by load protocol
    std::map<qint32, QString> situacoesCTe; // a CT-e's SituacaoCTeSefaz by its order's protocol
    QString dataEmissao = QStringLiteral("2026-12-18T10:30:00"); // the documents' DataEmissao text
    // One counter serves loads and orders, another CT-es and MDF-es. A first load thus gets 1001
    // and its first order 5002, not 5001.
    int protocolos = 0, documentos = 0;

    // Call it with mutex held. The pointer is good until cargas changes; protocols start at 1001,
    // so the 0 that Inteiro gives for an absent value finds nothing.
    CargaTms* cargaPorProtocolo(qint32 protocolo)
    {
        for (CargaTms& c : cargas)
            if (c.protocolo == protocolo) return &c;
        return nullptr;
    }

    const PortaServida* portaDaAcao(const QString& acao, QString& operacao) const
    {
        // With namespace N, the action "N/CancelarViagem" leaves "CancelarViagem" after the slash.
        // The operation is filled in even when the port does not answer it, and the result is then
        // null.
        for (const PortaServida& p : portas)
            if (acao.startsWith(p.ns + u'/')) {
                operacao = acao.mid(p.ns.size() + 1);
                return p.operacoes.contains(operacao) ? &p : nullptr;
            }
        return nullptr;
    }

    // The call read and kept; the answer it gets, and the operation it answers.
    Resposta atende(const httplib::Request& req, QString& operacao)
    {
        Chamada c;
        c.caminho = QString::fromStdString(req.path);
        c.acao = QString::fromStdString(req.get_header_value("SOAPAction"));
        // Clients usually send SOAPAction in quotes, which are not part of the action. The size
        // check keeps a lone quote, which both starts and ends with one, from being cut.
        if (c.acao.size() >= 2 && c.acao.startsWith(u'"') && c.acao.endsWith(u'"')) c.acao = c.acao.mid(1).chopped(1);
        QString operacaoDaAcao;
        const PortaServida* porta = portaDaAcao(c.acao, operacaoDaAcao);
        if (porta) c.porta = porta->nome;
        QString senhaRecebida;
        try {
            // The node pointers below belong to this document and end with the try block; what has
            // to outlast it is copied into the call.
            const platform::SoapTree doc = platform::SoapParseTree(QByteArray::fromStdString(req.body), 64 << 20);
            xmlNode* raiz = xmlDocGetRootElement(doc.get());
            xmlNode* corpo = nullptr;
            // Only a SOAP 1.1 envelope is read here. A 1.2 one leaves corpo null and ends in the
            // error about the envelope.
            if (raiz && raiz->ns && xmlStrcmp(raiz->name, BAD_CAST "Envelope") == 0 &&
                xmlStrcmp(raiz->ns->href, BAD_CAST platform::kSoap11Envelope) == 0)
                for (xmlNode* n = raiz->children; n; n = n->next)
                    if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST "Body") == 0 && n->ns == raiz->ns) corpo = n;
            xmlNode* op = nullptr;
            // The operation is the first element inside Body; blanks between the tags are text
            // nodes and are passed over.
            for (xmlNode* n = corpo ? corpo->children : nullptr; n && !op; n = n->next)
                if (n->type == XML_ELEMENT_NODE) op = n;
            if (!op) {
                c.erros << QStringLiteral("o pedido não é um envelope SOAP 1.1 com corpo");
            } else {
                // The password is read from the operation's direct children while the tree still
                // has it, for the login check further down.
                for (xmlNode* n = op->children; n; n = n->next)
                    if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST "Senha") == 0) {
                        xmlChar* t = xmlNodeGetContent(n);
                        senhaRecebida = Texto(t);
                        xmlFree(t);
                        break;
                    }
                // This has to come before Le and TextoDoDocumento, which copy whatever the tree
                // holds at that moment.
                ApagaSenha(op);
                c.pedido = Le(op);
                c.operacao = c.pedido.nome;
                c.usuario = c.pedido.textoDe(QStringLiteral("Login"));
                c.corpo = TextoDoDocumento(doc.get());
            }
        } catch (const std::exception& e) {
            // A body that cannot be parsed does not end the handling: the call is still recorded,
            // with this error, and answered with a fault.
            c.erros << QStringLiteral("o pedido não é XML: ") + QString::fromUtf8(e.what());
        }
        if (!porta) c.erros << QStringLiteral("ação SOAP desconhecida: \"%1\"").arg(c.acao);
        else if (c.erros.isEmpty()) {
            // The action and the body's element must name the same operation: CancelarViagem in
            // the header with ImportarViagem in the body is refused.
            if (c.operacao != operacaoDaAcao)
                c.erros << QStringLiteral("o corpo traz %1, a ação pede %2").arg(c.operacao, operacaoDaAcao);
            // Without a type, this check asks only that every element be in the port's namespace.
            ForaDoNamespace(c.pedido, porta->ns, {}, c.erros);
        }

        operacao = c.operacao;
        // The request is parsed before the lock is taken, so large bodies do not hold up other
        // calls. From here to the return the shared state is in use.
        std::unique_lock trava(mutex);
        // Until defineLogin is called, any user and password are accepted.
        c.loginAceito = !comLogin || (c.usuario == usuario && senhaRecebida == senha);
        // Recorded before the answer is chosen, so refused and faulty calls show up in chamadas
        // too.
        chamadas << c;
        if (!c.erros.isEmpty()) {
            Resposta r;
            r.forma = Resposta::Forma::Falha;
            r.falha = QStringLiteral("Server was unable to read request: ") + c.erros.join(QStringLiteral("; "));
            return r;
        }
        // A scripted answer comes before the login check, so it is given even to a call whose
        // login was refused.
        if (const auto r = respostas.find(c.operacao); r != respostas.end()) {
            // Copied because the wait below releases the lock, and restaura or another responde
            // may change the map entry meanwhile.
            Resposta resposta = r->second;
            // Other calls are served during the delay, since wait_for gives up the lock. It ends
            // early only when parando is set; a stray wake-up goes back to waiting.
            if (resposta.atrasoMs > 0) parada.wait_for(trava, std::chrono::milliseconds(resposta.atrasoMs), [this] { return parando; });
            return resposta;
        }
        Resposta r;
        // A trip import carries its identifier inside Viagem, other operations directly; either
        // way it is echoed so the client can match the answer.
        r.identificador = c.pedido.filho(QStringLiteral("Viagem")) ? c.pedido.filho(QStringLiteral("Viagem"))->textoDe(QStringLiteral("Identificador"))
                                                                     : c.pedido.textoDe(QStringLiteral("Identificador"));
        if (!c.loginAceito) {
            r.mensagem = QStringLiteral("Usuário ou senha inválidos.");
        } else if (c.operacao == u"ImportarViagem" || c.operacao == u"ImportarViagemFaturada") {
            // Ids run from 9001 in order of arrival, counting both kinds of import together.
            r.id = 9000 + ++viagens;
            r.mensagem = QStringLiteral("Viagem importada com sucesso.");
        } else if (c.operacao == u"CancelarViagem") {
            // The answer repeats the id asked for; an absent or non-numeric one becomes 0.
            r.id = c.pedido.textoDe(QStringLiteral("IdViagem")).toInt();
            r.mensagem = QStringLiteral("Viagem cancelada com sucesso.");
        } else {
            // The port's remaining operations are accepted without being simulated: they get id 1
            // and "OK", and only the recorded call shows what was sent.
            r.id = 1;
            r.mensagem = QStringLiteral("OK");
        }
        return r;
    }

    void responde(const httplib::Request& req, httplib::Response& res)
    {
        // The added slash keeps a path that merely begins with the same letters from being taken
        // for the platform's.
        if (QString::fromStdString(req.path).startsWith(kCaminhoTms + u'/')) return respondeTms(req, res);
        QString operacao;
        const Resposta r = atende(req, operacao);
        QByteArray corpo;
        switch (r.forma) {
        case Resposta::Forma::Atendida: // the trip-monitoring port answers its Retorno as given
        case Resposta::Forma::Retorno:
            res.status = r.status;
            // The response is named after the operation read from the body and carries the
            // namespace of the one port set up in the constructor.
            corpo = Retorno(portas.front().ns, operacao, r.id, r.mensagem, r.identificador);
            break;
        case Resposta::Forma::Falha:
            // A fault goes out with status 500 whatever status the scripted answer holds, as SOAP
            // over HTTP expects.
            res.status = 500;
            corpo = Falha(r.falha);
            break;
        case Resposta::Forma::Corpo:
            res.status = r.status;
            corpo = r.corpo;
            break;
        }
        envia(res, corpo, "text/xml; charset=utf-8", r.cortaNoMeio);
    }

    // ---- The transport-management platform's services.

    // The call read, kept and answered: the envelope text, or a fault.
    void respondeTms(const httplib::Request& req, httplib::Response& res)
    {
        Chamada c;
        c.caminho = QString::fromStdString(req.path);
        const soap::PortType* porta = nullptr;
        // An unknown path leaves the port null, which turns into an error below once the body has
        // been read.
        for (const ServicoTms& s : kServicosTms)
            if (c.caminho == kCaminhoTms + QLatin1StringView(s.arquivo)) porta = tms::Catalogo().port(QString::fromLatin1(s.tipoPorta));
        // Kept outside the try block because the answer's format depends on it. A body that fails
        // to parse leaves it false and gets a SOAP 1.1 fault.
        bool soap12 = false;
        QString tokenRecebido;
        try {
            const platform::SoapTree doc = platform::SoapParseTree(QByteArray::fromStdString(req.body), 64 << 20);
            xmlNode* raiz = xmlDocGetRootElement(doc.get());
            const bool envelope = raiz && raiz->ns && xmlStrcmp(raiz->name, BAD_CAST "Envelope") == 0;
            soap12 = envelope && xmlStrcmp(raiz->ns->href, BAD_CAST platform::kSoap12Envelope) == 0;
            const bool soap11 = envelope && xmlStrcmp(raiz->ns->href, BAD_CAST platform::kSoap11Envelope) == 0;
            xmlNode* corpo = nullptr;
            for (xmlNode* n = (soap11 || soap12) ? raiz->children : nullptr; n; n = n->next) {
                // Header and Body count only when they are in the envelope's namespace.
                if (n->type != XML_ELEMENT_NODE || n->ns != raiz->ns) continue;
                if (xmlStrcmp(n->name, BAD_CAST "Body") == 0) corpo = n;
                // The token read and removed, so that neither the kept body nor the kept call holds it.
                if (xmlStrcmp(n->name, BAD_CAST "Header") == 0)
                    for (xmlNode* h = n->children; h; h = h->next)
                        if (h->type == XML_ELEMENT_NODE && xmlStrcmp(h->name, BAD_CAST "Token") == 0 && h->ns &&
                            xmlStrcmp(h->ns->href, BAD_CAST kNamespaceToken) == 0) {
                            xmlChar* t = xmlNodeGetContent(h);
                            tokenRecebido = Texto(t);
                            xmlFree(t);
                            xmlNodeSetContent(h, nullptr);
                        }
            }
            xmlNode* op = nullptr;
            for (xmlNode* n = corpo ? corpo->children : nullptr; n && !op; n = n->next)
                if (n->type == XML_ELEMENT_NODE) op = n;
            if (!op) {
                c.erros << QStringLiteral("o pedido não é um envelope SOAP com corpo");
            } else {
                // Both copies are made after the loop over the envelope, when the token's text is
                // gone even if the header came after the body.
                c.pedido = Le(op);
                c.operacao = c.pedido.nome;
                c.corpo = TextoDoDocumento(doc.get());
            }
        } catch (const std::exception& e) {
            c.erros << QStringLiteral("o pedido não é XML: ") + QString::fromUtf8(e.what());
        }
        // SOAP 1.1 names the action in its header, 1.2 as the content type's parameter.
        if (soap12) {
            // Built once and reused by later calls. Without a quoted action parameter the capture
            // is empty, and the call is refused as an unknown action.
            static const QRegularExpression kAcao(QStringLiteral("action=\"([^\"]*)\""));
            c.acao = kAcao.match(QString::fromStdString(req.get_header_value("Content-Type"))).captured(1);
        } else {
            c.acao = QString::fromStdString(req.get_header_value("SOAPAction"));
            if (c.acao.size() >= 2 && c.acao.startsWith(u'"') && c.acao.endsWith(u'"')) c.acao = c.acao.mid(1).chopped(1);
        }
        const soap::Operation* operacao = nullptr;
        if (!porta) {
            c.erros << QStringLiteral("nenhum serviço em %1").arg(c.caminho);
        } else {
            c.porta = porta->name;
            // The namespace is joined to the port name with nothing between them. For ICargas, an
            // action ending in "ICargas/AdicionarCarga" leaves "AdicionarCarga" to look up.
            const QString prefixo = porta->ns + porta->name + u'/';
            if (c.acao.startsWith(prefixo)) operacao = porta->operation(c.acao.mid(prefixo.size()));
            // Each check relies on the one before: names are compared only once an operation is
            // known, and elements only once the names agree.
            if (!operacao) c.erros << QStringLiteral("ação SOAP desconhecida: \"%1\"").arg(c.acao);
            else if (c.erros.isEmpty() && (c.operacao != operacao->name || c.pedido.ns != porta->ns))
                c.erros << QStringLiteral("o corpo traz {%1}%2, a ação pede {%3}%4").arg(c.pedido.ns, c.operacao, porta->ns, operacao->name);
            // The request read against the operation's declaration: each parameter in the port's
            // namespace, the contracts' elements in their own, the lists' items in theirs.
            else if (c.erros.isEmpty()) ForaDoNamespace(c.pedido, porta->ns, {}, c.erros, operacao->request);
        }

        std::unique_lock trava(mutex);
        // With no token defined every call is refused, the reverse of the monitoring login, which
        // starts open.
        c.loginAceito = !token.isEmpty() && tokenRecebido == token;
        chamadas << c;
        // The answer goes back in the SOAP version of the request, in its content type as well as
        // its envelope.
        const char* tipo = soap12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8";
        const platform::SoapVersion versao = soap12 ? platform::SoapVersion::Soap12 : platform::SoapVersion::Soap11;
        // An unknown path or action has added an error by now, so past this return both porta and
        // operacao are known not to be null.
        if (!c.erros.isEmpty()) {
            res.status = 500;
            const QString motivo = QStringLiteral("Server was unable to read request: ") + c.erros.join(QStringLiteral("; "));
            envia(res, soap12 ? Falha12(motivo) : Falha(motivo), tipo, false);
            return;
        }
        if (const auto r = respostas.find(c.operacao); r != respostas.end()) {
            // A copy, for the same reason as in atende: the lock is released during the delay.
            const Resposta resposta = r->second;
            if (resposta.atrasoMs > 0) parada.wait_for(trava, std::chrono::milliseconds(resposta.atrasoMs), [this] { return parando; });
            QByteArray corpo;
            res.status = resposta.status;
            switch (resposta.forma) {
            case Resposta::Forma::Atendida: {
                // Served as usual, then the envelope's code (and message, when given) replaced.
                soap::Value r(*operacao->response);
                if (!c.loginAceito) envelopeTms(r, *operacao, 401, QStringLiteral("Token de integração inválido."));
                else atendeTms(c.pedido, *operacao, r);
                if (soap::Value* e = r.contract(operacao->resultElement)) {
                    // Code and message are replaced after the processing; Status and Objeto keep
                    // what the processing gave them.
                    e->setInt(u"CodigoMensagem", resposta.id);
                    if (!resposta.mensagem.isEmpty()) e->setText(u"Mensagem", resposta.mensagem);
                }
                corpo = escreveTms(*porta, *operacao, r, versao);
                break;
            }
            case Resposta::Forma::Retorno: {
                // Only the envelope is written: the token is not checked, no load changes and
                // there is no Objeto.
                soap::Value r(*operacao->response);
                envelopeTms(r, *operacao, resposta.id, resposta.mensagem);
                corpo = escreveTms(*porta, *operacao, r, versao);
                break;
            }
            case Resposta::Forma::Falha:
                // Replaces the scripted status set above, since a fault always goes out as 500.
                res.status = 500;
                corpo = soap12 ? Falha12(resposta.falha) : Falha(resposta.falha);
                break;
            case Resposta::Forma::Corpo: corpo = resposta.corpo; break;
            }
            envia(res, corpo, tipo, resposta.cortaNoMeio);
            return;
        }
        // The usual path with nothing scripted: a wrong token is answered in a normal envelope
        // with code 401, not as an HTTP error or a fault.
        soap::Value r(*operacao->response);
        if (!c.loginAceito) envelopeTms(r, *operacao, 401, QStringLiteral("Token de integração inválido."));
        else atendeTms(c.pedido, *operacao, r);
        envia(res, escreveTms(*porta, *operacao, r, versao), tipo, false);
    }

    // The answer written from the catalogue: the operation's response wrapper with its envelope.
    static QByteArray escreveTms(const soap::PortType& porta, const soap::Operation& op, const soap::Value& resposta, platform::SoapVersion v)
    {
        // The writer works from the operation's request type, so a copy with the response type in
        // that place makes it write the answer instead.
        soap::Operation comoPedido = op;
        comoPedido.request = op.response;
        return soap::WriteRequest(porta, comoPedido, resposta, v);
    }

    // The envelope of the answer, its code and message set; Status true for a success code.
    static soap::Value& envelopeTms(soap::Value& resposta, const soap::Operation& op, int codigo, const QString& mensagem)
    {
        // The reference leads into resposta and lets the caller add Objeto to the same envelope.
        soap::Value& e = resposta.newContract(op.resultElement);
        e.setInt(u"CodigoMensagem", codigo);
        e.setText(u"DataRetorno", QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        e.setText(u"Mensagem", mensagem);
        // Codes 200 to 299 count as success, so 200 gives true and 400 or 404 false.
        e.setBoolean(u"Status", codigo >= 200 && codigo < 300);
        return e;
    }

    // A null element, an absent child and text that is not a number all give 0, so callers can
    // pass the result of filho unchecked.
    static qint32 Inteiro(const Elemento* e, const char* nome)
    {
        return e ? e->textoDe(QString::fromLatin1(nome)).trimmed().toInt() : 0;
    }

    QString chaveCTe()
    {
        // Raised first, so the first key carries number 701. The pieces make 27 + 7 + 1 + 8 = 43
        // digits, and ComDigito adds the 44th.
        ++documentos;
        // cUF, year and month, the carrier's CNPJ (CTeDaChave's), model 57, series 1, number, emission
        // type 1, code.
        return ComDigito(QStringLiteral("352612345678900001305700100") + QString::number(700 + documentos).rightJustified(7, u'0') +
                         QStringLiteral("1") + QString::number(documentos).rightJustified(8, u'0'));
    }
    QString chaveMDFe()
    {
        // Same layout as the CT-e key with model 58. The counter is shared, so a manifest made
        // after a single CT-e has document 2 and number 502.
        ++documentos;
        return ComDigito(QStringLiteral("502603123456780001905800100") + QString::number(500 + documentos).rightJustified(7, u'0') +
                         QStringLiteral("1") + QString::number(documentos).rightJustified(8, u'0'));
    }

    // A closed load whose every order holds a note is ready for transport, with its manifest.
    void avancaSituacao(CargaTms& carga)
    {
        // The load must still be in AgNFe, so it moves on only once and its manifest key is never
        // replaced. A load with a cancellation requested stays where it is.
        if (!carga.situacaoCancelamento.isEmpty() || !carga.fechada || carga.situacao != u"AgNFe") return;
        for (const PedidoTms& p : carga.pedidos)
            if (p.tokens.isEmpty()) return;
        carga.situacao = QStringLiteral("ProntoTransporte");
        carga.chaveMDFe = chaveMDFe();
    }

    // What the platform does with a call whose token was accepted.
    void atendeTms(const Elemento& pedido, const soap::Operation& op, soap::Value& resposta)
    {
        // Runs with mutex held. Each refusal writes its envelope and returns, so the response
        // holds a single result.
        const QString& nome = op.name;
        if (nome == u"AdicionarCarga") {
            const Elemento* carga = pedido.filho(QStringLiteral("cargaIntegracao"));
            const QString numero = carga ? carga->textoDe(QStringLiteral("NumeroCarga")) : QString();
            if (!carga || carga->nulo || numero.isEmpty()) {
                envelopeTms(resposta, op, 400, QStringLiteral("A carga não tem número (NumeroCarga)."));
                return;
            }
            CargaTms* c = nullptr;
            // A load with a cancellation requested no longer counts, so its number may be used
            // again for a new one. At most one load of a number is live.
            for (CargaTms& x : cargas)
                if (x.numero == numero && x.situacaoCancelamento.isEmpty()) c = &x;
            if (c && c->fechada) {
                envelopeTms(resposta, op, 400, QStringLiteral("A carga %1 já está fechada.").arg(numero));
                return;
            }
            if (!c) {
                CargaTms nova;
                nova.numero = numero;
                // Another order for the same open load keeps this protocol and gets only an order
                // protocol of its own.
                nova.protocolo = 1000 + ++protocolos;
                nova.situacao = QStringLiteral("AgNFe");
                cargas << nova;
                // Taken after the append, as growing the list may move its elements.
                c = &cargas.back();
            }
            PedidoTms p;
            p.protocolo = 5000 + ++protocolos;
            p.numero = carga->textoDe(QStringLiteral("NumeroPedidoEmbarcador"));
            // Each call adds one order, so a load with three orders takes three calls with the
            // same NumeroCarga, the last one closing it.
            c->pedidos << p;
            const QString fecha = carga->textoDe(QStringLiteral("FecharCargaAutomaticamente")).trimmed();
            if (fecha == u"true" || fecha == u"1") c->fechada = true; // xs:boolean's two forms
            soap::Value& o = envelopeTms(resposta, op, 200, QStringLiteral("Carga integrada com sucesso.")).newContract(u"Objeto");
            o.setInt(u"protocoloIntegracaoCarga", c->protocolo);
            o.setInt(u"protocoloIntegracaoPedido", p.protocolo);
            avancaSituacao(*c);
        } else if (nome == u"EnviarArquivoXMLNFe") {
            // The decoder skips characters outside the base64 alphabet, such as line breaks, so
            // the result is empty only when nothing could be decoded.
            const QByteArray bytes = QByteArray::fromBase64(pedido.textoDe(QStringLiteral("arquivo")).trimmed().toLatin1());
            if (bytes.isEmpty()) {
                envelopeTms(resposta, op, 400, QStringLiteral("O arquivo da NF-e está vazio."));
                return;
            }
            // The first upload gets "nfe-0001"; IntegrarNotasFiscais later names the file by this
            // token.
            const QString t = QStringLiteral("nfe-%1").arg(arquivos.size() + 1, 4, 10, QChar(u'0'));
            arquivos[t] = bytes;
            envelopeTms(resposta, op, 200, QStringLiteral("Arquivo recebido.")).setText(u"Objeto", t);
        } else if (nome == u"IntegrarNotasFiscais") {
            const Elemento* protocolo = pedido.filho(QStringLiteral("protocolo"));
            CargaTms* c = cargaPorProtocolo(Inteiro(protocolo, "protocoloIntegracaoCarga"));
            PedidoTms* p = nullptr;
            // The order is looked for inside its load, so a valid order protocol given with
            // another load's protocol is not found.
            if (c)
                for (PedidoTms& x : c->pedidos)
                    if (x.protocolo == Inteiro(protocolo, "protocoloIntegracaoPedido")) p = &x;
            if (!p) {
                envelopeTms(resposta, op, 404, QStringLiteral("Carga ou pedido não encontrado."));
                return;
            }
            const Elemento* lista = pedido.filho(QStringLiteral("TokensXMLNotasFiscais"));
            QStringList tokens;
            for (const Elemento* t : lista ? lista->todos(QStringLiteral("TokenNF")) : QList<const Elemento*>()) {
                const QString tk = t->textoDe(QStringLiteral("Token"));
                // Tokens are gathered and checked before anything is stored, so one unknown token
                // leaves the order as it was.
                if (!arquivos.count(tk)) {
                    envelopeTms(resposta, op, 404, QStringLiteral("Nenhum arquivo enviado com o token %1.").arg(tk));
                    return;
                }
                tokens << tk;
            }
            if (tokens.isEmpty()) {
                envelopeTms(resposta, op, 400, QStringLiteral("Nenhuma nota fiscal informada."));
                return;
            }
            if (!c->situacaoCancelamento.isEmpty()) {
                envelopeTms(resposta, op, 400, QStringLiteral("A carga %1 está em cancelamento.").arg(c->numero));
                return;
            }
            // Added to the notes the order already holds, so they may come over several calls.
            p->tokens << tokens;
            // An order gets one CT-e, made with its first notes; later notes keep the same key.
            if (p->chaveCTe.isEmpty()) p->chaveCTe = chaveCTe();
            avancaSituacao(*c);
            envelopeTms(resposta, op, 200, QStringLiteral("Notas fiscais integradas.")).setBoolean(u"Objeto", true);
        } else if (nome == u"BuscarSituacaoCarga") {
            CargaTms* c = cargaPorProtocolo(Inteiro(pedido.filho(QStringLiteral("protocolo")), "protocoloIntegracaoCarga"));
            if (!c) {
                envelopeTms(resposta, op, 404, QStringLiteral("Carga não encontrada."));
                return;
            }
            // Objeto is a list here even though one load was asked for, so the answer is its
            // single item.
            soap::Value& s = envelopeTms(resposta, op, 200, QString()).newList(u"Objeto").appendNew();
            s.setText(u"Mensagem", QString());
            s.setText(u"NumeroCarga", c->numero);
            s.setInt(u"ProtocoloCarga", c->protocolo);
            s.setEnum(u"SituacaoCarga", c->situacao);
        } else if (nome == u"SolicitarCancelamentoDaCarga") {
            CargaTms* c = cargaPorProtocolo(Inteiro(&pedido, "protocoloIntegracaoCarga"));
            if (!c) {
                envelopeTms(resposta, op, 404, QStringLiteral("Carga não encontrada."));
                return;
            }
            // Only the first request is recorded. A repeat keeps the first reason, user and date
            // and is answered with the current cancellation situation.
            if (c->situacaoCancelamento.isEmpty()) {
                c->situacaoCancelamento = QStringLiteral("AguardandoAprovacao");
                c->motivoCancelamento = pedido.textoDe(QStringLiteral("motivoDoCancelamento"));
                c->usuarioCancelamento = pedido.textoDe(QStringLiteral("usuarioERPSolicitouCancelamento"));
                c->dataCancelamento = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            }
            envelopeTms(resposta, op, 200, QStringLiteral("Cancelamento solicitado.")).setEnum(u"Objeto", c->situacaoCancelamento);
        } else if (nome == u"ConsultarDetalhesCancelamentoDaCarga") {
            CargaTms* c = cargaPorProtocolo(Inteiro(&pedido, "protocoloIntegracaoCarga"));
            if (!c || c->situacaoCancelamento.isEmpty()) {
                envelopeTms(resposta, op, 404, QStringLiteral("Nenhum cancelamento solicitado para a carga."));
                return;
            }
            // The scripted outcome takes effect at the consult, not at the request, so a client
            // sees AguardandoAprovacao first and the result when it asks again.
            if (const auto s = cancelamentos.find(c->protocolo); s != cancelamentos.end()) {
                c->situacaoCancelamento = s->second.first;
                c->motivoRejeicao = s->second.second;
                // Any other outcome, such as a rejection, leaves the load's own situation alone.
                if (c->situacaoCancelamento == u"Cancelada") c->situacao = QStringLiteral("Cancelada");
            }
            soap::Value& d = envelopeTms(resposta, op, 200, QString()).newContract(u"Objeto");
            d.setText(u"DataCancelamento", c->dataCancelamento);
            d.setText(u"MotivoCancelamento", c->motivoCancelamento);
            d.setText(u"MotivoRejeicaoCancelamento", c->motivoRejeicao);
            d.setEnum(u"SituacaoCancelamento", c->situacaoCancelamento);
            d.setText(u"UsuarioERP", c->usuarioCancelamento);
            d.setText(u"UsuarioMultisoftware", QStringLiteral("integracao"));
        } else if (nome == u"BuscarCTesPorCarga" || nome == u"BuscarMDFesPorCarga") {
            CargaTms* c = cargaPorProtocolo(Inteiro(&pedido, "protocoloIntegracaoCarga"));
            if (!c) {
                envelopeTms(resposta, op, 404, QStringLiteral("Carga não encontrada."));
                return;
            }
            const QString documentos = pedido.textoDe(QStringLiteral("tipoDocumentoRetorno"));
            const bool comXml = documentos == u"XML" || documentos == u"Todos";
            const bool comPdf = documentos == u"PDF" || documentos == u"Todos";
            const bool ctes = nome == u"BuscarCTesPorCarga";
            QList<std::pair<QString, qint32>> chaves; // the key and, for a CT-e, its order's protocol
            if (ctes) {
                // Orders still without notes have no CT-e and are left out, so positions count
                // documents, not orders.
                for (const PedidoTms& p : c->pedidos)
                    if (!p.chaveCTe.isEmpty()) chaves.append({p.chaveCTe, p.protocolo});
            } else if (!c->chaveMDFe.isEmpty()) {
                // The 0 only fills the pair: the protocol is read for CT-es alone.
                chaves.append({c->chaveMDFe, 0});
            }
            // Negative values become 0, and a limit of 0 or none gives an empty page that still
            // carries the total.
            const qint32 inicio = qMax(0, Inteiro(&pedido, "inicio")), limite = qMax(0, Inteiro(&pedido, "limite"));
            soap::Value& pagina = envelopeTms(resposta, op, 200, QString()).newContract(u"Objeto");
            soap::List& itens = pagina.newList(u"Itens");
            // With five keys, start 2 and limit 2 give positions 2 and 3. The sum is made in
            // qsizetype so that two large 32-bit values do not overflow.
            for (qsizetype i = inicio; i < chaves.size() && i < qsizetype(inicio) + limite; ++i) {
                const QString& chave = chaves[i].first;
                soap::Value& d = itens.appendNew();
                d.setText(u"Chave", chave);
                d.setText(u"DataEmissao", dataEmissao);
                // Read back from the key's fixed positions: digits 000000701 give number 701, and
                // 001 just before them gives series 1.
                d.setInt(u"Numero", chave.mid(25, 9).toInt());
                d.setInt(u"Serie", chave.mid(22, 3).toInt());
                if (ctes) {
                    d.newList(u"ProtocolosDePedidos").appendInt(chaves[i].second);
                    // A CT-e is "Autorizada" unless defineSituacaoCTe set something else for its
                    // order.
                    const auto situacao = situacoesCTe.find(chaves[i].second);
                    d.setEnum(u"SituacaoCTeSefaz", situacao == situacoesCTe.end() ? QStringLiteral("Autorizada") : situacao->second);
                    if (comXml) d.setText(u"XML", xmlCTe(chave));
                    // The PDF travels as base64 text, since XML cannot carry raw bytes.
                    if (comPdf) d.setText(u"PDF", QString::fromLatin1(PdfDocumento(QStringLiteral("DACTE ") + chave).toBase64()));
                } else {
                    d.setEnum(u"StatusMDFe", u"Autorizado");
                    if (comXml) d.setText(u"XML", MDFeAutorizado(chave));
                    if (comPdf) d.setText(u"PDF", QString::fromLatin1(PdfDocumento(QStringLiteral("DAMDFE ") + chave).toBase64()));
                }
            }
            // The count of all the documents, not of this page, so the client knows when to stop
            // asking.
            pagina.setInt(u"NumeroTotalDeRegistro", int(chaves.size()));
        } else {
            // Other operations of the catalogue succeed with an empty message and no Objeto.
            envelopeTms(resposta, op, 200, QString());
        }
    }

    // The CT-e fixture as the key's own document, in the version asked for (its version attributes).
    QString xmlCTe(const QString& chave) const
    {
        QString xml = CTeDaChave(chave);
        // Every attribute with this exact text is changed, so all the parts that carry the version
        // stay in agreement.
        if (versaoCTe != u"4.00") xml.replace(QStringLiteral("versao=\"4.00\""), QStringLiteral("versao=\"%1\"").arg(versaoCTe));
        return xml;
    }

    static void envia(httplib::Response& res, const QByteArray& corpo, const char* tipo, bool cortaNoMeio)
    {
        if (!cortaNoMeio) {
            res.set_content(corpo.toStdString(), tipo);
            return;
        }
        // The whole length announced, half of it written, then the connection dropped.
        const std::string texto = corpo.toStdString();
        // The provider runs after the handler has returned, so the lambda keeps its own copy of
        // the text. For 10 bytes, the first call writes 5; the next starts at 5 and returns false,
        // which makes the server give up the connection.
        res.set_content_provider(texto.size(), tipo, [texto](size_t inicio, size_t, httplib::DataSink& saida) {
            if (inicio > 0) return false;
            saida.write(texto.data(), texto.size() / 2);
            return true;
        });
    }
};

ServicoSoapLocal::ServicoSoapLocal(const QString& namespaceMonitoramento) : estado_(std::make_unique<Estado>())
{
    Estado& e = *estado_;
    // The setting is read only when no namespace was given. Trailing slashes are cut next because
    // portaDaAcao adds its own; one left in place would make every action unknown.
    QString ns = namespaceMonitoramento.isEmpty() ? platform::setting(QStringLiteral("monitoramento_viagem/namespace")).trimmed()
                                                  : namespaceMonitoramento;
    while (ns.endsWith(u'/')) ns.chop(1);
    if (ns.isEmpty())
        throw platform::Error(QStringLiteral("O serviço SOAP local não tem o namespace do monitoramento de viagem (monitoramento_viagem/namespace)."));
    // An operation outside this list is refused as an unknown action, so a new one must be added
    // here before atende can answer it.
    e.portas.push_back({QStringLiteral("SiviraFullWebServiceSoap"), ns,
                        {QStringLiteral("sgrImportarProgramacao"), QStringLiteral("sgrAdicionarProgramacao"), QStringLiteral("sgrCancelaProgramacao"),
                         QStringLiteral("sgrEditarProgramacao"), QStringLiteral("sgrRetornaReservasCliente"), QStringLiteral("Autenticar"),
                         QStringLiteral("ImportarViagem"), QStringLiteral("ImportarVendedor"), QStringLiteral("ImportarGerente"),
                         QStringLiteral("ImportarSupervisor"), QStringLiteral("ImportarPromotor"), QStringLiteral("ImportarMotorista"),
                         QStringLiteral("GravarLog"), QStringLiteral("ImportarCliente"), QStringLiteral("ImportarTransportadora"),
                         QStringLiteral("ImportarProduto"), QStringLiteral("RetornarViagemDevolucao"), QStringLiteral("CancelarViagem"),
                         QStringLiteral("ConsultaIndicadores"), QStringLiteral("ImportarRoteiroViagem"), QStringLiteral("RetornarAnomalias"),
                         QStringLiteral("RetornarNFsEntregues"), QStringLiteral("RetornarStatusVeiculo"), QStringLiteral("ConsultarPlacaDisponivel"),
                         QStringLiteral("ImportarViagemFaturada"), QStringLiteral("ImportarViagemPlanejada"), QStringLiteral("CancelarViagemPlanejada")}});
    // One handler takes every POST and sorts it by path. The captured reference stays good because
    // Estado lives on the heap and the destructor joins the thread before releasing it.
    e.servidor.Post(".*", [&e](const httplib::Request& req, httplib::Response& res) { e.responde(req, res); });
    // The system picks a free port, so several instances can run side by side. It is bound before
    // the thread starts, which lets a failure be thrown from here.
    e.porta = e.servidor.bind_to_any_port("127.0.0.1");
    if (e.porta <= 0) throw platform::Error(QStringLiteral("O serviço SOAP local não conseguiu uma porta em 127.0.0.1."));
    // Listening blocks until stop is called, so it needs a thread of its own. The constructor then
    // waits for the server to run, and the address can be used as soon as it returns.
    e.linha = std::thread([&e] { e.servidor.listen_after_bind(); });
    while (!e.servidor.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ServicoSoapLocal::~ServicoSoapLocal()
{
    {
        std::lock_guard trava(estado_->mutex);
        // Set under the lock so that a delayed answer cannot check the flag, miss the change and
        // then sleep through the notification.
        estado_->parando = true;
    }
    // Waiting answers are woken before the server is stopped and joined; otherwise the join would
    // last until their delays ran out.
    estado_->parada.notify_all();
    estado_->servidor.stop();
    if (estado_->linha.joinable()) estado_->linha.join();
}

QString ServicoSoapLocal::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(estado_->porta); }
QString ServicoSoapLocal::urlMonitoramento() const { return url() + kCaminhoMonitoramento; }
QString ServicoSoapLocal::urlTms() const { return url() + kCaminhoTms; }
// The namespace in use, without trailing slashes, whether it was given or came from the settings.
QString ServicoSoapLocal::namespaceMonitoramento() const { return estado_->portas.front().ns; }
int ServicoSoapLocal::porta() const { return estado_->porta; }

QList<ServicoSoapLocal::Chamada> ServicoSoapLocal::chamadas() const
{
    std::lock_guard trava(estado_->mutex);
    // Returns a copy, so calls that arrive later do not change what the caller is looking at.
    return estado_->chamadas;
}

void ServicoSoapLocal::limpaChamadas()
{
    std::lock_guard trava(estado_->mutex);
    // Forgets the recorded calls only; loads, uploads, counters and scripted answers stay.
    estado_->chamadas.clear();
}

void ServicoSoapLocal::defineLogin(const QString& usuario, const QString& senha)
{
    std::lock_guard trava(estado_->mutex);
    estado_->usuario = usuario;
    estado_->senha = senha;
    // From now on a call needs this user and password; nothing here turns the check off again.
    estado_->comLogin = true;
}

void ServicoSoapLocal::responde(const QString& operacao, const Resposta& resposta)
{
    std::lock_guard trava(estado_->mutex);
    // Stays in force for every call of the operation until restaura, and a second definition
    // replaces the first. The name must be spelled as the element in the body.
    estado_->respostas[operacao] = resposta;
}

void ServicoSoapLocal::restaura(const QString& operacao)
{
    std::lock_guard trava(estado_->mutex);
    // Erasing a name that has no scripted answer does nothing.
    estado_->respostas.erase(operacao);
}

void ServicoSoapLocal::defineToken(const QString& token)
{
    std::lock_guard trava(estado_->mutex);
    // Replaces the earlier token at once; calls that bring the old one then get code 401.
    estado_->token = token;
}

void ServicoSoapLocal::defineCancelamento(qint32 protocoloCarga, const QString& situacao, const QString& motivoRejeicao)
{
    std::lock_guard trava(estado_->mutex);
    // Can be set before or after the cancellation is requested, since it is applied when the
    // details are consulted. The key is the load's protocol, not its number.
    estado_->cancelamentos[protocoloCarga] = {situacao, motivoRejeicao};
}

void ServicoSoapLocal::defineSituacaoCTe(qint32 protocoloPedido, const QString& situacao)
{
    std::lock_guard trava(estado_->mutex);
    // Keyed by the order's protocol, the one AdicionarCarga returns as protocoloIntegracaoPedido,
    // because each order has its own CT-e.
    estado_->situacoesCTe[protocoloPedido] = situacao;
}

void ServicoSoapLocal::defineDataEmissao(const QString& texto)
{
    std::lock_guard trava(estado_->mutex);
    // Sent as given in each document's DataEmissao, with no check of its format, so a test can try
    // other date forms.
    estado_->dataEmissao = texto;
}

void ServicoSoapLocal::defineVersaoCTe(const QString& versao)
{
    std::lock_guard trava(estado_->mutex);
    // Applied when the XML is handed out, so CT-es whose keys already exist come in the new
    // version too.
    estado_->versaoCTe = versao;
}

QList<ServicoSoapLocal::CargaTms> ServicoSoapLocal::cargasTms() const
{
    std::lock_guard trava(estado_->mutex);
    // A copy of the loads as they stand; changing it has no effect on the server.
    return estado_->cargas;
}

QByteArray ServicoSoapLocal::arquivoNFe(const QString& token) const
{
    std::lock_guard trava(estado_->mutex);
    const auto a = estado_->arquivos.find(token);
    // Empty means an unknown token, since uploads that decode to nothing are refused and never
    // stored.
    return a == estado_->arquivos.end() ? QByteArray() : a->second;
}

} // namespace tulva::host
