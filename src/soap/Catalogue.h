#pragma once

// The catalogue of a family of SOAP services: its namespaces, contracts, list types,
// enumerations and port types, declared as text (README.md gives the format) and read once into
// the descriptors below, which the writer, the reader and the schema check walk. A wire contract
// is one entry, keyed by its namespace and wire name, whichever services carry it.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

namespace tulva::soap {

enum class Kind : quint8 {
    String,      // xs:string (also a named text type)
    Int,         // xs:int
    Long,        // xs:long
    Short,       // xs:short: 16 bits, signed
    UnsignedByte, // xs:unsignedByte: 0 to 255
    Boolean,     // xs:boolean
    Double,      // xs:double
    Decimal,     // xs:decimal, held as its exact text
    DateTime,    // xs:dateTime
    AnyType,     // xs:anyType: a value of a simple type, written with its xsi:type
    Bytes,       // xs:base64Binary (StreamBody)
    Enumeration, // a value name of an ordered list
    Contract,    // a data contract: its elements as child elements
    List,        // a list type: one item element per item
    Undeclared,  // named by a reference but not (yet) declared in the catalogue
};

enum class Occurs : quint8 { Required, RequiredNillable, Optional, OptionalNillable };

inline bool isOptional(Occurs o) { return o == Occurs::Optional || o == Occurs::OptionalNillable; }
inline bool isNillable(Occurs o) { return o == Occurs::RequiredNillable || o == Occurs::OptionalNillable; }

struct Type;

// One element of a contract (or one parameter of an operation, or its result).
struct Element {
    QString name;          // the XML element name, matched case-sensitively
    QByteArray nameUtf8;
    const Type* type = nullptr;
    Occurs occurs = Occurs::Optional;
    QString item;          // a list: the name of its item elements
    QByteArray itemUtf8;
    bool inlineItems = false; // a list written as repeated elements named like the element, with no wrapper
};

struct Type {
    Kind kind = Kind::Undeclared;
    QString ns;            // namespace URI; the XML Schema namespace for the built-in types
    QByteArray nsUtf8;
    QString name;          // wire name
    QByteArray nameUtf8;
    QStringList notes;     // what the declaration notes beside it (the classes that carry it)
    QString where;         // "<text>:<line>" of the declaration, or of the first reference to an undeclared type
    std::vector<Element> elements; // a contract's, in wire order
    const Type* item = nullptr;    // a list's item type
    QStringList values;            // an enumeration's value names, in ordinal order
    std::vector<QByteArray> valuesUtf8;
    QString shape;                 // the shape an instance was made from ("RetornoOf"), else empty
    const Type* argument = nullptr; // that instance's argument

    int elementIndex(QStringView element) const; // -1 when the contract has none of that name
    int valueIndex(QStringView value) const;     // -1 when the enumeration lists no such name
    int valueIndex(const char* utf8, qsizetype size) const;
};

// One operation of a port type. Its parameters are the elements of `request` (the wrapper named
// after the operation, in the port namespace; each parameter required, nillable as registered);
// `response` is the wrapper of its answer (operation + "Response") holding the result element,
// optional and nillable, or nothing for an operation declared without a result.
struct Operation {
    QString name;
    QString action;            // the SOAP action: the port's pattern with the operation's name
    QString resultElement;     // empty when the port registers none, or the operation returns nothing
    bool returnsResult = true; // false: declared "op <Name>" with no "->": its answer's wrapper is empty
    const Type* request = nullptr;
    const Type* response = nullptr;
};

struct PortType {
    QString name;              // "ICargas"
    QString identifier;        // "{84AE44A1-...}", empty when the declaration gives none
    QString ns;                // the port namespace
    QString actionPattern;     // holding "%operationName%"; empty: no default action
    QString encoding;          // as registered, empty when none is
    QString style;             // "document"
    std::vector<Operation> operations;
    QString where;

    const Operation* operation(QStringView name) const;
};

class Catalogue {
public:
    struct Text {
        const char* name; // for messages: "Envelopes"
        const char* text;
    };

    // Reads the texts into one catalogue. A fault of a text (an unknown directive, a type that
    // cannot be resolved, a name declared twice, an instance whose wire name is not the one its
    // argument gives) raises platform::Error naming the text, the line and the fault.
    explicit Catalogue(std::initializer_list<Text> texts) : Catalogue(std::vector<Text>(texts)) {}
    explicit Catalogue(const std::vector<Text>& texts);
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // A declared type by namespace URI (or key, for the second) and wire name; null when none.
    const Type* type(QStringView ns, QStringView name) const;
    const Type* typeIn(QStringView key, QStringView name) const;
    QString namespaceOf(QStringView key) const; // the URI of a key, empty when not declared
    const PortType* port(QStringView name) const;

    std::vector<const Type*> types() const; // the declared types, in the order of their declarations
    std::vector<const PortType*> ports() const;
    // "<name> (<namespace>), named at <where>" for each type referenced but not declared.
    QStringList undeclared() const;

    static const QString& xmlSchemaNamespace();

private:
    struct Builder;
    std::deque<Type> builtins_;   // xs:string, xs:int ...
    std::deque<Type> types_;      // the declared ones
    std::deque<Type> wrappers_;   // the operations' request and response wrappers
    std::deque<Type> undeclared_; // stand-ins for types referenced but not declared
    std::deque<PortType> ports_;
    std::vector<std::pair<QString, QString>> namespaces_; // key, URI
};

} // namespace tulva::soap
