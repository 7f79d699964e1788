#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;

namespace tulva::platform {

// The folder of the published XML schema packages (schemas/README.md of the repository): the
// deployed setting xml/esquemas when it names one, else TULVA_SCHEMAS when the environment names
// one, else the folder "schemas" beside the library (or in the lib/ folder beside the program)
// that holds this code, where the build and the installation put it.
QString schemaFolder();

// What a document says it is, read without expanding an entity, loading a document type or going
// to the network. A document that is not well-formed XML, or that carries a document type
// declaration (no fiscal document has one, and it is the door to entity expansion), is not
// wellFormed and `error` says why.
struct XmlDocumentInfo {
    bool wellFormed = false;
    QString error;
    QString root;        // the root element's local name ("nfeProc", "NFe", "cteProc")
    QString rootNamespace;
    // The layout version: the root's versao attribute, else that of its first child element that
    // has one (infNFe of an NFe, infCte of a CTe).
    QString version;
    // The Id attribute of the first element (in document order) that has one: the document's
    // own identity in the fiscal layouts ("NFe" + key on infNFe, "CTe" + key on infCte).
    QString firstId;
};
XmlDocumentInfo inspectXml(const QByteArray& document);

// An element of a document read by XmlDocument, valid while that document lives. Names are local
// names (the fiscal layouts put every element in the root's namespace). An absent element is a
// null XmlElement, whose texts read empty.
class XmlElement {
public:
    XmlElement() = default;
    bool isNull() const { return node_ == nullptr; }
    QString name() const;
    // The first child element of that name; a path "a/b/c" goes down child by child.
    XmlElement child(const char* path) const;
    // The text of the element at that path below this one ("" the element itself), exactly as
    // written; empty when any step is absent.
    QString text(const char* path = "") const;
    QString attribute(const char* name) const;
    // The child elements, in document order; only those of that name when one is given.
    std::vector<XmlElement> children(const char* name = nullptr) const;
    // The next element after this one among its parent's children.
    XmlElement nextSibling() const;

private:
    friend class XmlDocument;
    explicit XmlElement(void* node) : node_(node) {}
    void* node_ = nullptr;
};

// A document read once, the same guarded way, for its information and for validating it against
// the schema its information names without reading it again.
class XmlDocument {
public:
    explicit XmlDocument(const QByteArray& document);
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    const XmlDocumentInfo& info() const { return info_; }
    // The root element; null when the document is not well-formed.
    XmlElement root() const;

    struct Parsed;

private:
    friend class XmlSchema;
    XmlDocumentInfo info_;
    std::unique_ptr<Parsed> parsed_;
};

// The value of an attribute of the first element (in document order) with that local name;
// empty when the document is not well-formed or has no such element or attribute. Read the same
// guarded way as inspectXml.
QString xmlAttribute(const QByteArray& document, const QString& element, const QString& attribute);

// The schema of the published packages a document of that root and version is validated
// against, relative to the schema folder: nfeProc 4.00 and 3.10 (procNFe), NFe 4.00 and 3.10,
// cteProc 4.00 (procCTe) and CTe 4.00. Empty for any other (a CT-e 3.00: its package is not at
// hand), so the caller decides what such a document needs.
QString schemaForDocument(const QString& root, const QString& version);

// A published XSD, parsed once per process (by its absolute file name) and kept for every
// document validated against it. Its includes and imports are read from its own folder only:
// a reference that is not a local file is refused, so the schema never reaches the network.
class XmlSchema {
public:
    // path relative to folder ("nfe-PL_009_V4/procNFe_v4.00.xsd"). A missing file, or one that is
    // no schema, is refused with platform::Error naming it and what the parser said.
    explicit XmlSchema(const QString& path, const QString& folder = schemaFolder());

    const QString& path() const { return path_; }

    // The document's faults against the schema, one a line (each with its line number); empty
    // when the document is valid. A document that is not well-formed or carries a document
    // type declaration gives that one fault.
    QString errors(const QByteArray& document) const;
    bool accepts(const QByteArray& document) const { return errors(document).isEmpty(); }
    // The same for a document already read (its one fault when it is not well-formed).
    QString errors(const XmlDocument& document) const;

    struct Parsed;

private:
    QString path_;
    std::shared_ptr<Parsed> parsed_;
};

// The faults of a document against a schema of the folder (XmlSchema(path, folder).errors).
QString schemaErrors(const QByteArray& document, const QString& path, const QString& folder = schemaFolder());
inline QString schemaErrors(const QString& document, const QString& path, const QString& folder = schemaFolder())
{
    return schemaErrors(document.toUtf8(), path, folder);
}

// A supplier's fiscal document (an NF-e or a carrier's CT-e) as the entry-note import receives
// it: read with the limits and checks below, or refused with platform::Error whose text begins
// "XML recusado: " and names the reason; nothing of a refused document is kept.
enum class SupplierDocumentKind { NFe, CTe };

struct SupplierDocument {
    SupplierDocumentKind kind = SupplierDocumentKind::NFe;
    QString version; // the root's versao ("4.00", "3.10", ...)
    QString key;     // the 44 digits of the access key
    QString schema;  // the package the document was validated against; empty for a layout without one
    QByteArray text; // the document exactly as received
    std::shared_ptr<const XmlDocument> document;
};

// The largest document accepted, in bytes: the setting xml/tamanho_maximo, 16 MiB when unset or
// not a positive number.
qint64 supplierDocumentLimit();

// The checks, in order: the size against the limit before anything is parsed (a larger source is
// refused after reading one byte past the limit); well-formed, without any document type
// declaration (so no entity is declared, loaded or expanded) and without the network; the root of
// the kind asked (nfeProc or cteProc) in its namespace; a layout version the import knows (NF-e
// 4.00, 3.10, 2.00; CT-e 4.00, 3.00, 2.00, 1.04); NF-e 4.00 and 3.10 and CT-e 4.00 valid against
// their package in the schema folder (a missing package is a refusal naming it); the older
// layouts, which have no package at hand, with the Id of infNFe or infCte being "NFe" or "CTe"
// and 44 digits.
SupplierDocument readSupplierDocument(const QByteArray& text, SupplierDocumentKind kind,
                                      const QString& folder = schemaFolder(), qint64 limit = supplierDocumentLimit());
SupplierDocument readSupplierDocument(QIODevice& source, SupplierDocumentKind kind,
                                      const QString& folder = schemaFolder(), qint64 limit = supplierDocumentLimit());

} // namespace tulva::platform
