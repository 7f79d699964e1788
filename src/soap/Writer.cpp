// The request writer: a catalogue value to SOAP envelope text.
#include "soap/Writer.h"

#include "platform/Error.h"
#include "platform/XmlChars.h"

#include <charconv>
#include <cmath>

namespace tulva::soap {

using platform::Error;

namespace {

// Turns a tree of catalogue values into UTF-8 SOAP or plain XML text by walking each value beside
// its type. WriteRequest and WriteDocument each make one Escritor, open the root or wrapper
// element, and hand the value to contrato, which goes down through elemento, item and valor and
// comes back to contrato for nested contracts. Text is appended to a single buffer while
// namespaces get their prefixes on first use, so the root's declarations can be put together only
// after the body is written. A value that cannot be written raises Error, and the partial buffer
// is dropped with the local writer.
const QByteArray kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// Holds the state of one message: the text so far and the prefixes given out. The two belong
// together, since a prefix in the text means nothing without its entry in the table, so an
// instance serves one message only.
class Escritor {
public:
    explicit Escritor(QString mensagem) : mensagem_(std::move(mensagem)) {}

    // The namespaces the body used, as declarations for the root element.
    QByteArray declaracoes() const
    {
        // Read this after the last element is written; a namespace first met later would have a
        // prefix in the text and no declaration.
        QByteArray d;
        for (const auto& [prefixo, ns] : ordem_) d += " xmlns:" + prefixo + "=\"" + escapa(ns) + '"';
        return d;
    }

    // Returns the prefix already given to the namespace, or picks and records a new one. Calling
    // it therefore has a side effect: the namespace will be declared on the root even if the
    // prefix is then not used.
    QByteArray prefixo(const QByteArray& ns)
    {
        for (const auto& [p, n] : ordem_)
            if (n == ns) return p;
        QByteArray p;
        if (ns == kXsi) p = "i";
        else if (ns == Catalogue::xmlSchemaNamespace().toUtf8()) p = "xs";
        else if (ns == platform::kSoap11Envelope || ns == platform::kSoap12Envelope) p = "s";
        else {
            // a, b, ... z, a1, b1 ..., leaving out the envelope's and the schema instance's
            static constexpr char letras[] = "abcdefghjklmnopqrtuvwxyz";
            // The counter moves only for generated prefixes, so the fixed ones use up no letter.
            // With 24 letters, n = 0 gives a, n = 23 gives z, n = 24 gives a1 and n = 48 gives a2.
            const int n = proximo_++;
            p = QByteArray(1, letras[n % 24]);
            if (n >= 24) p += QByteArray::number(n / 24);
        }
        ordem_.emplace_back(p, ns);
        return p;
    }

    // Leaves the start tag without its closing bracket, so that the caller can add attributes, '>'
    // or "/>".
    void abre(const QByteArray& ns, const QByteArray& nome)
    {
        out_ += '<';
        nomeQualificado(ns, nome);
    }
    void fecha(const QByteArray& ns, const QByteArray& nome)
    {
        out_ += "</";
        nomeQualificado(ns, nome);
        out_ += '>';
    }
    void nulo(const QByteArray& ns, const QByteArray& nome)
    {
        abre(ns, nome);
        out_ += ' ' + prefixo(kXsi) + ":nil=\"true\"/>";
    }
    // Takes text that is already escaped and attributes that begin with their own space; both are
    // appended as they are.
    void folha(const QByteArray& ns, const QByteArray& nome, const QByteArray& texto, const QByteArray& atributos = {})
    {
        abre(ns, nome);
        out_ += atributos;
        if (texto.isEmpty()) {
            out_ += "/>";
            return;
        }
        out_ += '>';
        out_ += texto;
        fecha(ns, nome);
    }

    // The index i ties three things together: the type's element, its specified flag and its
    // datum. Order on the wire is the order of t.elements, whatever order the values were set in.
    // The path grows by one name a level and serves only the error messages.
    void contrato(const Value& v, const QString& caminho)
    {
        const Type& t = v.type();
        for (int i = 0; i < int(t.elements.size()); ++i) {
            const Element& e = t.elements[size_t(i)];
            if (!v.specified(i)) continue;
            elemento(e, t.nsUtf8, v.datum(i), caminho + u'.' + e.name);
        }
    }

