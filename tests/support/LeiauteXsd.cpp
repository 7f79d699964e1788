// Element and attribute names of a published XSD and the files it includes.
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
    return QDir::cleanPath(QStringLiteral(TULVA_SOURCE_DIR) + QStringLiteral("/../shared/schemas"));
}

LeiauteXsd LeiauteXsd::Carrega(const QString& caminho)
{
    LeiauteXsd leiaute;
    QStringList pendentes{QDir(Pasta()).filePath(caminho)};
    QSet<QString> lidos;
    while (!pendentes.isEmpty()) {
        const QString arquivo = QFileInfo(pendentes.takeFirst()).absoluteFilePath();
        if (lidos.contains(arquivo)) continue;
        lidos.insert(arquivo);
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("layout file missing: " + arquivo.toStdString());
        QXmlStreamReader xml(&f);
        // The declarations open around the reader (a name, or empty for a reference) and the simple
        // types being read (each with the declaration it belongs to, or its own name).
        QStringList declaracoes;
        struct Aberto {
            Tipo tipo;
            QString nome;
            QString declaracao;
        };
        QList<Aberto> abertos;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) {
                const QStringView nome = xml.name();
                if (nome == u"element" || nome == u"attribute") {
                    if (!declaracoes.isEmpty()) declaracoes.removeLast();
                } else if (nome == u"simpleType" && !abertos.isEmpty()) {
                    Aberto a = abertos.takeLast();
                    if (!a.nome.isEmpty()) leiaute.tipos_.insert(a.nome, a.tipo);
                    else if (!a.declaracao.isEmpty()) leiaute.declarados_.insert(a.declaracao, a.tipo);
                }
                continue;
            }
            if (token != QXmlStreamReader::StartElement) continue;
            const QStringView nome = xml.name();
            const auto atributos = xml.attributes();
            const auto valor = [&](const char* a) { return atributos.value(QLatin1String(a)).toString(); };
            const auto semPrefixo = [](const QString& t) { return t.section(u':', -1); };
            if (nome == u"element" || nome == u"attribute") {
                const QString declarado = valor("name").toLower();
                declaracoes.append(declarado);
                if (!declarado.isEmpty()) leiaute.nomes_.insert(declarado);
                if (!declarado.isEmpty() && atributos.hasAttribute(QStringLiteral("type"))) {
                    Tipo referencia;
                    referencia.base = semPrefixo(valor("type"));
                    leiaute.declarados_.insert(declarado, referencia);
                }
            } else if (nome == u"simpleType") {
                abertos.append({Tipo{}, valor("name"), valor("name").isEmpty() && !declaracoes.isEmpty() ? declaracoes.last() : QString()});
            } else if (!abertos.isEmpty()) {
                Tipo& t = abertos.last().tipo;
                if (nome == u"restriction") t.base = semPrefixo(valor("base"));
                else if (nome == u"pattern") {
                    const QRegularExpression re(QStringLiteral("^(?:") + valor("value") + QStringLiteral(")$"));
                    if (re.isValid()) t.padroes.append(re);
                } else if (nome == u"enumeration") t.enumeracoes.append(valor("value"));
                else if (nome == u"length") t.minimo = t.maximo = valor("value").toInt();
                else if (nome == u"minLength") t.minimo = valor("value").toInt();
                else if (nome == u"maxLength") t.maximo = valor("value").toInt();
            }
            if ((nome == u"include" || nome == u"import") && atributos.hasAttribute(QStringLiteral("schemaLocation"))) {
                const QString outro = QFileInfo(arquivo).dir().filePath(atributos.value(QStringLiteral("schemaLocation")).toString());
                if (QFileInfo::exists(outro)) pendentes.append(outro);
            }
        }
        if (xml.hasError())
            throw std::runtime_error("layout file unreadable: " + arquivo.toStdString() + ": " + xml.errorString().toStdString());
    }
    return leiaute;
}

QString LeiauteXsd::recusaDoTipo(const Tipo& tipo, const QString& valor, int profundidade) const
{
    // A binary type's lengths count its octets, not its characters.
    qsizetype tamanho = valor.size();
    if (tipo.base == QLatin1String("base64Binary")) tamanho = QByteArray::fromBase64(valor.toLatin1()).size();
    else if (tipo.base == QLatin1String("hexBinary")) tamanho = valor.size() / 2;
    if (tipo.minimo >= 0 && tamanho < tipo.minimo)
        return QStringLiteral("shorter than %1").arg(tipo.minimo);
    if (tipo.maximo >= 0 && tamanho > tipo.maximo)
        return QStringLiteral("longer than %1").arg(tipo.maximo);
    if (!tipo.enumeracoes.isEmpty() && !tipo.enumeracoes.contains(valor))
        return QStringLiteral("not one of ") + tipo.enumeracoes.join(u' ');
    if (!tipo.padroes.isEmpty()) {
        bool casa = false;
        for (const QRegularExpression& p : tipo.padroes) casa = casa || p.match(valor).hasMatch();
        if (!casa) return QStringLiteral("not of pattern ") + tipo.padroes.first().pattern();
    }
    const auto base = tipos_.constFind(tipo.base);
    if (base == tipos_.constEnd() || profundidade > 20) return {};
    const QString recusa = recusaDoTipo(*base, valor, profundidade + 1);
    return recusa.isEmpty() ? QString() : tipo.base + QStringLiteral(": ") + recusa;
}

QString LeiauteXsd::recusa(const QString& nome, const QString& valor) const
{
    const QList<Tipo> tipos = declarados_.values(nome.toLower());
    QStringList recusas;
    for (const Tipo& t : tipos) {
        const QString r = recusaDoTipo(t, valor, 0);
        if (r.isEmpty()) return {};
        if (!recusas.contains(r)) recusas.append(r);
    }
    return recusas.join(QStringLiteral("; "));
}

QString TagTx2(const QString& campo)
{
    const qsizetype barra = campo.lastIndexOf(u'_');
    return barra < 0 ? campo : campo.left(barra);
}

} // namespace tulva::test
