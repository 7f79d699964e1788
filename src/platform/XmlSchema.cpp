// Outside XML documents read guarded (no entities, no document type, no network) and validated against the published schemas.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

#include "platform/XmlSchema.h"

#include "platform/Error.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>

#include <dlfcn.h>

namespace tulva::platform {

QString schemaFolder()
{
    const QString configured = setting(QStringLiteral("xml/esquemas")).trimmed();
    if (!configured.isEmpty()) return configured;
    const QString named = qEnvironmentVariable("TULVA_SCHEMAS");
    if (!named.isEmpty()) return named;
    // Beside the module that holds this code (each library carries its copy), or in the lib/
    // folder beside a program's bin/; whatever settings file a run names.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&schemaFolder), &info) && info.dli_fname) {
        const QString pasta = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
        for (const QString& candidata : {pasta + QStringLiteral("/schemas"), pasta + QStringLiteral("/../lib/schemas")})
            if (QFileInfo(candidata).isDir()) return QFileInfo(candidata).canonicalFilePath();
    }
    return QFileInfo(settingsFile()).absolutePath() + QStringLiteral("/schemas");
}

namespace {

struct FreeDoc {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, FreeDoc>;

// The encoding of a document whose ASCII characters are not single bytes of their own, by the
// first bytes the parser decodes it by (its byte-order marks, "<" or "<?" in UTF-16, UTF-32 or
// EBCDIC) or by the declaration's encoding when that is not UTF-8, ASCII or an 8-bit code page;
// empty for any other document.
QString nonAsciiEncoding(const QByteArray& bytes)
{
    const auto comeca = [&](std::initializer_list<unsigned char> inicio) {
        if (bytes.size() < qsizetype(inicio.size())) return false;
        qsizetype i = 0;
        for (unsigned char b : inicio)
            if (static_cast<unsigned char>(bytes.at(i++)) != b) return false;
        return true;
    };
    if (comeca({0x00, 0x00, 0xFE, 0xFF}) || comeca({0xFF, 0xFE, 0x00, 0x00}) || comeca({0x00, 0x00, 0x00, 0x3C}) || comeca({0x3C, 0x00, 0x00, 0x00}))
        return QStringLiteral("UTF-32");
    if (comeca({0xFE, 0xFF}) || comeca({0xFF, 0xFE}) || comeca({0x00, 0x3C}) || comeca({0x3C, 0x00}))
        return QStringLiteral("UTF-16");
    if (comeca({0x4C, 0x6F, 0xA7, 0x94})) return QStringLiteral("EBCDIC");
    const qsizetype inicio = comeca({0xEF, 0xBB, 0xBF}) ? 3 : 0;
    if (bytes.mid(inicio, 5) != "<?xml") return {};
    const qsizetype fim = bytes.indexOf("?>", inicio);
    if (fim < 0) return {};
    static const QRegularExpression kDeclarada(QStringLiteral("\\sencoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    static const QRegularExpression kOitoBits(
        QStringLiteral("^(UTF-?8|US-ASCII|ASCII|ISO[-_]?8859-[0-9]+|LATIN-?1|WINDOWS-125[0-8]|CP125[0-8])$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch declarada = kDeclarada.match(QString::fromLatin1(bytes.mid(inicio, fim - inicio)));
    if (!declarada.hasMatch() || kOitoBits.match(declarada.captured(1).trimmed()).hasMatch()) return {};
    return declarada.captured(1).trimmed();
}

// A document read as the fiscal readers must: no network (XML_PARSE_NONET), entities left as
// references (no XML_PARSE_NOENT), no external subset loaded (no XML_PARSE_DTDLOAD), nothing
// printed on stderr; a document type declaration refused outright.
Doc readGuarded(const QByteArray& bytes, QString& error)
{
    if (bytes.isEmpty()) {
        error = QStringLiteral("documento vazio");
        return nullptr;
    }
    // The scan below reads bytes, so it sees what the parser sees only while every ASCII
    // character is its own byte. The parser decodes UTF-16, UTF-32 and EBCDIC by the first bytes
    // and any encoding the declaration names: such a document would carry a document type past
    // the scan into the parser's declarations. The fiscal layouts are UTF-8; a document in an
    // encoding that is not a superset of ASCII is refused before anything parses it.
    const QString codificacao = nonAsciiEncoding(bytes);
    if (!codificacao.isEmpty()) {
        error = QStringLiteral("o documento está codificado em %1, e só se aceita UTF-8 ou um código de 8 bits").arg(codificacao);
        return nullptr;
    }
    // The prolog is whatever stands before the root element's tag: a document type declared
    // there is refused before the parser reads its declarations.
    qsizetype raiz = 0;
    while ((raiz = bytes.indexOf('<', raiz)) >= 0 && raiz + 1 < bytes.size()) {
        const char c = bytes.at(raiz + 1);
        if (c != '?' && c != '!') break;
        if (bytes.mid(raiz, 9) == "<!DOCTYPE") {
            error = QStringLiteral("o documento traz uma declaração de tipo (DOCTYPE), que não se aceita");
            return nullptr;
        }
        ++raiz;
    }
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        error = QStringLiteral("sem memória para ler o documento");
        return nullptr;
    }
    Doc doc(xmlCtxtReadMemory(ctxt, bytes.constData(), int(bytes.size()), "documento.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc) {
        const xmlErrorPtr e = xmlCtxtGetLastError(ctxt);
        error = e && e->message ? QStringLiteral("XML mal formado (linha %1): %2").arg(e->line).arg(QString::fromUtf8(e->message).trimmed())
                                : QStringLiteral("XML mal formado");
    } else if (xmlGetIntSubset(doc.get()) || doc->extSubset) {
        error = QStringLiteral("o documento traz uma declaração de tipo (DOCTYPE), que não se aceita");
        doc.reset();
    }
    xmlFreeParserCtxt(ctxt);
    return doc;
}

QString attr(xmlNode* node, const char* name)
{
    for (xmlAttr* a = node->properties; a; a = a->next) {
        if (xmlStrcmp(a->name, reinterpret_cast<const xmlChar*>(name)) != 0) continue;
        xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNode*>(a));
        const QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
        xmlFree(v);
        return s;
    }
    return {};
}

xmlNode* firstElement(xmlNode* n)
{
    for (; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE) return n;
    return nullptr;
}

xmlNode* firstWithAttribute(xmlNode* n, const char* name)
{
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (xmlHasProp(n, reinterpret_cast<const xmlChar*>(name))) return n;
        if (xmlNode* inner = firstWithAttribute(n->children, name)) return inner;
    }
    return nullptr;
}

xmlNode* findElement(xmlNode* n, const QByteArray& name)
{
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(name.constData())) == 0) return n;
        if (xmlNode* inner = findElement(n->children, name)) return inner;
    }
    return nullptr;
}

