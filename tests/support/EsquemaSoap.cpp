// XML Schemas from a SOAP catalogue, the difference of two values, an XML text laid out.
#include "support/EsquemaSoap.h"

#include "platform/XmlSchema.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace tulva::test {

using soap::Element;
using soap::Kind;
using soap::Type;

namespace {

QString Esc(const QString& s) { return s.toHtmlEscaped(); }

// The schema documents being made, one per namespace.
class Gerador {
public:
    Gerador(const soap::Catalogue& c, const QString& porta) : c_(c)
    {
        for (const Type* t : c.types()) arquivo(t->ns);
        for (const soap::PortType* p : c.ports()) arquivo(p->ns);
        for (const Type* t : c.types()) tipo(*t);
        for (const soap::PortType* p : c.ports()) {
            if (!porta.isEmpty() && p->name != porta) continue;
            for (const soap::Operation& o : p->operations) {
                global(*o.request);
                global(*o.response);
            }
        }
    }

    void grava(const QString& pasta) const
    {
        for (const auto& [ns, corpo] : corpos_) {
            QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"");
            s += QStringLiteral(" targetNamespace=\"%1\" elementFormDefault=\"qualified\"").arg(Esc(ns));
            for (const auto& [outro, prefixo] : prefixos_) s += QStringLiteral(" xmlns:%1=\"%2\"").arg(prefixo, Esc(outro));
            s += QStringLiteral(">\n");
            for (const auto& [outro, nome] : arquivos_)
                if (outro != ns) s += QStringLiteral("  <xs:import namespace=\"%1\" schemaLocation=\"%2\"/>\n").arg(Esc(outro), nome);
            s += corpo + QStringLiteral("</xs:schema>\n");
            QFile f(QDir(pasta).filePath(arquivos_.at(ns)));
            if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("schema folder not writable");
            f.write(s.toUtf8());
        }
        for (const auto& [versao, nome] : {std::pair{platform::kSoap11Envelope, "envelope11.xsd"}, std::pair{platform::kSoap12Envelope, "envelope12.xsd"}}) {
            QString s = QStringLiteral(
                            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
                            " targetNamespace=\"%1\" elementFormDefault=\"qualified\">\n")
                            .arg(QString::fromLatin1(versao));
            for (const auto& [outro, arquivo] : arquivos_)
                s += QStringLiteral("  <xs:import namespace=\"%1\" schemaLocation=\"%2\"/>\n").arg(Esc(outro), arquivo);
            // The Body holds exactly one element: the operation's wrapper, declared in its port's
            // namespace; header blocks are not checked.
            s += QStringLiteral(
                "  <xs:element name=\"Envelope\"><xs:complexType><xs:sequence>\n"
                "    <xs:element name=\"Header\" minOccurs=\"0\"><xs:complexType><xs:sequence>"
                "<xs:any namespace=\"##any\" processContents=\"lax\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>"
                "</xs:sequence></xs:complexType></xs:element>\n"
                "    <xs:element name=\"Body\"><xs:complexType><xs:sequence>"
                "<xs:any namespace=\"##any\" processContents=\"strict\"/>"
                "</xs:sequence></xs:complexType></xs:element>\n"
                "  </xs:sequence></xs:complexType></xs:element>\n</xs:schema>\n");
            QFile f(QDir(pasta).filePath(QString::fromLatin1(nome)));
            if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("schema folder not writable");
            f.write(s.toUtf8());
        }
    }

private:
    void arquivo(const QString& ns)
    {
        if (ns == soap::Catalogue::xmlSchemaNamespace() || arquivos_.count(ns)) return;
        const QString n = QString::number(arquivos_.size());
        arquivos_[ns] = QStringLiteral("ns%1.xsd").arg(n);
        prefixos_[ns] = QStringLiteral("p%1").arg(n);
        corpos_[ns];
    }

    QString ref(const Type& t) const
    {
        if (t.kind == Kind::Undeclared)
            throw std::runtime_error(("the catalogue names " + t.name + " (" + t.ns + ") without declaring it").toStdString());
        if (t.ns == soap::Catalogue::xmlSchemaNamespace()) return QStringLiteral("xs:") + t.name;
        return prefixos_.at(t.ns) + u':' + t.name;
    }

    static bool itemNulavel(Kind k) { return k == Kind::Contract || k == Kind::String || k == Kind::AnyType || k == Kind::Decimal || k == Kind::DateTime; }

