// Files and outside programs: opening, printing and joining PDFs, loadable libraries.
#include "frame/Arquivos.h"

#include "frame/Texto.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryFile>

// The smart-pointer transition of qpdf 11: its own std::shared_ptr interfaces only.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace tulva::frame {

namespace {

// The absolute name of an existing regular file; empty for anything else.
QString arquivoRegular(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    return arquivo.isEmpty() || !info.exists() || !info.isFile() ? QString() : info.absoluteFilePath();
}

bool iniciaPrograma(const QString& chave, const QString& padrao, const QString& arquivo)
{
    const QString absoluto = arquivoRegular(arquivo);
    if (absoluto.isEmpty()) return false;
    const QString programa = platform::setting(chave, padrao);
    // The absolute name begins with "/": no program takes it for an option.
    return QProcess::startDetached(programa, {absoluto});
}

std::function<bool(const QString&)>& abridor()
{
    static std::function<bool(const QString&)> instalado;
    return instalado;
}

} // namespace

bool AbreArquivo(const QString& arquivo)
{
    if (abridor()) {
        const QString absoluto = arquivoRegular(arquivo);
        return !absoluto.isEmpty() && abridor()(absoluto);
    }
    return iniciaPrograma(QStringLiteral("programas/abre_arquivo"), QStringLiteral("xdg-open"), arquivo);
}

void DefineAbridorArquivo(std::function<bool(const QString& arquivo)> novo) { abridor() = std::move(novo); }

bool ImprimeArquivo(const QString& arquivo)
{
    return iniciaPrograma(QStringLiteral("programas/imprime_arquivo"), QStringLiteral("lp"), arquivo);
}

