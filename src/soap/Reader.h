#pragma once

// Replies read from the catalogue into new values. The text is parsed by platform::SoapParseTree
// (no network, no DTD, no entity substitution, a size limit) and walked as libxml2's tree: every
// element the contract declares that is present is stored and marked specified, in whatever
// order it comes; an element with xsi:nil="true" leaves its object absent (a text empty, a
// number zero) but specified; an element the catalogue does not know is skipped, and so is an
// enumeration value it does not list (the element stays unset, the item left out). A value that
// is not in its type's lexical form raises platform::Error naming the element. Nothing of the
// caller's is touched: the values are new and are returned only when the whole reply was read.

#include "soap/Catalogue.h"
#include "soap/Value.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace tulva::soap {

// The answer of an operation: its Body's wrapper (operation + "Response", in the port namespace)
// read as a value of op.response, whose one element is the result. A SOAP fault (1.1 or 1.2)
// raises Error "<code>: <text>"; an answer that is no SOAP envelope, an HTTP error status without
// a fault, or a Body that is not this operation's answer raise Error naming the service.
std::unique_ptr<Value> ReadResponse(const Operation& op, QByteArray answer, int httpStatus, qint64 limit, const QString& service);

// The first element of an envelope's Body read as a value of wrapper (an operation's request or
// response type): for stand-ins and tests that read a request back.
std::unique_ptr<Value> ReadMessage(const Type& wrapper, const QByteArray& envelope, qint64 limit);

// A document's root element read as a value of the contract.
std::unique_ptr<Value> ReadDocument(const Type& contract, const QByteArray& xml, qint64 limit);

} // namespace tulva::soap