    // One element of a contract (declared in ns) and its content.
    void elemento(const Element& e, const QByteArray& ns, const Datum& d, const QString& caminho)
    {
        const Type& t = *e.type;
        // Only the kinds of semValor stop here. An unset text, number, boolean, enumeration or
        // byte array goes on to valor, which writes its default.
        if (std::holds_alternative<std::monostate>(d) && semValor(t.kind)) {
            // No value: nil where the element is nillable; a list not nillable is empty; any
            // other element has no written form (a required dateTime never set), and the
            // message is refused rather than sent as the peer would refuse it.
            if (e.inlineItems) return;
            if (isNillable(e.occurs)) nulo(ns, e.nameUtf8);
            else if (t.kind == Kind::List) folha(ns, e.nameUtf8, {});
            else
                throw Error(QStringLiteral("%1 não tem valor e não pode ser enviado nulo: a mensagem de %2 não foi escrita.").arg(caminho, mensagem_));
            return;
        }
        if (t.kind == Kind::List) {
            const List& l = *std::get<std::unique_ptr<List>>(d);
            if (e.inlineItems) {
                // Inline items repeat the element's own name in the declaring contract's
                // namespace, while wrapped items below take the item name in the list type's
                // namespace.
                for (qsizetype k = 0; k < l.size(); ++k) item(l, k, ns, e.nameUtf8, caminho);
                return;
            }
            if (l.isEmpty()) {
                folha(ns, e.nameUtf8, {});
                return;
            }
            abre(ns, e.nameUtf8);
            out_ += '>';
            for (qsizetype k = 0; k < l.size(); ++k) item(l, k, t.nsUtf8, e.itemUtf8, caminho);
            fecha(ns, e.nameUtf8);
            return;
        }
        valor(t, d, ns, e.nameUtf8, caminho);
    }

    // Writes the item at zero-based position k, adding it to the path as in Itens[2]. An item
    // without a value becomes nil whether or not the list's element is nillable, which keeps the
    // positions of the items after it.
    void item(const List& l, qsizetype k, const QByteArray& ns, const QByteArray& nome, const QString& caminho)
    {
        const QString onde = caminho + QStringLiteral("[%1]").arg(k);
        const Datum& d = l.at(k);
        if (std::holds_alternative<std::monostate>(d) && semValor(l.itemType().kind)) nulo(ns, nome);
        else valor(l.itemType(), d, ns, nome, onde);
    }

