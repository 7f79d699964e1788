#pragma once

// SOAP over HttpCall. A document-style call posts an envelope its caller wrote (SOAP 1.1 or 1.2)
// and hands back the answer, which a reader that needs namespaces and attributes parses with
// SoapParseTree. RPC-style SOAP 1.1 calls go through it: the envelope built from the operation's
// arguments, the answer parsed (libxml2, no network access, no entity expansion) into a small
// tree, a fault raised with its text.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

struct _xmlDoc;
struct _xmlNode;

namespace tulva::platform {

enum class SoapVersion { Soap11, Soap12 };

inline constexpr char kSoap11Envelope[] = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr char kSoap12Envelope[] = "http://www.w3.org/2003/05/soap-envelope";

// A document-style call: the whole envelope written by the caller, posted as it stands.
struct SoapPost {
    QString url;
    QByteArray envelope;
    QString action;                       // the operation's SOAP action
    SoapVersion version = SoapVersion::Soap11;
    QByteArray charset = "utf-8";         // the envelope's character encoding
    int timeoutMs = 30000;                // the whole exchange
    qint64 maxAnswerBytes = 0;            // 0: SoapAnswerLimit()
    QString caFile;                       // as HttpRequest::caFile
};

struct SoapAnswer {
    int status = 0;
    QByteArray body;
};

// Posts the envelope. SOAP 1.1: Content-Type "text/xml; charset=<charset>" and the action in the
// header SOAPAction, in double quotes; SOAP 1.2: Content-Type "application/soap+xml;
// charset=<charset>; action="<action>"" and no SOAPAction. Returns the answer whatever its HTTP
// status (a fault comes with 500); a call that did not complete, or an answer longer than the
// limit, raises HttpError.
SoapAnswer SoapPostDocument(const SoapPost& post);

// The most a SOAP answer may hold, in bytes: the deployed setting "soap/limite_resposta_mb"
// (256 MB unset; a page of transport documents carries their PDFs).
qint64 SoapAnswerLimit();

struct SoapTreeFree {
    void operator()(_xmlDoc* doc) const;
};
using SoapTree = std::unique_ptr<_xmlDoc, SoapTreeFree>;

// A text parsed as a libxml2 tree, for readers that need the namespaces and attributes: no
// network access, no DTD loaded, no entity substituted. A text longer than limit bytes, one with
// a document type declaration (a DTD, the only place an entity can be declared), or one that is
// not well-formed XML raises Error. A single text node may be as long as the limit allows.
SoapTree SoapParseTree(const QByteArray& text, qint64 limit);

// The element's text as "<code>: <text>" when it is a Fault of a SOAP 1.1 (faultcode,
// faultstring) or 1.2 envelope (Code/Value, Reason/Text); nullopt for any other element.
std::optional<QString> SoapFaultText(const _xmlNode* element);

// One element of an answer: its local name (no prefix), its text and its child elements.
struct SoapElement {
    QString name;
    QString text;
    QList<SoapElement> children;
    const SoapElement* child(const QString& localName) const; // the first of that name, or null
    QString childText(const QString& localName) const;         // its text, empty when absent
};

struct SoapCall {
    QString url;             // the service's SOAP address
    QString ns;              // the operation's namespace ("urn:U_TDM-ITDMCep")
    QString operation;       // "ConsultaCep"
    QString soapAction;      // the SOAPAction header; empty: ns + "#" + operation
    QList<QPair<QString, QVariant>> arguments; // in order; an integer is typed xsd:int, else xsd:string
    int timeoutMs = 30000;
    // The envelope's character encoding: "utf-8" or "ISO-8859-1" (a character outside Latin-1
    // then travels as a character reference, so no text is lost).
    QByteArray charset = "utf-8";
    QString caFile;          // as HttpRequest::caFile (an https address: its peer verified)
};

// The envelope of a call in its charset, the arguments escaped as XML text. An argument holding
// a character XML does not admit (platform/XmlChars.h) raises Error naming the argument.
QByteArray SoapEnvelope(const SoapCall& call);

// Posts the call (SoapPostDocument, SOAP 1.1) and returns the answer's response element
// (operation + "Response"), whose children are the results ("return"). A SOAP fault raises Error
// "<faultcode>: <faultstring>"; an answer that is no SOAP envelope, an HTTP error status without
// a fault, or a failed call raise Error naming the service by HttpDestination.
SoapElement SoapRpc(const SoapCall& call);

// The answer text parsed: the Body's first element (the response or the Fault). Raises Error
// when the text is no envelope.
SoapElement SoapParseBody(const QByteArray& answer);

// A text holding an XML document (a service's result carried as a string) parsed the same way:
// its document element. Raises Error when the text is no XML document.
SoapElement SoapParseDocument(const QString& text);

} // namespace tulva::platform
