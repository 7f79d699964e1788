// The reply reader: libxml2's tree to catalogue values.
#include "soap/Reader.h"

#include "platform/Error.h"
#include "platform/Http.h"
#include "platform/Soap.h"

#include <libxml/tree.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace tulva::soap {

using platform::Error;

namespace {

// Turns SOAP replies, SOAP messages and bare XML documents into catalogue values. The three Read
// functions parse the text into a libxml2 tree, the two for SOAP also check the envelope, faults
// and wrapper, and all end in Leitor::contrato. That method matches child elements to the
// contract's and calls valor, which converts by kind and goes back to contrato for nested
// contracts. Reading consumes the tree: list items and long texts are freed as soon as they are
// converted, so a node is read once. Text that does not fit its type raises an Error naming the
// contract and element.
const char kXsi[] = "http://www.w3.org/2001/XMLSchema-instance";

// A null name or URI equals nothing; otherwise the bytes must match exactly, case included.
bool Igual(const xmlChar* a, const QByteArray& b) { return a && strcmp(reinterpret_cast<const char*>(a), b.constData()) == 0; }

// The text children of an element, joined (one text node in the common case, read in place).
struct Conteudo {
    // With one text node this points into the tree, so that node's content must stay untouched
    // while the object is in use. With several it points into juntos, and with none it stays null
    // with size 0.
    const char* dados = nullptr;
    qsizetype tamanho = 0;
    QByteArray juntos;

    explicit Conteudo(const xmlNode* no)
    {
        const xmlNode* unico = nullptr;
        int n = 0;
        for (const xmlNode* c = no->children; c; c = c->next)
            if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) unico = c, ++n;
        if (n == 1) {
            dados = reinterpret_cast<const char*>(unico->content);
            tamanho = qsizetype(strlen(dados));
        } else if (n > 1) {
            // A text node "12" followed by a CDATA section "34" is one value, read as "1234".
            for (const xmlNode* c = no->children; c; c = c->next)
                if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) juntos += reinterpret_cast<const char*>(c->content);
            dados = juntos.constData();
            tamanho = juntos.size();
        }
    }
    QString texto() const { return QString::fromUtf8(dados, tamanho); }
    // The value of a type other than string: its whitespace collapsed at the ends.
    std::string_view aparado() const
    {
        // For " 42" and a line feed, i stops at 1 and f at 3, which leaves "42". Blank text gives
        // an empty view, which the number parsers refuse. The view owns nothing and is valid as
        // long as this object and the node's content are.
        qsizetype i = 0, f = tamanho;
        auto branco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        while (i < f && branco(dados[i])) ++i;
        while (f > i && branco(dados[f - 1])) --f;
        return {dados + i, size_t(f - i)};
    }
};

// A long text's copy in the tree freed once it is read: a page of PDFs carried as text would
// otherwise be held twice until the whole answer is read.
void LiberaTextoLongo(const xmlNode* no, qsizetype tamanho)
{
    // A text of 65,535 bytes stays in the tree, one of 65,536 is released. Call this after the
    // last use of a Conteudo on the node, whose pointer may lead into the freed content. The nodes
    // themselves stay, so walking the siblings still works.
    if (tamanho < 64 * 1024) return;
    for (xmlNode* c = no->children; c; c = c->next)
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) xmlNodeSetContent(c, nullptr);
}

bool Nulo(const xmlNode* no)
{
    // The attribute counts when it is in the xsi namespace, whatever its prefix, and reads exactly
    // "true" or "1". With any other value the element is read as an ordinary one.
    for (const xmlAttr* a = no->properties; a; a = a->next)
        if (a->ns && xmlStrcmp(a->name, BAD_CAST "nil") == 0 && xmlStrcmp(a->ns->href, BAD_CAST kXsi) == 0) {
            const xmlChar* v = a->children ? a->children->content : nullptr;
            return v && (xmlStrcmp(v, BAD_CAST "true") == 0 || xmlStrcmp(v, BAD_CAST "1") == 0);
        }
    return false;
}