    // A value of a type other than a list, as the element ns:nome.
    void valor(const Type& t, const Datum& d, const QByteArray& ns, const QByteArray& nome, const QString& caminho)
    {
        switch (t.kind) {
        case Kind::String: {
            const QString* s = std::get_if<QString>(&d);
            folha(ns, nome, s ? texto(*s, caminho) : QByteArray());
            return;
        }
        case Kind::Int:
        case Kind::Long:
        case Kind::Short:
        case Kind::UnsignedByte: {
            const qint64* n = std::get_if<qint64>(&d);
            folha(ns, nome, QByteArray::number(n ? *n : 0));
            return;
        }
        case Kind::Boolean: {
            const bool* b = std::get_if<bool>(&d);
            folha(ns, nome, b && *b ? "true" : "false");
            return;
        }
        case Kind::Double: {
            const double* x = std::get_if<double>(&d);
            folha(ns, nome, duplo(x ? *x : 0.0));
            return;
        }
        // The decimal goes out as its own text, with no passage through double that could change
        // its digits.
        case Kind::Decimal: folha(ns, nome, std::get<Decimal>(d).text().toUtf8()); return;
        case Kind::DateTime: folha(ns, nome, dataHora(std::get<QDateTime>(d))); return;
        case Kind::Bytes: {
            const QByteArray* b = std::get_if<QByteArray>(&d);
            // The caller's bytes exactly: no byte-order mark added or removed, no text conversion.
            folha(ns, nome, b ? b->toBase64() : QByteArray());
            return;
        }
        case Kind::AnyType: {
            // The declared type says nothing of the content, so the variant's runtime type picks
            // the xs: name sent in i:type. Narrower integers widen to int, an unsigned int to long
            // so that its upper half fits, and a type not listed goes as its string form.
            const QVariant& v = *std::get<std::unique_ptr<QVariant>>(d);
            QByteArray tipo, conteudo;
            switch (v.typeId()) {
            case QMetaType::Bool: tipo = "boolean", conteudo = v.toBool() ? "true" : "false"; break;
            case QMetaType::Int:
            case QMetaType::Short:
            case QMetaType::UShort: tipo = "int", conteudo = QByteArray::number(v.toInt()); break;
            case QMetaType::LongLong:
            case QMetaType::UInt: tipo = "long", conteudo = QByteArray::number(v.toLongLong()); break;
            case QMetaType::Double:
            case QMetaType::Float: tipo = "double", conteudo = duplo(v.toDouble()); break;
            case QMetaType::QDateTime: tipo = "dateTime", conteudo = dataHora(v.toDateTime()); break;
            default: tipo = "string", conteudo = texto(v.toString(), caminho); break;
            }
            // The xs prefix appears only inside an attribute's value, yet it must be declared like
            // any other, so it is obtained through prefixo.
            const QByteArray xs = prefixo(Catalogue::xmlSchemaNamespace().toUtf8());
            folha(ns, nome, conteudo, ' ' + prefixo(kXsi) + ":type=\"" + xs + ':' + tipo + '"');
            return;
        }
        case Kind::Enumeration: {
            const qint64* o = std::get_if<qint64>(&d);
            // An unset enumeration counts as ordinal 0. With three values, 0 to 2 are written and
            // 3 or a negative number is refused.
            const qsizetype i = o ? *o : 0;
            if (i < 0 || i >= t.values.size()) throw Error(QStringLiteral("%1 tem um ordinal fora de %2.").arg(caminho, t.name));
            folha(ns, nome, t.valuesUtf8[size_t(i)]);
            return;
        }
        case Kind::Contract: {
            const Value& v = *std::get<std::unique_ptr<Value>>(d);
            abre(ns, nome);
            // Marks the length before '>' to tell whether contrato wrote anything. For "<a:X" the
            // mark is 4; if the length is still 5 afterwards, the bracket is removed and the
            // element becomes "<a:X/>".
            const qsizetype antes = out_.size();
            out_ += '>';
            contrato(v, caminho);
            if (out_.size() == antes + 1) {
                // A contract with nothing set: its element with no children.
                out_.chop(1);
                out_ += "/>";
            } else {
                fecha(ns, nome);
            }
            return;
        }
        case Kind::List:
        case Kind::Undeclared: break;
        }
        // A list whose items are themselves lists also ends here, since valor has no form for
        // them.
        throw Error(QStringLiteral("%1 é do tipo %2 (%3), que o catálogo não declara.").arg(caminho, t.name, t.ns));
    }

    QByteArray texto(const QString& s, const QString& caminho) const
    {
        // A control character (U+000B typed in an address, U+0001 in a document) has no form XML
        // admits, not even a reference: the service would refuse the whole request.
        if (const qsizetype i = platform::firstNonXmlChar(s); i >= 0)
            throw Error(QStringLiteral("O valor de %1 enviado ao serviço (%2) tem um caractere que o XML não admite: %3 na posição %4.")
                            .arg(caminho, mensagem_, platform::charCode(s, i))
                            .arg(i + 1));
        // The check runs on the QString, so the position reported counts UTF-16 units from 1, not
        // UTF-8 bytes.
        return escapa(s.toUtf8());
    }

    static QByteArray escapa(const QByteArray& s)
    {
        QByteArray r;
        r.reserve(s.size());
        // Going byte by byte is correct for UTF-8, because the bytes of a multi-byte character are
        // all above the ASCII range and match no case.
        for (const char c : s) {
            switch (c) {
            case '&': r += "&amp;"; break;
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            case '"': r += "&quot;"; break;
            case '\r': r += "&#13;"; break; // a parser would turn a raw one into a line feed
            default: r += c;
            }
        }
        return r;
    }

