// Element and attribute names of a published XSD and the files it includes.
#include <cstdarg>
#include <cstdio>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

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
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QStringView nome = xml.name();
            const auto atributos = xml.attributes();
            if ((nome == u"element" || nome == u"attribute") && atributos.hasAttribute(QStringLiteral("name")))
                leiaute.nomes_.insert(atributos.value(QStringLiteral("name")).toString().toLower());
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

QString TagTx2(const QString& campo)
{
    const qsizetype barra = campo.lastIndexOf(u'_');
    return barra < 0 ? campo : campo.left(barra);
}

namespace {
void juntaErro(void* destino, const char* formato, ...)
{
    char texto[1024];
    va_list args;
    va_start(args, formato);
    vsnprintf(texto, sizeof texto, formato, args);
    va_end(args);
    *static_cast<QString*>(destino) += QString::fromUtf8(texto);
}
} // namespace

QString ErrosXsd(const QString& xml, const QString& caminho)
{
    QString erros;
    const QByteArray arquivo = QDir(LeiauteXsd::Pasta()).filePath(caminho).toLocal8Bit();
    xmlSchemaParserCtxtPtr leitor = xmlSchemaNewParserCtxt(arquivo.constData());
    xmlSchemaSetParserErrors(leitor, juntaErro, juntaErro, &erros);
    xmlSchemaPtr esquema = xmlSchemaParse(leitor);
    xmlSchemaFreeParserCtxt(leitor);
    if (!esquema) return QStringLiteral("schema not read: ") + caminho + QStringLiteral("\n") + erros;
    const QByteArray texto = xml.toUtf8();
    xmlDocPtr documento = xmlReadMemory(texto.constData(), int(texto.size()), "documento.xml", nullptr, XML_PARSE_NONET);
    if (!documento) {
        xmlSchemaFree(esquema);
        return QStringLiteral("not well-formed XML");
    }
    xmlSchemaValidCtxtPtr validador = xmlSchemaNewValidCtxt(esquema);
    xmlSchemaSetValidErrors(validador, juntaErro, juntaErro, &erros);
    const int r = xmlSchemaValidateDoc(validador, documento);
    if (r != 0 && erros.isEmpty()) erros = QStringLiteral("invalid (%1)").arg(r);
    xmlSchemaFreeValidCtxt(validador);
    xmlFreeDoc(documento);
    xmlSchemaFree(esquema);
    return erros.trimmed();
}

} // namespace tulva::test
