// Element and attribute names of a published XSD and the files it includes, with their simple types.
#include "support/LeiauteXsd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <stdexcept>

namespace tulva::test {

QString LeiauteXsd::Pasta()
{
    const QByteArray env = qgetenv("TULVA_SCHEMAS");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QDir::cleanPath(QStringLiteral(TULVA_SOURCE_DIR) + QStringLiteral("/schemas"));
}

namespace {

// A type reference without its namespace prefix, the built-in ones kept as "xs:...".
QString SemPrefixo(const QString& tipo)
{
    const qsizetype dois = tipo.indexOf(u':');
    if (dois < 0) return tipo;
    const QString prefixo = tipo.left(dois);
    return prefixo == QLatin1String("xs") || prefixo == QLatin1String("xsd") ? QStringLiteral("xs:") + tipo.mid(dois + 1)
                                                                              : tipo.mid(dois + 1);
}

} // namespace

LeiauteXsd LeiauteXsd::Carrega(const QString& caminho)
{
    LeiauteXsd leiaute;
    QStringList pendentes{QDir(Pasta()).filePath(caminho)};
    QSet<QString> lidos;
    struct Quadro {
        QString tag;
        int tipo = -1; // the type this element of the schema fills, -1 for none
    };
    while (!pendentes.isEmpty()) {
        const QString arquivo = QFileInfo(pendentes.takeFirst()).absoluteFilePath();
        if (lidos.contains(arquivo)) continue;
        lidos.insert(arquivo);
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("layout file missing: " + arquivo.toStdString());
        QXmlStreamReader xml(&f);
        std::vector<Quadro> pilha;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) {
                if (!pilha.empty()) pilha.pop_back();
                continue;
            }
            if (token != QXmlStreamReader::StartElement) continue;
            const QString tag = xml.name().toString();
            const auto atributos = xml.attributes();
            const QString nome = atributos.value(QStringLiteral("name")).toString();
            const Quadro pai = pilha.empty() ? Quadro{} : pilha.back();
            Quadro quadro{tag};
            if ((tag == u"element" || tag == u"attribute") && !nome.isEmpty()) {
                leiaute.nomes_.insert(nome.toLower());
                Tipo t;
                t.base = SemPrefixo(atributos.value(QStringLiteral("type")).toString());
                leiaute.tipos_.push_back(std::move(t));
                quadro.tipo = int(leiaute.tipos_.size()) - 1;
                leiaute.declarados_.insert(nome.toLower(), quadro.tipo);
            } else if (tag == u"simpleType") {
                if (!nome.isEmpty()) {
                    Tipo t;
                    t.nome = nome;
                    leiaute.tipos_.push_back(std::move(t));
                    quadro.tipo = int(leiaute.tipos_.size()) - 1;
                    leiaute.nomeados_.insert(nome, quadro.tipo);
                } else if (pai.tag == u"element" || pai.tag == u"attribute") {
                    quadro.tipo = pai.tipo;
                }
            } else if (tag == u"restriction" && pai.tag == u"simpleType" && pai.tipo >= 0) {
                leiaute.tipos_[pai.tipo].base = SemPrefixo(atributos.value(QStringLiteral("base")).toString());
                quadro.tipo = pai.tipo;
            } else if (pai.tag == u"restriction" && pai.tipo >= 0) {
                Tipo& t = leiaute.tipos_[pai.tipo];
                const QString valor = atributos.value(QStringLiteral("value")).toString();
                if (tag == u"pattern")
                    t.padroes.emplace_back(QRegularExpression::anchoredPattern(valor));
                else if (tag == u"enumeration")
                    t.enumeracoes.insert(valor);
                else if (tag == u"minLength")
                    t.minimo = valor.toInt();
                else if (tag == u"maxLength")
                    t.maximo = valor.toInt();
                else if (tag == u"length")
                    t.exato = valor.toInt();
            } else if ((tag == u"include" || tag == u"import") && atributos.hasAttribute(QStringLiteral("schemaLocation"))) {
                const QString outro = QFileInfo(arquivo).dir().filePath(atributos.value(QStringLiteral("schemaLocation")).toString());
                if (QFileInfo::exists(outro)) pendentes.append(outro);
            }
            pilha.push_back(quadro);
        }
        if (xml.hasError())
            throw std::runtime_error("layout file unreadable: " + arquivo.toStdString() + ": " + xml.errorString().toStdString());
    }
    return leiaute;
}