class Leitor {
public:
    // Fills v from the children of no. Children without a namespace, in another namespace or with
    // an unknown name are skipped, and elements that do not appear leave their slot untouched, so
    // absence raises no error here.
    void contrato(Value& v, xmlNode* no)
    {
        const Type& t = v.type();
        const int n = int(t.elements.size());
        int cursor = 0;
        const xmlNs* nsConferido = nullptr;
        for (xmlNode* c = no->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE || !c->ns) continue;
            // Elements under the same declaration share one xmlNs, so a pointer comparison usually
            // spares the string comparison. A child that declares the namespace again has another
            // pointer and is compared by URI.
            if (c->ns != nsConferido) {
                if (!Igual(c->ns->href, t.nsUtf8)) continue; // another namespace: not one of this contract's elements
                nsConferido = c->ns;
            }
            // Elements come in wire order: look from the last one found, then from the start.
            int i = -1;
            for (int k = 0; k < n && i < 0; ++k) {
                // With five elements and the cursor at 3, the order tried is 3, 4, 0, 1, 2.
                // Starting at the last match rather than after it lets repeated inline items match
                // at the first try.
                const int j = (cursor + k) % n;
                if (Igual(c->name, t.elements[size_t(j)].nameUtf8)) i = j;
            }
            if (i < 0) continue; // an element the catalogue does not know
            cursor = i;
            const Element& e = t.elements[size_t(i)];
            if (e.inlineItems) {
                // Each repeated element is one item, so the value is read with the item type, not
                // the list type. An unlisted enumeration name adds nothing and does not create the
                // list.
                std::optional<Datum> d = valor(*e.type->item, c, t, e.name);
                if (!d) continue;
                // The first item creates the list and later ones find it in the slot; creating it
                // again would drop the items already read.
                if (!std::holds_alternative<std::unique_ptr<List>>(v.datum(i))) v.store(i, std::make_unique<List>(*e.type));
                std::get<std::unique_ptr<List>>(v.datum(i))->appendDatum(std::move(*d));
                continue;
            }
            if (e.type->kind == Kind::List) {
                // A nil list is stored as an empty state, while a list element without items
                // yields a List of length zero, so the two remain distinct.
                if (Nulo(c)) {
                    v.store(i, std::monostate());
                    continue;
                }
                auto l = std::make_unique<List>(*e.type);
                const Type& item = *e.type->item;
                // Each item's part of the tree is freed once it is read: a page of many entries is
                // held once, as values, rather than twice until the end.
                for (xmlNode* k = c->children; k;) {
                    // The next sibling is taken before the node is freed. Whitespace and unmatched
                    // nodes are freed too, but c itself stays, since the outer loop still needs
                    // its next pointer.
                    xmlNode* proximo = k->next;
                    if (k->type == XML_ELEMENT_NODE && k->ns && Igual(k->name, e.itemUtf8) && Igual(k->ns->href, e.type->nsUtf8))
                        if (std::optional<Datum> d = valor(item, k, t, e.name)) l->appendDatum(std::move(*d));
                    xmlUnlinkNode(k);
                    xmlFreeNode(k);
                    k = proximo;
                }
                v.store(i, std::move(l));
                continue;
            }
            if (std::optional<Datum> d = valor(*e.type, c, t, e.name)) v.store(i, std::move(*d));
        }
    }

    // The value of an element (or list item) of type t; nullopt for an enumeration name the
    // catalogue does not list.
    std::optional<Datum> valor(const Type& t, xmlNode* no, const Type& dono, const QString& elemento)
    {
        // Nil is settled before any text is parsed, because the empty text of a nil number would
        // be refused. Scalars fall to a zero value: a null string, 0, false, or ordinal 0, the
        // first name of an enumeration. Decimals, dates, bytes, anyType and contracts become the
        // empty state.
        if (Nulo(no)) {
            switch (t.kind) {
            case Kind::String: return Datum(QString());
            case Kind::Int:
            case Kind::Long:
            case Kind::Short:
            case Kind::UnsignedByte:
            case Kind::Enumeration: return Datum(qint64(0));
            case Kind::Boolean: return Datum(false);
            case Kind::Double: return Datum(0.0);
            default: return Datum(std::monostate());
            }
        }
        // Handled before Conteudo is built, since a contract's content is its child elements and
        // its text is of no use.
        if (t.kind == Kind::Contract) {
            auto v = std::make_unique<Value>(t);
            contrato(*v, no);
            return Datum(std::move(v));
        }
        const Conteudo c(no);
        switch (t.kind) {
        case Kind::String: {
            QString s = c.texto();
            // Runs after s holds its own copy; c must not be read past this point.
            LiberaTextoLongo(no, c.tamanho);
            return Datum(std::move(s));
        }
        case Kind::Int: {
            qint32 x = 0;
            // The width of x sets the range: 2147483648 does not fit a qint32 and is refused, not
            // wrapped. The integer kinds all end up as qint64 in the Datum.
            if (!inteiro(c.aparado(), x)) recusa(dono, elemento, c, QStringLiteral("int"));
            return Datum(qint64(x));
        }
        case Kind::Long: {
            qint64 x = 0;
            if (!inteiro(c.aparado(), x)) recusa(dono, elemento, c, QStringLiteral("long"));
            return Datum(x);
        }
        case Kind::Short: {
            qint16 x = 0;
            if (!inteiro(c.aparado(), x)) recusa(dono, elemento, c, QStringLiteral("short"));
            return Datum(qint64(x));
        }
        case Kind::UnsignedByte: {
            // from_chars reads "-0" into an unsigned type; xs:unsignedByte admits it too.
            quint8 x = 0;
            std::string_view s = c.aparado();
            if (s == "-0") s = "0";
            if (!inteiro(s, x)) recusa(dono, elemento, c, QStringLiteral("unsignedByte"));
            return Datum(qint64(x));
        }
        case Kind::Boolean: {
            const std::string_view s = c.aparado();
            if (s == "true" || s == "1") return Datum(true);
            if (s == "false" || s == "0") return Datum(false);
            // Does not return, so control cannot run on into the next case.
            recusa(dono, elemento, c, QStringLiteral("boolean"));
        }
        case Kind::Double: {
            double x = 0;
            if (!duplo(c.aparado(), x)) recusa(dono, elemento, c, QStringLiteral("double"));
            return Datum(x);
        }
        case Kind::Decimal: {
            const std::string_view s = c.aparado();
            std::optional<Decimal> d = Decimal::parse(QString::fromLatin1(s.data(), qsizetype(s.size())));
            if (!d) recusa(dono, elemento, c, QStringLiteral("decimal"));
            return Datum(std::move(*d));
        }
        case Kind::DateTime: {
            const QDateTime d = dataHora(c.aparado());
            if (!d.isValid()) recusa(dono, elemento, c, QStringLiteral("dateTime"));
            return Datum(d);
        }
        case Kind::Bytes: {
            // The decoder below aborts on any foreign character, so the line breaks and blanks
            // that XML allows inside base64 are removed first. "QUJD", a line break and "REVG"
            // decode to "ABCDEF".
            QByteArray b64;
            b64.reserve(c.tamanho);
            for (qsizetype i = 0; i < c.tamanho; ++i)
                if (c.dados[i] != ' ' && c.dados[i] != '\t' && c.dados[i] != '\r' && c.dados[i] != '\n') b64 += c.dados[i];
            auto r = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
            if (!r) recusa(dono, elemento, c, QStringLiteral("base64Binary"));
            LiberaTextoLongo(no, c.tamanho);
            return Datum(std::move(r.decoded));
        }
        case Kind::Enumeration: {
            const std::string_view s = c.aparado();
            const int i = t.valueIndex(s.data(), qsizetype(s.size()));
            // No value rather than an error: the caller leaves the element unset, or leaves the
            // item out of its list, and the rest of the answer is still read.
            if (i < 0) return std::nullopt;
            return Datum(qint64(i));
        }
        case Kind::AnyType: return Datum(std::make_unique<QVariant>(variante(no, c, dono, elemento)));
        case Kind::Contract:
        case Kind::List:
        case Kind::Undeclared: break;
        }
        throw Error(QStringLiteral("A resposta traz %1.%2, do tipo %3 (%4), que o catálogo não declara.").arg(dono.name, elemento, t.name, t.ns));
    }

    // An anyType's value by its xsi:type (a type of the XML Schema); a text without one.
    QVariant variante(const xmlNode* no, const Conteudo& c, const Type& dono, const QString& elemento)
    {
        // The attribute's value is copied into qname before libxml2's string is freed.
        xmlChar* tipo = xmlGetNsProp(no, BAD_CAST "type", BAD_CAST kXsi);
        if (!tipo) return c.texto();
        const QByteArray qname(reinterpret_cast<const char*>(tipo));
        xmlFree(tipo);
        // "xsd:int" splits at 3 into "xsd" and "int". Without a colon indexOf gives -1, so mid(0)
        // keeps the whole name and the prefix is empty.
        const qsizetype dois = qname.indexOf(':');
        const QByteArray prefixo = dois < 0 ? QByteArray() : qname.left(dois), local = qname.mid(dois + 1);
        // The prefix is the sender's choice, so it is resolved from this node upwards; a null
        // prefix asks for the default namespace. A type outside the XML Schema is kept as its
        // text.
        const xmlNs* ns = xmlSearchNs(no->doc, const_cast<xmlNode*>(no), prefixo.isEmpty() ? nullptr : BAD_CAST prefixo.constData());
        if (!ns || !Igual(ns->href, Catalogue::xmlSchemaNamespace().toUtf8())) return c.texto();
        const std::string_view s = c.aparado();
        if (local == "int" || local == "short" || local == "byte") {
            qint32 x = 0;
            if (!inteiro(s, x)) recusa(dono, elemento, c, QString::fromLatin1(local));
            return x;
        }
        if (local == "long") {
            qint64 x = 0;
            if (!inteiro(s, x)) recusa(dono, elemento, c, QStringLiteral("long"));
            return x;
        }
        if (local == "boolean") {
            if (s == "true" || s == "1") return true;
            if (s == "false" || s == "0") return false;
            recusa(dono, elemento, c, QStringLiteral("boolean"));
        }
        if (local == "double" || local == "float") {
            double x = 0;
            if (!duplo(s, x)) recusa(dono, elemento, c, QStringLiteral("double"));
            return x;
        }
        if (local == "dateTime") {
            const QDateTime d = dataHora(s);
            if (!d.isValid()) recusa(dono, elemento, c, QStringLiteral("dateTime"));
            return d;
        }
        // Schema types not handled above, such as string or decimal, keep their text untrimmed.
        return c.texto();
    }

    template <class T>
    static bool inteiro(std::string_view s, T& x)
    {
        // from_chars does not accept a leading plus sign, which the schema's integers allow: "+5"
        // is parsed as "5".
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        const auto r = std::from_chars(s.data(), s.data() + s.size(), x);
        // Requiring the parse to end at the last character refuses "12a", where from_chars would
        // stop after 12 and report success.
        return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
    }

    static bool duplo(std::string_view s, double& x)
    {
        // The comma operator sets x first and then returns true.
        if (s == "INF" || s == "+INF") return x = HUGE_VAL, true;
        if (s == "-INF") return x = -HUGE_VAL, true;
        if (s == "NaN") return x = std::nan(""), true;
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        // from_chars reads "inf" and "nan" in any case; xs:double admits only the forms above.
        for (const char ch : s)
            if (!((ch >= '0' && ch <= '9') || ch == '.' || ch == 'e' || ch == 'E' || ch == '-' || ch == '+')) return false;
        // from_chars ignores the locale, so the decimal separator is a point on every machine. A
        // number beyond the range of double, such as 1e999, is refused.
        const auto r = std::from_chars(s.data(), s.data() + s.size(), x);
        return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
    }

    // xs:dateTime: with "Z", with an offset, or without a zone (the local time then).
    static QDateTime dataHora(std::string_view s)
    {
        const QString t = QString::fromLatin1(s.data(), qsizetype(s.size()));
        // "2024-05-01T10:20:30" has 19 characters with the T at index 10. The test keeps out a
        // bare date, which Qt's ISO parsing would accept as midnight.
        if (t.size() < 19 || t[10] != u'T') return {};
        QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
        return d;
    }

    [[noreturn]] static void recusa(const Type& dono, const QString& elemento, const Conteudo& c, const QString& tipo)
    {
        QString valor = c.texto();
        // Keeps the message short when the refused value is a long text, such as a damaged base64
        // document. Callers must not have freed the node's text yet, as it is quoted here.
        if (valor.size() > 40) valor = valor.left(40) + QStringLiteral("...");
        throw Error(QStringLiteral("A resposta do serviço traz em %1.%2 um valor que não é %3: \"%4\".").arg(dono.name, elemento, tipo, valor));
    }
};

