#pragma once

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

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
    // Why the layout refuses the value for that name (case ignored): empty when a declaration of
    // the name accepts it, or when the name has no simple type (a group). A value is accepted by a
    // declaration when it meets every facet of its type and of the types it restricts (patterns,
    // enumerations, lengths); the same name declared with several types (CST in each ICMS group)
    // accepts what any of them accepts.
    QString recusa(const QString& nome, const QString& valor) const;

private:
    struct Tipo {
        QString base;
        QList<QRegularExpression> padroes;
        QStringList enumeracoes;
        int minimo = -1;
        int maximo = -1;
    };
    QString recusaDoTipo(const Tipo& tipo, const QString& valor, int profundidade) const;
    QSet<QString> nomes_;
    QHash<QString, Tipo> tipos_;          // the named simple types
    QMultiHash<QString, Tipo> declarados_; // each element or attribute's type, by its name in lower case
};

// The layout tag of a TX2 field name: the name up to its last underscore ("nNF" of "nNF_B08").
QString TagTx2(const QString& campo);

} // namespace tulva::test