QString LeiauteXsd::BaseFinal(int indice) const
{
    for (int passos = 0; passos < 20; ++passos) {
        const auto base = nomeados_.constFind(tipos_[indice].base);
        if (base == nomeados_.constEnd()) return tipos_[indice].base;
        indice = *base;
    }
    return {};
}

QString LeiauteXsd::recusaTipo(int indice, const QString& valor, int profundidade) const
{
    const Tipo& t = tipos_[indice];
    const QString nome = t.nome.isEmpty() ? QStringLiteral("its type") : t.nome;
    if (profundidade > 20) return nome + QStringLiteral(": a chain of bases without end");
    if (!t.padroes.empty()) {
        bool casa = false;
        for (const QRegularExpression& p : t.padroes) casa = casa || p.match(valor).hasMatch();
        if (!casa) return nome + QStringLiteral(" refuses the pattern");
    }
    if (!t.enumeracoes.isEmpty() && !t.enumeracoes.contains(valor))
        return nome + QStringLiteral(" lists no such value");
    // The lengths of a binary type count its octets, not the characters of its text.
    const qsizetype tamanho = BaseFinal(indice) == QLatin1String("xs:base64Binary")
                                  ? QByteArray::fromBase64(valor.toLatin1()).size() : valor.size();
    if (t.exato >= 0 && tamanho != t.exato) return nome + QStringLiteral(" wants %1 characters").arg(t.exato);
    if (t.minimo >= 0 && tamanho < t.minimo) return nome + QStringLiteral(" wants at least %1 characters").arg(t.minimo);
    if (t.maximo >= 0 && tamanho > t.maximo) return nome + QStringLiteral(" wants at most %1 characters").arg(t.maximo);
    const auto base = nomeados_.constFind(t.base);
    if (base != nomeados_.constEnd()) return recusaTipo(*base, valor, profundidade + 1);
    return {};
}

QString LeiauteXsd::recusa(const QString& nome, const QString& valor) const
{
    const QList<int> declaracoes = declarados_.values(nome.toLower());
    QStringList motivos;
    for (int d : declaracoes) {
        const Tipo& t = tipos_[d];
        if (t.base.isEmpty() && t.padroes.empty() && t.enumeracoes.isEmpty()) continue; // a group
        const QString motivo = recusaTipo(d, valor, 0);
        if (motivo.isEmpty()) return {};
        if (!motivos.contains(motivo)) motivos.append(motivo);
    }
    if (declaracoes.isEmpty()) return nome + QStringLiteral(": no element or attribute of the layout");
    if (motivos.isEmpty()) return nome + QStringLiteral(": a group of the layout, not a value");
    return nome + QStringLiteral("=\"") + valor + QStringLiteral("\": ") + motivos.join(QStringLiteral("; "));
}

QString TagTx2(const QString& campo)
{
    const qsizetype barra = campo.lastIndexOf(u'_');
    return barra < 0 ? campo : campo.left(barra);
}

QStringList ConfereTx2(const LeiauteXsd& leiaute, const QStringList& linhas, const QSet<QString>& semTag,
                       const QSet<QString>& valorProprio)
{
    QStringList faltas;
    for (const QString& linha : linhas) {
        const qsizetype igual = linha.indexOf(u'=');
        if (igual < 0 || linha.startsWith(QLatin1String("INCLUIRPARTE=")) || linha.startsWith(QLatin1String("SALVARPARTE=")))
            continue;
        const QString nome = linha.left(igual).toLower();
        if (semTag.contains(nome)) continue;
        const QString tag = TagTx2(nome);
        if (!leiaute.declara(tag)) {
            faltas.append(nome + QStringLiteral(": no element or attribute of the layout"));
            continue;
        }
        const QString valor = linha.mid(igual + 1);
        if (valorProprio.contains(nome) || (valor.isEmpty() && valorProprio.contains(nome + u'='))) continue;
        const QString recusa = leiaute.recusa(tag, valor);
        if (!recusa.isEmpty()) faltas.append(nome + QStringLiteral(" ") + recusa);
    }
    return faltas;
}

} // namespace tulva::test
