// Files and outside programs: opening, printing and joining PDFs, loadable libraries.
#include "frame/Arquivos.h"

#include "frame/Texto.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "platform/printing/RawPrint.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

// The smart-pointer transition of qpdf 11: its own std::shared_ptr interfaces only.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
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

bool AbreEnderecoHttp(const QString& endereco)
{
    static const QRegularExpression forma(QStringLiteral(
        "^http://([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*)"
        ":([0-9]{1,5})(/[A-Za-z0-9._~/-]*)?$"));
    const QRegularExpressionMatch m = forma.match(endereco);
    if (!m.hasMatch()) return false;
    const int porta = m.captured(5).toInt();
    if (porta < 1 || porta > 65535) return false;
    // The address begins with "http": no program takes it for an option.
    return QProcess::startDetached(platform::setting(QStringLiteral("programas/abre_arquivo"), QStringLiteral("xdg-open")),
                                   {endereco});
}

void DefineAbridorArquivo(std::function<bool(const QString& arquivo)> novo) { abridor() = std::move(novo); }

bool ImprimeArquivo(const QString& arquivo)
{
    const QString programa = platform::setting(QStringLiteral("programas/imprime_arquivo"), QStringLiteral("lp")).trimmed();
    // "lp" (or none) is the print system itself: the file goes as a job through its library on
    // the run's connection (platform::PrintRun), or into impressao/pasta_arquivos, with no
    // spooler process started for it. Any other program (a site's own, the tests' stand-ins) is
    // started for the file as before.
    if (!programa.isEmpty() && programa != u"lp")
        return iniciaPrograma(QStringLiteral("programas/imprime_arquivo"), QStringLiteral("lp"), arquivo);
    const QString absoluto = arquivoRegular(arquivo);
    if (absoluto.isEmpty()) return false;
    try {
        platform::sendFileToQueue(absoluto, QString(), 1, QFileInfo(absoluto).fileName());
        return true;
    } catch (const platform::Error&) {
        return false;
    }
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
    // A leading dot would make a hidden file that the shell and the desktop read on their own
    // (.profile, .bashrc): such a name is refused like "." and "..".
    if (parte.isEmpty() || parte.startsWith(u'.'))
        throw platform::Error(QStringLiteral("Nome de arquivo inválido: \"%1\"").arg(nome));
    if (!parte.endsWith(extensao, Qt::CaseInsensitive)) parte += extensao;
    const QString destino = PastaPrivadaUsuario() + u'/' + parte;
    QSaveFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(destino, arquivo.errorString()));
    return destino;
}

bool ArquivoExecutavel(const QString& nome, const QByteArray& conteudo)
{
    using namespace Qt::StringLiterals;
    static const QStringList kExtensoes = {
        u"sh"_s,  u"bash"_s, u"csh"_s, u"ksh"_s, u"zsh"_s, u"run"_s, u"bin"_s, u"elf"_s, u"appimage"_s, u"desktop"_s,
        u"exe"_s, u"com"_s,  u"bat"_s, u"cmd"_s, u"msi"_s, u"scr"_s, u"pif"_s, u"vbs"_s, u"vbe"_s,      u"js"_s,
        u"jse"_s, u"wsf"_s,  u"wsh"_s, u"ps1"_s, u"hta"_s, u"jar"_s, u"py"_s,  u"pl"_s,  u"rb"_s,       u"lnk"_s};
    QString parte = nome;
    parte.replace(u'\\', u'/');
    parte = parte.section(u'/', -1).trimmed();
    const qsizetype ponto = parte.lastIndexOf(u'.');
    if (ponto >= 0 && kExtensoes.contains(parte.mid(ponto + 1).toLower())) return true;
    if (conteudo.startsWith("#!") || conteudo.startsWith("\x7f" "ELF") || conteudo.startsWith("MZ")) return true;
    // A desktop entry under any name: the desktop tells it by its first group, after blank and
    // comment lines (read from the file's start only).
    for (const QByteArray& linha : conteudo.left(4096).split('\n')) {
        const QByteArray l = linha.trimmed();
        if (l.isEmpty() || l.startsWith('#')) continue;
        return l == "[Desktop Entry]";
    }
    return false;
}

DocumentoAberto AbreDocumentoGravado(const QString& nome, const QByteArray& conteudo)
{
    DocumentoAberto d;
    d.arquivo = GravaDocumentoPrivado(nome, conteudo, QString());
    if (ArquivoExecutavel(d.arquivo, conteudo)) return d;
    d.aberto = AbreArquivo(d.arquivo);
    return d;
}

