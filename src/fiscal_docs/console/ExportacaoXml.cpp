// The documents' XML exports: the file's name checked and the XML written whole.
#include "fiscal_docs/console/ExportacaoXml.h"

#include "platform/Error.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace tulva::fiscal_docs::console {

namespace {

bool NomeSeguro(const QString& nome)
{
    return !nome.isEmpty() && !nome.contains(u'/') && !nome.contains(u'\\') && !nome.contains(QStringLiteral(".."));
}

} // namespace

QString ArquivoXmlChave(const QString& pasta, const QString& chave)
{
    if (!NomeSeguro(chave)) throw platform::Error(QStringLiteral("Nome de arquivo inválido: ") + chave);
    static const QRegularExpression k44(QStringLiteral("^\\d{44}$"));
    if (!k44.match(chave).hasMatch())
        throw platform::Error(QStringLiteral("A chave de acesso \"%1\" não tem 44 dígitos!").arg(chave));
    return QDir(pasta).filePath(chave + QStringLiteral(".xml"));
}

QString ArquivoXmlNumero(const QString& pasta, const QString& numero)
{
    if (!NomeSeguro(numero)) throw platform::Error(QStringLiteral("Nome de arquivo inválido: ") + numero);
    static const QRegularExpression digitos(QStringLiteral("^\\d+$"));
    if (!digitos.match(numero).hasMatch()) throw platform::Error(QStringLiteral("Número de documento inválido: ") + numero);
    return QDir(pasta).filePath(numero + QStringLiteral(".xml"));
}

void GravaArquivoInteiro(const QString& caminho, const QByteArray& conteudo)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
}

void ExportaXmlChave(const QString& pasta, const QString& chave, const std::function<QString()>& busca)
{
    const QString arquivo = ArquivoXmlChave(pasta, chave);
    GravaArquivoInteiro(arquivo, busca().toUtf8());
}

} // namespace tulva::fiscal_docs::console