void collect(void* target, const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    *static_cast<QString*>(target) += QString::fromUtf8(text);
}

void collectStructured(void* target, xmlErrorPtr e)
{
    if (!e || !e->message) return;
    QString& all = *static_cast<QString*>(target);
    all += e->line > 0 ? QStringLiteral("linha %1: %2").arg(e->line).arg(QString::fromUtf8(e->message))
                       : QString::fromUtf8(e->message);
    if (!all.endsWith(u'\n')) all += u'\n';
}

// While a schema is parsed, its includes and imports may come only from local files.
xmlExternalEntityLoader previousLoader = nullptr;
xmlParserInputPtr localOnly(const char* url, const char* id, xmlParserCtxtPtr ctxt)
{
    const QString u = QString::fromUtf8(url ? url : "");
    const bool local = !u.isEmpty() && (!u.contains(QStringLiteral("://")) || u.startsWith(QStringLiteral("file://")));
    if (!local) return nullptr;
    return previousLoader ? previousLoader(url, id, ctxt) : nullptr;
}

} // namespace

struct XmlSchema::Parsed {
    xmlSchemaPtr schema = nullptr;
    ~Parsed()
    {
        if (schema) xmlSchemaFree(schema);
    }
};

struct XmlDocument::Parsed {
    Doc doc;
};

