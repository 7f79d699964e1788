#pragma once

// RPC-style SOAP 1.1 calls over HttpCall: the envelope built from the operation's arguments, the
// answer parsed (libxml2, no network access, no entity expansion) into a small tree, a fault
// raised with its text.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace tulva::platform {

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
};

// The envelope of a call in its charset, the arguments escaped as XML text. An argument holding
// a character XML does not admit (platform/XmlChars.h) raises Error naming the argument.
QByteArray SoapEnvelope(const SoapCall& call);

// Posts the call and returns the answer's response element (operation + "Response"), whose
// children are the results ("return"). A SOAP fault raises Error "<faultcode>: <faultstring>";
// an answer that is no SOAP envelope, an HTTP error status without a fault, or a failed call
// raise Error naming the service by HttpDestination.
SoapElement SoapRpc(const SoapCall& call);

// The answer text parsed: the Body's first element (the response or the Fault). Raises Error
// when the text is no envelope.
SoapElement SoapParseBody(const QByteArray& answer);

// A text holding an XML document (a service's result carried as a string) parsed the same way:
// its document element. Raises Error when the text is no XML document.
SoapElement SoapParseDocument(const QString& text);

} // namespace tulva::platform