namespace {

// A folder of the temporary area only this user can enter, made when missing.
QString pastaDoUsuario(const QString& prefixo)
{
    const QString pasta = QDir::tempPath() + QStringLiteral("/%1-%2").arg(prefixo).arg(getuid());
    const QByteArray caminho = QFile::encodeName(pasta);
    if (mkdir(caminho.constData(), 0700) != 0 && errno != EEXIST)
        throw platform::Error(QStringLiteral("Não foi possível criar a pasta %1").arg(pasta));
    // Only a folder of our own that no one else can enter: never one that someone else made
    // (or a link) under the same name.
    struct stat st{};
    if (lstat(caminho.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        throw platform::Error(QStringLiteral("A pasta %1 não pertence ao usuário").arg(pasta));
    if ((st.st_mode & 0077) != 0 && chmod(caminho.constData(), 0700) != 0)
        throw platform::Error(QStringLiteral("Não foi possível proteger a pasta %1").arg(pasta));
    return pasta;
}

} // namespace

QString PastaTemporariaPDF() { return pastaDoUsuario(QStringLiteral("tulva-pdf")); }

QString PastaPrivadaUsuario() { return pastaDoUsuario(QStringLiteral("tulva")); }

QString GravaDocumentoPrivado(const QString& nome, const QByteArray& conteudo, const QString& extensao)
{
    QString parte = nome;
    parte.replace(u'\\', u'/');
    parte = NomeArquivoValido(parte.section(u'/', -1).trimmed());
    if (parte.isEmpty() || parte == u"." || parte == u"..")
        throw platform::Error(QStringLiteral("Nome de arquivo inválido: \"%1\"").arg(nome));
    if (!parte.endsWith(extensao, Qt::CaseInsensitive)) parte += extensao;
    const QString destino = PastaPrivadaUsuario() + u'/' + parte;
    QSaveFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(destino, arquivo.errorString()));
    return destino;
}

namespace {

// Sources a merge step holds open at once: qpdf keeps each source file open (and its objects in
// memory) until the step is written, so a merge of thousands of boletos goes in steps, never
// holding every file at once.
constexpr qsizetype kFontesPorPasso = 200;

// A file beside the destination under a name of its own (made empty, only this user's), so that
// two merges to one name never write the same file; removed with the object unless kept.
std::unique_ptr<QTemporaryFile> ArquivoParcial(const QString& destino)
{
    const QFileInfo alvo(destino);
    auto parcial = std::make_unique<QTemporaryFile>(alvo.dir().filePath(u'.' + alvo.fileName() + QStringLiteral(".XXXXXX.parcial")));
    if (!parcial->open())
        throw platform::Error(QStringLiteral("Não foi possível gravar o PDF %1: %2").arg(destino, parcial->errorString()));
    parcial->close();
    return parcial;
}

// One step: the pages of the files, in order, written into the file `saida`.
void JuntaPasso(const QStringList& arquivos, const QString& saida, const QString& destino)
{
    QPDF juntado;
    juntado.emptyPDF();
    QPDFPageDocumentHelper paginas(juntado);
    std::vector<std::unique_ptr<QPDF>> origens; // the pages refer to their files until written
    for (const QString& arquivo : arquivos) {
        try {
            auto origem = std::make_unique<QPDF>();
            origem->processFile(QFile::encodeName(arquivo).constData());
            for (QPDFPageObjectHelper& pagina : QPDFPageDocumentHelper(*origem).getAllPages())
                paginas.addPage(pagina, false);
            origens.push_back(std::move(origem));
        } catch (const std::exception& e) {
            throw platform::Error(QStringLiteral("Não foi possível ler o PDF %1: %2").arg(arquivo, QString::fromUtf8(e.what())));
        }
    }
    // QPDFWriter keeps the name's pointer (not a copy) and reads it again while writing: the
    // bytes must live as long as the writer.
    const QByteArray nome = QFile::encodeName(saida);
    try {
        QPDFWriter escritor(juntado, nome.constData());
        escritor.write();
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Não foi possível gravar o PDF %1: %2").arg(destino, QString::fromUtf8(e.what())));
    }
}

} // namespace

QString JuntaPDF(const QStringList& arquivos, const QString& nomeDestino, const QString& pasta)
{
    if (arquivos.isEmpty()) return {};
    QString nome = NomeArquivoValido(QFileInfo(nomeDestino).fileName());
    if (nome.isEmpty() || nome == u"." || nome == u"..")
        throw platform::Error(QStringLiteral("Nome de arquivo inválido: \"%1\"").arg(nomeDestino));
    const QString destino = (pasta.isEmpty() ? PastaTemporariaPDF() : pasta) + u'/' + nome;

    // Steps of at most kFontesPorPasso files, each into a partial file, until one step holds
    // what is left; the partial files of a level are removed once the next is written, and all of
    // them when the merge fails.
    QStringList fontes = arquivos;
    std::vector<std::unique_ptr<QTemporaryFile>> nivel;
    while (fontes.size() > kFontesPorPasso) {
        std::vector<std::unique_ptr<QTemporaryFile>> proximo;
        QStringList juntados;
        for (qsizetype i = 0; i < fontes.size(); i += kFontesPorPasso) {
            proximo.push_back(ArquivoParcial(destino));
            JuntaPasso(fontes.mid(i, kFontesPorPasso), proximo.back()->fileName(), destino);
            juntados << proximo.back()->fileName();
        }
        nivel = std::move(proximo);
        fontes = juntados;
    }
    const std::unique_ptr<QTemporaryFile> parcial = ArquivoParcial(destino);
    JuntaPasso(fontes, parcial->fileName(), destino);
    // Written under another name first: a reader never sees half a file.
    if (::rename(QFile::encodeName(parcial->fileName()).constData(), QFile::encodeName(destino).constData()) != 0)
        throw platform::Error(QStringLiteral("Não foi possível gravar o PDF %1").arg(destino));
    parcial->setAutoRemove(false);
    return destino;
}

bool DllCarregavel(const QString& arquivo)
{
    QLibrary biblioteca(arquivo);
    if (!biblioteca.load()) return false;
    biblioteca.unload();
    return true;
}

QString RegistraDllsPDF(bool mostraMensagem)
{
    // What JuntaPDF needs, tried: its folder (made, and this user's own), and qpdf writing a
    // document (in memory, nothing left behind).
    const QString pasta = PastaTemporariaPDF();
    if (!QFileInfo(pasta).isWritable())
        throw platform::Error(QStringLiteral("Não é possível gravar na pasta %1").arg(pasta));
    try {
        QPDF documento;
        documento.emptyPDF();
        QPDFWriter escritor(documento);
        escritor.setOutputMemory();
        escritor.write();
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("A junção de PDF não funciona: %1").arg(QString::fromUtf8(e.what())));
    }
    const QString texto = QStringLiteral("Junção de PDF disponível (qpdf %1).").arg(QString::fromStdString(QPDF::QPDFVersion()));
    if (mostraMensagem) platform::Messages::informacao(texto);
    return texto;
}

} // namespace tulva::frame