XmlDocument::XmlDocument(const QByteArray& document) : parsed_(std::make_unique<Parsed>())
{
    XmlDocumentInfo& info = info_;
    parsed_->doc = readGuarded(document, info.error);
    if (!parsed_->doc) return;
    xmlNode* root = xmlDocGetRootElement(parsed_->doc.get());
    if (!root) {
        info.error = QStringLiteral("documento sem elemento raiz");
        parsed_->doc.reset();
        return;
    }
    info.wellFormed = true;
    info.root = QString::fromUtf8(reinterpret_cast<const char*>(root->name));
    if (root->ns && root->ns->href) info.rootNamespace = QString::fromUtf8(reinterpret_cast<const char*>(root->ns->href));
    info.version = attr(root, "versao");
    if (info.version.isEmpty())
        if (xmlNode* child = firstElement(root->children)) info.version = attr(child, "versao");
    if (xmlNode* id = firstWithAttribute(root, "Id")) info.firstId = attr(id, "Id");
}

XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::root() const
{
    return XmlElement(parsed_->doc ? xmlDocGetRootElement(parsed_->doc.get()) : nullptr);
}

namespace {

xmlNode* asNode(void* n) { return static_cast<xmlNode*>(n); }

xmlNode* childNamed(xmlNode* parent, const char* name, size_t length)
{
    for (xmlNode* c = parent->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrlen(c->name) == int(length) && memcmp(c->name, name, length) == 0) return c;
    return nullptr;
}

} // namespace

QString XmlElement::name() const
{
    return node_ ? QString::fromUtf8(reinterpret_cast<const char*>(asNode(node_)->name)) : QString();
}

XmlElement XmlElement::child(const char* path) const
{
    xmlNode* n = asNode(node_);
    const char* p = path;
    while (n && *p) {
        const char* slash = strchr(p, '/');
        const size_t length = slash ? size_t(slash - p) : strlen(p);
        n = childNamed(n, p, length);
        p += length;
        if (*p == '/') ++p;
    }
    return XmlElement(n);
}