    // The complex type of a list with this item element name, in the list type's namespace:
    // the list type's own name when the items bear the item type's name, else one of its own.
    QString lista(const Type& l, const QString& item)
    {
        if (!l.item) throw std::runtime_error(("list " + l.name + " without items").toStdString());
        const QString nome = item == l.item->name ? l.name : l.name + u'_' + item;
        const QString chave = l.ns + u'\n' + nome;
        if (!listas_.count(chave)) {
            listas_.insert(chave);
            corpos_[l.ns] += QStringLiteral("  <xs:complexType name=\"%1\"><xs:sequence><xs:element name=\"%2\" type=\"%3\" minOccurs=\"0\" maxOccurs=\"unbounded\"%4/></xs:sequence></xs:complexType>\n")
                                 .arg(nome, item, ref(*l.item), itemNulavel(l.item->kind) ? QStringLiteral(" nillable=\"true\"") : QString());
        }
        return prefixos_.at(l.ns) + u':' + nome;
    }

    QString elemento(const Element& e)
    {
        const Type& t = *e.type;
        QString tipo, extra;
        if (t.kind == Kind::List && e.inlineItems) {
            tipo = ref(*t.item);
            extra = QStringLiteral(" maxOccurs=\"unbounded\"");
            if (itemNulavel(t.item->kind)) extra += QStringLiteral(" nillable=\"true\"");
            return QStringLiteral("      <xs:element name=\"%1\" type=\"%2\" minOccurs=\"0\"%3/>\n").arg(e.name, tipo, extra);
        }
        tipo = t.kind == Kind::List ? lista(t, e.item) : ref(t);
        return QStringLiteral("      <xs:element name=\"%1\" type=\"%2\" minOccurs=\"%3\"%4/>\n")
            .arg(e.name, tipo, soap::isOptional(e.occurs) ? QStringLiteral("0") : QStringLiteral("1"),
                 soap::isNillable(e.occurs) ? QStringLiteral(" nillable=\"true\"") : QString());
    }

    QString sequencia(const Type& t)
    {
        QString s = QStringLiteral("<xs:sequence>\n");
        for (const Element& e : t.elements) s += elemento(e);
        return s + QStringLiteral("    </xs:sequence>");
    }

    void tipo(const Type& t)
    {
        QString& corpo = corpos_[t.ns];
        switch (t.kind) {
        case Kind::Contract: corpo += QStringLiteral("  <xs:complexType name=\"%1\">\n    %2\n  </xs:complexType>\n").arg(t.name, sequencia(t)); break;
        case Kind::Enumeration: {
            corpo += QStringLiteral("  <xs:simpleType name=\"%1\"><xs:restriction base=\"xs:string\">\n").arg(t.name);
            for (const QString& v : t.values) corpo += QStringLiteral("    <xs:enumeration value=\"%1\"/>\n").arg(Esc(v));
            corpo += QStringLiteral("  </xs:restriction></xs:simpleType>\n");
            break;
        }
        case Kind::String: corpo += QStringLiteral("  <xs:simpleType name=\"%1\"><xs:restriction base=\"xs:string\"/></xs:simpleType>\n").arg(t.name); break;
        case Kind::Bytes: corpo += QStringLiteral("  <xs:simpleType name=\"%1\"><xs:restriction base=\"xs:base64Binary\"/></xs:simpleType>\n").arg(t.name); break;
        case Kind::List: lista(t, t.item ? t.item->name : QString()); break;
        default: throw std::runtime_error(("no schema form for " + t.name).toStdString());
        }
    }

    // An operation's wrapper: a global element of its port's namespace.
    void global(const Type& w)
    {
        if (!globais_.insert(w.ns + u'\n' + w.name).second) return; // the first port's, when every port is taken
        corpos_[w.ns] += QStringLiteral("  <xs:element name=\"%1\"><xs:complexType>\n    %2\n  </xs:complexType></xs:element>\n").arg(w.name, sequencia(w));
    }

    const soap::Catalogue& c_;
    std::map<QString, QString> arquivos_; // namespace -> file
    std::map<QString, QString> prefixos_; // namespace -> prefix
    std::map<QString, QString> corpos_;   // namespace -> declarations
    std::set<QString> listas_;
    std::set<QString> globais_;
};

} // namespace

EsquemasSoap::EsquemasSoap(const soap::Catalogue& catalogo, const QString& porta) : catalogo_(catalogo)
{
    if (!pasta_.isValid()) throw std::runtime_error("no temporary folder for the schemas");
    Gerador(catalogo, porta).grava(pasta_.path());
}

QString EsquemasSoap::erros(const QByteArray& envelope, platform::SoapVersion versao) const
{
    return platform::schemaErrors(envelope, versao == platform::SoapVersion::Soap12 ? QStringLiteral("envelope12.xsd") : QStringLiteral("envelope11.xsd"),
                                  pasta_.path());
}