    static QByteArray duplo(double x)
    {
        if (std::isnan(x)) return "NaN";
        if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
        char b[32];
        // Gives the shortest digits that read back as the same double, with a point whatever the
        // locale: 0.1 gives "0.1". That form takes at most 24 characters, so the buffer suffices.
        const auto r = std::to_chars(b, b + sizeof b, x);
        return QByteArray(b, r.ptr - b);
    }

    // One zone form: the instant in UTC, with milliseconds when it has them.
    static QByteArray dataHora(const QDateTime& d)
    {
        const QDateTime u = d.toUTC();
        QString s = u.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        // Padded to three digits, as 7 ms must read .007 and not .7; whole seconds carry no
        // fraction.
        if (const int ms = u.time().msec()) s += QStringLiteral(".%1").arg(ms, 3, 10, QChar(u'0'));
        return (s + u'Z').toLatin1();
    }

    // The kinds with no default to write when the datum is empty. A kind added here is handled as
    // nil or refused by elemento; one left out must cope with an empty datum in valor.
    static bool semValor(Kind k)
    {
        return k == Kind::Decimal || k == Kind::DateTime || k == Kind::AnyType || k == Kind::Contract || k == Kind::List;
    }

    QByteArray& out() { return out_; }

private:
    void nomeQualificado(const QByteArray& ns, const QByteArray& nome)
    {
        // No default namespace is ever declared, so a name without a prefix stays in no namespace.
        if (!ns.isEmpty()) out_ += prefixo(ns) + ':';
        out_ += nome;
    }

    QString mensagem_;
    QByteArray out_;
    // Prefix and namespace pairs in order of first use, one entry for each namespace, which makes
    // the declarations come out in the same order for the same input.
    std::vector<std::pair<QByteArray, QByteArray>> ordem_;
    int proximo_ = 0;
};

} // namespace

QByteArray WriteRequest(const PortType& port, const Operation& op, const Value& arguments, platform::SoapVersion version,
                        const std::vector<Header>& headers)
{
    // Types are compared by address, so the arguments must be built on the very Type object the
    // operation points to; an equal name is not enough.
    if (&arguments.type() != op.request)
        throw Error(QStringLiteral("Os argumentos dados a %1 são de %2.").arg(op.name, arguments.type().name));
    Escritor w(port.name + u'.' + op.name);
    const QByteArray envelope = version == platform::SoapVersion::Soap12 ? platform::kSoap12Envelope : platform::kSoap11Envelope;
    const QByteArray s = w.prefixo(envelope);
    // Registers the schema instance namespace up front, so every envelope declares it, with or
    // without a nil.
    w.prefixo(kXsi);
    if (!headers.empty()) {
        w.out() += '<' + s + ":Header>";
        for (const Header& h : headers) {
            const QByteArray ns = h.ns.toUtf8(), nome = h.name.toUtf8();
            // A contract takes precedence, and the header's text is then ignored.
            if (h.contract) {
                w.abre(ns, nome);
                w.out() += '>';
                w.contrato(*h.contract, h.name);
                w.fecha(ns, nome);
            } else {
                w.folha(ns, nome, w.texto(h.text, h.name));
            }
        }
        w.out() += "</" + s + ":Header>";
    }
    w.out() += '<' + s + ":Body>";
    w.abre(op.request->nsUtf8, op.request->nameUtf8);
    w.out() += '>';
    w.contrato(arguments, op.name);
    w.fecha(op.request->nsUtf8, op.request->nameUtf8);
    w.out() += "</" + s + ":Body>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><" + s + ":Envelope" + w.declaracoes() + '>' + w.out() + "</" + s + ":Envelope>";
}

QByteArray WriteDocument(const Value& value, const QString& elementName)
{
    Escritor w(value.type().name);
    const QByteArray ns = value.type().nsUtf8, nome = elementName.toUtf8();
    w.abre(ns, nome);
    // The root's name has just been written and its '>' has not, so this offset is where
    // attributes belong. Inserting there later shifts the body but leaves the mark itself valid.
    const qsizetype marca = w.out().size();
    w.out() += '>';
    w.contrato(value, elementName);
    w.fecha(ns, nome);
    QByteArray corpo = w.out();
    // The declarations go on the root element, right after its name.
    corpo.insert(marca, w.declaracoes());
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + corpo;
}

} // namespace tulva::soap