xmlNode* PrimeiroElemento(xmlNode* no)
{
    // Accepts null, and steps over the whitespace and comments that may precede the first element.
    for (xmlNode* c = no ? no->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return c;
    return nullptr;
}

// The envelope's Body's first element; Error when the text holds no SOAP envelope.
xmlNode* Corpo(const platform::SoapTree& doc)
{
    xmlNode* raiz = xmlDocGetRootElement(doc.get());
    // Either SOAP version is accepted, without comparing it with the version of the request.
    const bool envelope = raiz && raiz->ns && xmlStrcmp(raiz->name, BAD_CAST "Envelope") == 0 &&
                          (xmlStrcmp(raiz->ns->href, BAD_CAST platform::kSoap11Envelope) == 0 ||
                           xmlStrcmp(raiz->ns->href, BAD_CAST platform::kSoap12Envelope) == 0);
    if (!envelope) throw Error(QStringLiteral("A resposta do serviço não é um envelope SOAP."));
    for (xmlNode* c = raiz->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST "Body") == 0 && c->ns == raiz->ns) {
            // An empty Body raises the same error as a missing one, so callers always get an
            // element.
            xmlNode* primeiro = PrimeiroElemento(c);
            if (!primeiro) throw Error(QStringLiteral("A resposta do serviço não tem corpo SOAP."));
            return primeiro;
        }
    throw Error(QStringLiteral("A resposta do serviço não tem corpo SOAP."));
}

