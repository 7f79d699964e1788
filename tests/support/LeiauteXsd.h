#pragma once

#include <QHash>
#include <QMultiHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <vector>

namespace tulva::test {

// The names and value types a published XML layout declares: every element and attribute name
// of an XSD file of the repository's schemas/ folder (or the folder TULVA_SCHEMAS
// names) and of the files it includes or imports from the same folder, with the
// simple type of each (a named type or an inline restriction, through its chain of bases: the
// patterns that write the layout's decimals, the lengths, the enumerations). Used to check that
// a text's field names are the layout's and its values what the layout accepts. A missing file
// throws std::runtime_error naming it.
class LeiauteXsd {
public:
    // caminho is relative to the schemas folder ("nfe-PL_009_V4/leiauteNFe_v4.00.xsd").
    static LeiauteXsd Carrega(const QString& caminho);
    // The folder the schemas are read from.
    static QString Pasta();
    // Whether the layout declares the name, case ignored (TX2 names arrive folded).
    bool declara(const QString& nome) const { return nomes_.contains(nome.toLower()); }
    qsizetype tamanho() const { return nomes_.size(); }

    // Why the layout refuses the value for the element or attribute of that name (case ignored),
    // empty when it accepts it. A name declared more than once (vBC of every tax group) accepts
    // a value that one of its declarations accepts; a name with no simple type (a group) refuses
    // every value.
    QString recusa(const QString& nome, const QString& valor) const;

private:
    struct Tipo {
        QString nome;  // a named type's name, empty for an inline one
        QString base;  // the type it restricts ("xs:string", "TDec_1302"), empty for a group
        std::vector<QRegularExpression> padroes;
        QSet<QString> enumeracoes;
        int minimo = -1, maximo = -1, exato = -1;
    };
    QString BaseFinal(int tipo) const;
    QString recusaTipo(int tipo, const QString& valor, int profundidade) const;
    QSet<QString> nomes_;
    std::vector<Tipo> tipos_;
    QHash<QString, int> nomeados_;       // named simple types
    QMultiHash<QString, int> declarados_; // element and attribute names (lower case) to their types
};

// The layout tag of a TX2 field name: the name up to its last underscore ("nNF" of "nNF_B08").
QString TagTx2(const QString& campo);

// The faults of a TX2 text against the layout, each naming its field: a field line whose tag the
// layout lacks (but the names of semTag, which are not the layout's), and a value its type
// refuses (but the fields of valorProprio, written in a form of the text's own; "name=" there
// excepts only the name's empty value, the text's "present but empty"). Keyword and
// group lines are skipped. Names are compared in lower case.
QStringList ConfereTx2(const LeiauteXsd& leiaute, const QStringList& linhas, const QSet<QString>& semTag = {},
                       const QSet<QString>& valorProprio = {});

} // namespace tulva::test
