#pragma once

// A request written as a SOAP envelope (document/literal, wrapped) from the catalogue: the
// operation's wrapper and parameters in the port namespace, in order; each contract element in
// the namespace of the contract that declares it, in wire order; list items named by their
// registered item name, in the list type's namespace; optional elements only when specified;
// nil for a written element without a value; an empty text as an empty element; xs: lexical
// forms (README.md).

#include "platform/Soap.h"
#include "soap/Catalogue.h"
#include "soap/Value.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace tulva::soap {

// A block of the request's SOAP Header: an element of that name in its namespace holding a text,
// or a contract's elements when one is given.
struct Header {
    QString name;
    QString ns;
    QString text;
    std::unique_ptr<Value> contract;
};

// The envelope of the operation's request, in UTF-8. `arguments` is a value of op.request (the
// operation's parameters). A text holding a character XML does not admit, or an element to be
// written that holds no value and is not nillable (a required dateTime never set; an optional
// contract set to none where the contract does not admit nil), raises platform::Error naming the
// element; nothing is written then.
QByteArray WriteRequest(const PortType& port, const Operation& op, const Value& arguments, platform::SoapVersion version,
                        const std::vector<Header>& headers = {});

// A contract written alone as an XML document: its element (name, in the contract's namespace)
// holding its elements. For tests and for a contract carried as text.
QByteArray WriteDocument(const Value& value, const QString& elementName);

} // namespace tulva::soap