bool E(const xmlNode* no, const Type& t) { return no->ns && Igual(no->name, t.nameUtf8) && Igual(no->ns->href, t.nsUtf8); }

} // namespace

std::unique_ptr<Value> ReadResponse(const Operation& op, QByteArray answer, int httpStatus, qint64 limit, const QString& service)
{
    platform::SoapTree doc;
    xmlNode* primeiro = nullptr;
    try {
        doc = platform::SoapParseTree(answer, limit);
        answer = QByteArray(); // the tree holds its own copy
        primeiro = Corpo(doc);
    } catch (const Error& e) {
        // A failed status often comes with a body that is no envelope, such as a proxy's HTML page
        // with 502. The status then says more than the parse error, which is passed on for 2xx
        // answers.
        if (httpStatus >= 200 && httpStatus < 300) throw;
        throw Error(QStringLiteral("O serviço %1 respondeu com o código HTTP %2 sem um envelope SOAP.").arg(service).arg(httpStatus));
    }
    // Checked before the status, because SOAP faults usually arrive with HTTP 500 and their text
    // explains more than the code. A fault sent with status 200 is raised as well.
    if (const std::optional<QString> falha = platform::SoapFaultText(primeiro)) throw Error(*falha);
    if (httpStatus < 200 || httpStatus >= 300) throw Error(QStringLiteral("O serviço %1 respondeu com o código HTTP %2.").arg(service).arg(httpStatus));
    // Past this check the answer is known to be this operation's wrapper, by name and namespace;
    // another wrapper would otherwise be read as one with no known elements.
    if (!E(primeiro, *op.response))
        throw Error(QStringLiteral("A resposta do serviço %1 não é a da operação %2: traz %3.")
                        .arg(service, op.name, QString::fromUtf8(reinterpret_cast<const char*>(primeiro->name))));
    auto v = std::make_unique<Value>(*op.response);
    Leitor().contrato(*v, primeiro);
    return v;
}