namespace {

QString Valor(const soap::Datum& d)
{
    return std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return QStringLiteral("(nothing)");
            else if constexpr (std::is_same_v<T, QString>) return u'"' + v + u'"';
            else if constexpr (std::is_same_v<T, qint64>) return QString::number(v);
            else if constexpr (std::is_same_v<T, bool>) return v ? QStringLiteral("true") : QStringLiteral("false");
            else if constexpr (std::is_same_v<T, double>) return QString::number(v, 'g', 17);
            else if constexpr (std::is_same_v<T, soap::Decimal>) return v.text();
            else if constexpr (std::is_same_v<T, QDateTime>) return v.toUTC().toString(Qt::ISODateWithMs);
            else if constexpr (std::is_same_v<T, QByteArray>) return QString::fromLatin1(v.toBase64());
            else if constexpr (std::is_same_v<T, std::unique_ptr<QVariant>>) return v ? v->toString() + QStringLiteral(" (") + v->typeName() + u')' : QStringLiteral("(null)");
            else if constexpr (std::is_same_v<T, std::unique_ptr<soap::Value>>) return v ? v->type().name : QStringLiteral("(null)");
            else return v ? QStringLiteral("list of %1").arg(v->size()) : QStringLiteral("(null)");
        },
        d);
}

QString Difere(const soap::Datum& a, const soap::Datum& b, Kind tipo, const QString& onde);

QString DifereValor(const soap::Value& a, const soap::Value& b, const QString& onde)
{
    if (&a.type() != &b.type()) return onde + QStringLiteral(": %1 != %2").arg(a.type().name, b.type().name);
    for (int i = 0; i < int(a.type().elements.size()); ++i) {
        const Element& e = a.type().elements[size_t(i)];
        const QString aqui = onde + u'.' + e.name;
        if (a.specified(i) != b.specified(i)) return aqui + QStringLiteral(": specified %1 != %2").arg(a.specified(i)).arg(b.specified(i));
        if (QString d = Difere(a.datum(i), b.datum(i), e.type->kind, aqui); !d.isEmpty()) return d;
    }
    return {};
}

// An unset value of a type that always has one reads as the type's default.
soap::Datum Padrao(Kind k)
{
    switch (k) {
    case Kind::String: return QString();
    case Kind::Int:
    case Kind::Long:
    case Kind::Short:
    case Kind::UnsignedByte:
    case Kind::Enumeration: return qint64(0);
    case Kind::Boolean: return false;
    case Kind::Double: return 0.0;
    case Kind::Bytes: return QByteArray();
    default: return std::monostate();
    }
}

QString Difere(const soap::Datum& a0, const soap::Datum& b0, Kind tipo, const QString& onde)
{
    const soap::Datum pa = std::holds_alternative<std::monostate>(a0) ? Padrao(tipo) : soap::Datum();
    const soap::Datum pb = std::holds_alternative<std::monostate>(b0) ? Padrao(tipo) : soap::Datum();
    const soap::Datum& a = std::holds_alternative<std::monostate>(a0) ? pa : a0;
    const soap::Datum& b = std::holds_alternative<std::monostate>(b0) ? pb : b0;
    if (a.index() != b.index()) return onde + QStringLiteral(": ") + Valor(a) + QStringLiteral(" != ") + Valor(b);
    bool igual = true;
    if (const auto* x = std::get_if<std::unique_ptr<soap::Value>>(&a)) {
        const auto& y = std::get<std::unique_ptr<soap::Value>>(b);
        if (!*x || !y) igual = !*x && !y;
        else return DifereValor(**x, *y, onde);
    } else if (const auto* x = std::get_if<std::unique_ptr<soap::List>>(&a)) {
        const auto& y = std::get<std::unique_ptr<soap::List>>(b);
        if (!*x || !y) igual = !*x && !y;
        else {
            if ((*x)->size() != y->size()) return onde + QStringLiteral(": %1 items != %2").arg((*x)->size()).arg(y->size());
            for (qsizetype k = 0; k < y->size(); ++k)
                if (QString d = Difere((*x)->at(k), y->at(k), y->itemType().kind, onde + QStringLiteral("[%1]").arg(k)); !d.isEmpty()) return d;
        }
    } else if (const auto* x = std::get_if<std::unique_ptr<QVariant>>(&a)) {
        const auto& y = std::get<std::unique_ptr<QVariant>>(b);
        igual = (!*x && !y) || (*x && y && (*x)->typeId() == y->typeId() && **x == *y);
    } else if (const auto* x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        igual = (std::isnan(*x) && std::isnan(y)) || *x == y;
    } else {
        igual = Valor(a) == Valor(b);
    }
    return igual ? QString() : onde + QStringLiteral(": ") + Valor(a) + QStringLiteral(" != ") + Valor(b);
}

} // namespace

QString DiferencaSoap(const soap::Value& a, const soap::Value& b) { return DifereValor(a, b, a.type().name); }

QByteArray FormataXml(const QByteArray& xml)
{
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "formata.xml", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return "not well-formed XML\n" + xml;
    xmlChar* saida = nullptr;
    int tamanho = 0;
    xmlDocDumpFormatMemoryEnc(doc, &saida, &tamanho, "UTF-8", 1);
    QByteArray r(reinterpret_cast<const char*>(saida), tamanho);
    xmlFree(saida);
    xmlFreeDoc(doc);
    return r;
}

} // namespace tulva::test
