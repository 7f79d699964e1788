#pragma once

#include <QSet>
#include <QString>

namespace tulva::test {

// The names a published XML layout declares: every element and attribute name of an XSD file of
// the schemas folder beside the checkout (shared/schemas/, or the folder TULVA_SCHEMAS names)
// and of the files it includes or imports from the same folder. Used to check that a text's
// field names are the layout's. A missing file throws std::runtime_error naming it.
class LeiauteXsd {
public:
    // caminho is relative to the schemas folder ("nfe-PL_009_V4/leiauteNFe_v4.00.xsd").
    static LeiauteXsd Carrega(const QString& caminho);
    // The folder the schemas are read from.
    static QString Pasta();
    // Whether the layout declares the name, case ignored (TX2 names arrive folded).
    bool declara(const QString& nome) const { return nomes_.contains(nome.toLower()); }
    qsizetype tamanho() const { return nomes_.size(); }

private:
    QSet<QString> nomes_;
};

// The errors of validating an XML document against an XSD of the schemas folder (caminho relative
// to it, as for LeiauteXsd::Carrega), one a line; empty when the document is valid. Through
// libxml2's schema validator.
QString ErrosXsd(const QString& xml, const QString& caminho);

// The layout tag of a TX2 field name: the name up to its last underscore ("nNF" of "nNF_B08").
QString TagTx2(const QString& campo);

} // namespace tulva::test