namespace {

// A PDF written object by object while its sources are read one at a time: each source's pages,
// and what they use, are written out under new numbers and the source is closed before the next
// is opened. A document built in memory (qpdf's pages copied into one QPDF) holds some 150 KB a
// page until written, 3 GB for 20,000 boletos; this holds one source and the list of pages.
class PdfEmSequencia {
public:
    PdfEmSequencia(QIODevice& saida, const QString& destino) : saida_(saida), destino_(destino)
    {
        escreve("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
        posicoes_.assign(3, 0);   // 0: the free entry; 1: the catalogue; 2: the page tree
    }

    // The pages of one source, in its order, with every object they reach (never their parent:
    // the page tree is this document's own).
    void acrescenta(QPDF& fonte)
    {
        fonte.pushInheritedAttributesToPage();
        Numeros numeros;
        for (QPDFObjectHandle pagina : fonte.getAllPages()) {
            paginas_.push_back(numero(pagina, numeros));
            numeros.paginas.insert(pagina.getObjGen());
        }
        while (!numeros.pendentes.empty()) {
            QPDFObjectHandle objeto = numeros.pendentes.front();
            numeros.pendentes.pop_front();
            escreveObjeto(objeto, numeros);
        }
    }

    // The page tree, the catalogue, the cross-reference table and the trailer.
    void conclui()
    {
        std::string kids;
        for (int p : paginas_) kids += std::to_string(p) + " 0 R ";
        posicoes_[2] = posicao_;
        escreve("2 0 obj\n<< /Type /Pages /Kids [ " + kids + "] /Count " + std::to_string(paginas_.size()) + " >>\nendobj\n");
        posicoes_[1] = posicao_;
        escreve("1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
        const qint64 tabela = posicao_;
        std::string xref = "xref\n0 " + std::to_string(posicoes_.size()) + "\n0000000000 65535 f \n";
        char entrada[32];
        for (std::size_t i = 1; i < posicoes_.size(); ++i) {
            std::snprintf(entrada, sizeof entrada, "%010lld 00000 n \n", static_cast<long long>(posicoes_[i]));
            xref += entrada;
        }
        escreve(xref);
        escreve("trailer\n<< /Size " + std::to_string(posicoes_.size()) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(tabela)
                + "\n%%EOF\n");
    }

private:
    // The new numbers of one source's objects, the ones still to write, and its pages.
    struct Numeros {
        std::map<QPDFObjGen, int> novos;
        std::deque<QPDFObjectHandle> pendentes;
        std::set<QPDFObjGen> paginas;
    };

    int numero(QPDFObjectHandle objeto, Numeros& n)
    {
        const QPDFObjGen og = objeto.getObjGen();
        if (auto it = n.novos.find(og); it != n.novos.end()) return it->second;
        const int novo = int(posicoes_.size());
        posicoes_.push_back(0);
        n.novos.emplace(og, novo);
        n.pendentes.push_back(objeto);
        return novo;
    }

    void lista(QPDFObjectHandle objeto, std::string& texto, Numeros& n)
    {
        texto += '[';
        for (QPDFObjectHandle& item : objeto.getArrayAsVector()) {
            valor(item, texto, n);
            texto += ' ';
        }
        texto += ']';
    }

    void valor(QPDFObjectHandle objeto, std::string& texto, Numeros& n)
    {
        if (objeto.isIndirect()) {
            texto += std::to_string(numero(objeto, n)) + " 0 R";
        } else if (objeto.isArray()) {
            lista(objeto, texto, n);
        } else if (objeto.isDictionary()) {
            dicionario(objeto, texto, n, false, -1);
        } else {
            texto += objeto.unparse();
        }
    }

    // A dictionary; a page's points to this document's page tree, a stream's gives its length.
    void dicionario(QPDFObjectHandle d, std::string& texto, Numeros& n, bool pagina, qint64 comprimento)
    {
        texto += "<< ";
        for (const std::string& chave : d.getKeys()) {
            if ((pagina && chave == "/Parent") || (comprimento >= 0 && chave == "/Length")) continue;
            texto += QPDFObjectHandle::newName(chave).unparse();
            texto += ' ';
            valor(d.getKey(chave), texto, n);
            texto += ' ';
        }
        if (pagina) texto += "/Parent 2 0 R ";
        if (comprimento >= 0) texto += "/Length " + std::to_string(comprimento) + ' ';
        texto += ">>";
    }

    void escreveObjeto(QPDFObjectHandle objeto, Numeros& n)
    {
        const int numeroNovo = n.novos.at(objeto.getObjGen());
        std::string texto = std::to_string(numeroNovo) + " 0 obj\n";
        std::shared_ptr<Buffer> dados;
        if (objeto.isStream()) {
            // The stream's bytes as stored, with their filters: nothing decoded or compressed again.
            dados = objeto.getRawStreamData();
            dicionario(objeto.getDict(), texto, n, false, qint64(dados->getSize()));
            texto += "\nstream\n";
        } else if (objeto.isDictionary()) {
            dicionario(objeto, texto, n, n.paginas.count(objeto.getObjGen()) > 0, -1);
        } else if (objeto.isArray()) {
            lista(objeto, texto, n);
        } else {
            texto += objeto.unparseResolved();
        }
        posicoes_[std::size_t(numeroNovo)] = posicao_;
        escreve(texto);
        if (dados) {
            escreve(reinterpret_cast<const char*>(dados->getBuffer()), qint64(dados->getSize()));
            escreve("\nendstream");
        }
        escreve("\nendobj\n");
    }

    void escreve(const std::string& texto) { escreve(texto.data(), qint64(texto.size())); }
    void escreve(const char* bytes, qint64 tamanho)
    {
        if (tamanho > 0 && saida_.write(bytes, tamanho) != tamanho)
            throw platform::Error(QStringLiteral("Não foi possível gravar o PDF %1: %2").arg(destino_, saida_.errorString()));
        posicao_ += tamanho;
    }

    QIODevice& saida_;
    const QString destino_;
    qint64 posicao_ = 0;
    std::vector<qint64> posicoes_;   // where each object starts, by its number
    std::vector<int> paginas_;
};

} // namespace

QString JuntaPDF(const QStringList& arquivos, const QString& nomeDestino, const QString& pasta)
{
    if (arquivos.isEmpty()) return {};
    QString nome = NomeArquivoValido(QFileInfo(nomeDestino).fileName());
    if (nome.isEmpty() || nome == u"." || nome == u"..")
        throw platform::Error(QStringLiteral("Nome de arquivo inválido: \"%1\"").arg(nomeDestino));
    const QString destino = (pasta.isEmpty() ? PastaTemporariaPDF() : pasta) + u'/' + nome;

    // Written beside the destination under a name of its own (made with O_EXCL, only this
    // user's), so that two merges to one name never write into the same file; removed when the
    // merge fails.
    const QFileInfo alvo(destino);
    QTemporaryFile parcial(alvo.dir().filePath(u'.' + alvo.fileName() + QStringLiteral(".XXXXXX.parcial")));
    if (!parcial.open())
        throw platform::Error(QStringLiteral("Não foi possível gravar o PDF %1: %2").arg(destino, parcial.errorString()));
    PdfEmSequencia saida(parcial, destino);
    for (const QString& arquivo : arquivos) {
        try {
            QPDF origem;
            origem.processFile(QFile::encodeName(arquivo).constData());
            saida.acrescenta(origem);
        } catch (const platform::Error&) {
            throw;
        } catch (const std::exception& e) {
            throw platform::Error(QStringLiteral("Não foi possível ler o PDF %1: %2").arg(arquivo, QString::fromUtf8(e.what())));
        }
    }
    saida.conclui();
    if (!parcial.flush())
        throw platform::Error(QStringLiteral("Não foi possível gravar o PDF %1: %2").arg(destino, parcial.errorString()));
    // The temporary name is made for this user alone; the merged file is read as any other file
    // the user writes (by the umask), as when it was written under its own name.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    if (::fchmod(parcial.handle(), 0666 & ~mascara) != 0)
        throw platform::Error(QStringLiteral("Não foi possível gravar o PDF %1").arg(destino));
    parcial.close();
    // Renamed into place when whole: a reader never sees half a file.
    if (::rename(QFile::encodeName(parcial.fileName()).constData(), QFile::encodeName(destino).constData()) != 0)
        throw platform::Error(QStringLiteral("Não foi possível gravar o PDF %1").arg(destino));
    parcial.setAutoRemove(false);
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