std::unique_ptr<Value> ReadMessage(const Type& wrapper, const QByteArray& envelope, qint64 limit)
{
    const platform::SoapTree doc = platform::SoapParseTree(envelope, limit);
    xmlNode* primeiro = Corpo(doc);
    // With no HTTP status to weigh, a fault is raised directly. The wrapper may be a request or a
    // response, as the caller passes the type it expects.
    if (const std::optional<QString> falha = platform::SoapFaultText(primeiro)) throw Error(*falha);
    if (!E(primeiro, wrapper))
        throw Error(QStringLiteral("A mensagem não é %1: traz %2.").arg(wrapper.name, QString::fromUtf8(reinterpret_cast<const char*>(primeiro->name))));
    auto v = std::make_unique<Value>(wrapper);
    Leitor().contrato(*v, primeiro);
    return v;
}

std::unique_ptr<Value> ReadDocument(const Type& contract, const QByteArray& xml, qint64 limit)
{
    const platform::SoapTree doc = platform::SoapParseTree(xml, limit);
    auto v = std::make_unique<Value>(contract);
    // There is no envelope here: the root stands for the contract, and its children are matched as
    // those of a nested contract would be.
    Leitor().contrato(*v, xmlDocGetRootElement(doc.get()));
    return v;
}

} // namespace tulva::soap
