#pragma once

// The independent check of what the SOAP writer writes: XML Schemas generated from a catalogue's
// descriptors (one file a namespace: an xs:sequence in wire order for each contract, minOccurs 0
// for an optional element, nillable, the list types with their item names, the namespaces), and
// the SOAP 1.1 and 1.2 envelopes whose Body holds an operation's request or answer, validated
// with libxml2 by platform::schemaErrors. Also the difference of two values, element by element, and an
// XML text laid out one element a line for golden files.

#include "platform/Soap.h"
#include "soap/Catalogue.h"
#include "soap/Value.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tulva::test {

class EsquemasSoap {
public:
    // Writes the schemas into a folder of its own, removed with the object: the catalogue's types
    // and the wrappers of the port's operations (of every port when none is named; two ports of
    // one namespace may have operations of one name, each port's own). A type the catalogue
    // names without declaring it throws std::runtime_error: such a catalogue cannot be checked.
    explicit EsquemasSoap(const soap::Catalogue& catalogo, const QString& porta = {});

    // The errors of validating a whole envelope (request or answer), one a line; empty when valid.
    QString erros(const QByteArray& envelope, platform::SoapVersion versao = platform::SoapVersion::Soap11) const;

    QString pasta() const { return pasta_.path(); }

private:
    QTemporaryDir pasta_;
    const soap::Catalogue& catalogo_;
};

// Where two values first differ ("Tudo.Veiculos[1].Placa: \"A\" != \"B\""), or empty when they are
// equal element by element, specified flags included.
QString DiferencaSoap(const soap::Value& a, const soap::Value& b);

// The XML text laid out one element a line, indented (libxml2's own output of its tree).
QByteArray FormataXml(const QByteArray& xml);

} // namespace tulva::test