QString XmlElement::text(const char* path) const
{
    xmlNode* n = asNode(child(path).node_);
    if (!n) return {};
    xmlChar* v = xmlNodeGetContent(n);
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

QString XmlElement::attribute(const char* name) const { return node_ ? attr(asNode(node_), name) : QString(); }

std::vector<XmlElement> XmlElement::children(const char* name) const
{
    std::vector<XmlElement> all;
    if (!node_) return all;
    for (xmlNode* c = asNode(node_)->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && (!name || xmlStrcmp(c->name, reinterpret_cast<const xmlChar*>(name)) == 0))
            all.push_back(XmlElement(c));
    return all;
}

XmlElement XmlElement::nextSibling() const
{
    if (!node_) return {};
    for (xmlNode* c = asNode(node_)->next; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return XmlElement(c);
    return {};
}

XmlDocumentInfo inspectXml(const QByteArray& document) { return XmlDocument(document).info(); }

QString xmlAttribute(const QByteArray& document, const QString& element, const QString& attribute)
{
    QString error;
    const Doc doc = readGuarded(document, error);
    if (!doc) return {};
    xmlNode* found = findElement(xmlDocGetRootElement(doc.get()), element.toUtf8());
    return found ? attr(found, attribute.toUtf8().constData()) : QString();
}

QString schemaForDocument(const QString& root, const QString& version)
{
    struct Row {
        const char* root;
        const char* version;
        const char* schema;
    };
    static const Row kSchemas[] = {
        {"nfeProc", "4.00", "nfe-PL_009_V4/procNFe_v4.00.xsd"},
        {"nfeProc", "3.10", "nfe-PL_009_V4/procNFe_v3.10.xsd"},
        {"NFe", "4.00", "nfe-PL_009_V4/nfe_v4.00.xsd"},
        {"NFe", "3.10", "nfe-PL_009_V4/nfe_v3.10.xsd"},
        {"cteProc", "4.00", "cte-PL_CTe_400/procCTe_v4.00.xsd"},
        {"CTe", "4.00", "cte-PL_CTe_400/cte_v4.00.xsd"},
    };
    for (const Row& r : kSchemas)
        if (root == QLatin1String(r.root) && version.trimmed() == QLatin1String(r.version)) return QString::fromLatin1(r.schema);
    return {};
}

XmlSchema::XmlSchema(const QString& path, const QString& folder) : path_(path)
{
    const QString file = QFileInfo(QDir(folder).filePath(path)).absoluteFilePath();
    // Parsed once per process and kept for its life: the NF-e package takes a good part of a
    // second to read, and the documents of a run come one after another.
    static QHash<QString, std::shared_ptr<Parsed>> cache;
    if (auto kept = cache.value(file)) {
        parsed_ = std::move(kept);
        return;
    }
    if (!QFileInfo(file).isFile()) throw Error(QStringLiteral("Esquema XML não encontrado: %1").arg(file));
    QString messages;
    previousLoader = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(localOnly);
    const QByteArray name = QFile::encodeName(file);
    xmlSchemaParserCtxtPtr reader = xmlSchemaNewParserCtxt(name.constData());
    xmlSchemaSetParserErrors(reader, collect, collect, &messages);
    auto parsed = std::make_shared<Parsed>();
    parsed->schema = reader ? xmlSchemaParse(reader) : nullptr;
    if (reader) xmlSchemaFreeParserCtxt(reader);
    xmlSetExternalEntityLoader(previousLoader);
    if (!parsed->schema) throw Error(QStringLiteral("Esquema XML não lido: %1\n%2").arg(file, messages.trimmed()));
    cache.insert(file, parsed);
    parsed_ = std::move(parsed);
}

QString XmlSchema::errors(const QByteArray& document) const { return errors(XmlDocument(document)); }

QString XmlSchema::errors(const XmlDocument& document) const
{
    if (!document.parsed_->doc) return document.info().error;
    QString all;
    xmlSchemaValidCtxtPtr validator = xmlSchemaNewValidCtxt(parsed_->schema);
    if (!validator) return QStringLiteral("sem memória para validar o documento");
    xmlSchemaSetValidStructuredErrors(validator, collectStructured, &all);
    const int r = xmlSchemaValidateDoc(validator, document.parsed_->doc.get());
    xmlSchemaFreeValidCtxt(validator);
    if (r != 0 && all.trimmed().isEmpty()) all = QStringLiteral("documento inválido (%1)").arg(r);
    return all.trimmed();
}

QString schemaErrors(const QByteArray& document, const QString& path, const QString& folder)
{
    return XmlSchema(path, folder).errors(document);
}

qint64 supplierDocumentLimit()
{
    bool ok = false;
    const qint64 configured = setting(QStringLiteral("xml/tamanho_maximo")).trimmed().toLongLong(&ok);
    return ok && configured > 0 ? configured : qint64(16) * 1024 * 1024;
}

namespace {

[[noreturn]] void refuse(const QString& reason) { throw Error(QStringLiteral("XML recusado: %1").arg(reason)); }

QString kindName(SupplierDocumentKind kind) { return kind == SupplierDocumentKind::NFe ? QStringLiteral("uma NF-e") : QStringLiteral("um CT-e"); }

} // namespace

SupplierDocument readSupplierDocument(const QByteArray& text, SupplierDocumentKind kind, const QString& folder, qint64 limit)
{
    if (text.size() > limit)
        refuse(QStringLiteral("o documento tem %1 bytes, acima do limite de %2 bytes ([xml] tamanho_maximo)").arg(text.size()).arg(limit));
    struct Layout {
        const char* root;
        const char* ns;
        const char* idElement;
        const char* idPrefix;
        std::initializer_list<const char*> versions;
    };
    static const Layout kNFe{"nfeProc", "http://www.portalfiscal.inf.br/nfe", "NFe/infNFe", "NFe", {"4.00", "3.10", "2.00"}};
    static const Layout kCTe{"cteProc", "http://www.portalfiscal.inf.br/cte", "CTe/infCte", "CTe", {"4.00", "3.00", "2.00", "1.04"}};
    const Layout& layout = kind == SupplierDocumentKind::NFe ? kNFe : kCTe;
    const Layout& other = kind == SupplierDocumentKind::NFe ? kCTe : kNFe;

    auto document = std::make_shared<XmlDocument>(text);
    const XmlDocumentInfo& info = document->info();
    if (!info.wellFormed) refuse(info.error);
    if (info.root == QLatin1String(other.root))
        refuse(QStringLiteral("o documento é %1 (%2), não %3").arg(kindName(kind == SupplierDocumentKind::NFe ? SupplierDocumentKind::CTe : SupplierDocumentKind::NFe), info.root, kindName(kind)));
    if (info.root != QLatin1String(layout.root))
        refuse(QStringLiteral("a raiz do documento é %1, não %2 de %3").arg(info.root, QLatin1String(layout.root), kindName(kind)));
    if (info.rootNamespace != QLatin1String(layout.ns))
        refuse(QStringLiteral("o namespace da raiz é \"%1\", não \"%2\"").arg(info.rootNamespace, QLatin1String(layout.ns)));
    const QString version = document->root().attribute("versao");
    bool known = false;
    for (const char* v : layout.versions) known = known || version == QLatin1String(v);
    if (!known) refuse(QStringLiteral("versão do leiaute \"%1\" não suportada para %2").arg(version, kindName(kind)));

    SupplierDocument read;
    read.kind = kind;
    read.version = version;
    read.schema = schemaForDocument(info.root, version);
    if (!read.schema.isEmpty()) {
        QString faults;
        try {
            faults = XmlSchema(read.schema, folder).errors(*document);
        } catch (const Error& e) {
            refuse(e.message());
        }
        if (!faults.isEmpty()) refuse(QStringLiteral("o documento não segue o esquema %1:\n%2").arg(read.schema, faults));
    }
    const QString id = document->root().child(layout.idElement).attribute("Id");
    static const QRegularExpression kKey(QStringLiteral("^[0-9]{44}$"));
    if (!id.startsWith(QLatin1String(layout.idPrefix)) || !kKey.match(id.mid(3)).hasMatch())
        refuse(QStringLiteral("o Id de %1 (\"%2\") não é \"%3\" seguido dos 44 dígitos da chave de acesso")
                   .arg(QLatin1String(layout.idElement), id, QLatin1String(layout.idPrefix)));
    read.key = id.mid(3);
    read.text = text;
    read.document = std::move(document);
    return read;
}

SupplierDocument readSupplierDocument(QIODevice& source, SupplierDocumentKind kind, const QString& folder, qint64 limit)
{
    if (!source.isOpen() && !source.open(QIODevice::ReadOnly)) refuse(QStringLiteral("documento não aberto: %1").arg(source.errorString()));
    if (!source.isSequential() && source.size() - source.pos() > limit)
        refuse(QStringLiteral("o documento tem %1 bytes, acima do limite de %2 bytes ([xml] tamanho_maximo)").arg(source.size() - source.pos()).arg(limit));
    // A stream of unknown length is read in pieces up to one byte past the limit.
    QByteArray text;
    char piece[65536];
    while (text.size() <= limit) {
        const qint64 wanted = std::min<qint64>(sizeof piece, limit + 1 - text.size());
        const qint64 got = source.read(piece, wanted);
        if (got < 0) refuse(QStringLiteral("falha ao ler o documento: %1").arg(source.errorString()));
        if (got == 0) {
            if (source.atEnd() || !source.waitForReadyRead(30000)) break;
            continue;
        }
        text.append(piece, got);
    }
    if (text.size() > limit)
        refuse(QStringLiteral("o documento passa do limite de %1 bytes ([xml] tamanho_maximo)").arg(limit));
    return readSupplierDocument(text, kind, folder, limit);
}

} // namespace tulva::platform
