// Files and outside programs: the PDF merge, the opener and the spooler, what the desktop would run.
#include "frame/Arquivos.h"
#include "platform/Error.h"
#include "platform/Settings.h"
#include "FrameTestSupport.h"

#include "support/ConfiguracaoDaVez.h"
#include "support/PdfsTeste.h"
#include "support/ScriptedUi.h"

#include "support/Programas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tulva::frame;

namespace {

TEST(JuntaPDF, MergesInListOrderIntoAPrivateFolder)
{
    QTemporaryDir pasta;
    const QString um = tulva::test::PdfDePaginas(pasta.filePath(QStringLiteral("um.pdf")), 1);
    const QString dois = tulva::test::PdfDePaginas(pasta.filePath(QStringLiteral("dois.pdf")), 2);
    const QString juntado = JuntaPDF({dois, um}, QStringLiteral("../boletos:lote 7.pdf"));
    EXPECT_EQ(QFileInfo(juntado).absolutePath(), QFileInfo(PastaTemporariaPDF()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(juntado).fileName(), QStringLiteral("boletos-lote 7.pdf"));
    EXPECT_EQ(tulva::test::PaginasDoPdf(juntado), 3u);
    struct stat st{};
    ASSERT_EQ(stat(QFile::encodeName(PastaTemporariaPDF()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The merged file itself takes the user's umask, as any file the user writes.
    const mode_t mascara = umask(0);
    umask(mascara);
    ASSERT_EQ(stat(QFile::encodeName(juntado).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~mascara);
    EXPECT_EQ(JuntaPDF({}, QStringLiteral("vazio.pdf")), QString());
}

TEST(JuntaPDF, AFileThatIsNoPdfIsNamedAndNothingIsWritten)
{
    QTemporaryDir pasta;
    const QString um = tulva::test::PdfDePaginas(pasta.filePath(QStringLiteral("um.pdf")), 1);
    QFile ruim(pasta.filePath(QStringLiteral("ruim.pdf")));
    ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
    ruim.write("isto não é um PDF");
    ruim.close();
    const QString destino = PastaTemporariaPDF() + QStringLiteral("/falha_teste.pdf");
    QFile::remove(destino);
    try {
        JuntaPDF({um, ruim.fileName()}, QStringLiteral("falha_teste.pdf"));
        ADD_FAILURE();
    } catch (const tulva::platform::Error& e) {
        EXPECT_TRUE(e.message().contains(ruim.fileName()));
    }
    EXPECT_FALSE(QFile::exists(destino));
}

// A one-page PDF whose page names its source, read back by pdftotext.
QString PdfDaFonte(const QString& pasta, int fonte, int paginas)
{
    const QString caminho = pasta + QStringLiteral("/fonte%1.pdf").arg(fonte);
    QPdfWriter escritor(caminho);
    escritor.setPageSize(QPageSize(QPageSize::A4));
    QPainter pintor(&escritor);
    for (int i = 0; i < paginas; ++i) {
        if (i) escritor.newPage();
        pintor.drawText(300, 300, QStringLiteral("fonte%1pagina%2").arg(fonte).arg(i + 1));
    }
    pintor.end();
    return caminho;
}

// The texts of a PDF's pages, in page order; what the reader complained of instead, if anything.
QStringList TextosDasPaginas(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!p.waitForFinished(120000)) return {QStringLiteral("(pdftotext did not finish)")};
    // A reader that had to mend the file says so: a merge writes a sound PDF.
    if (const QByteArray erros = p.readAllStandardError(); !erros.isEmpty()) return {QString::fromUtf8(erros)};
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
    for (QString& t : paginas) t = t.simplified();
    return paginas;
}

int ArquivosAbertos() { return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size()); }

TEST(JuntaPDF, MergesHundredsOfFilesInOrderOpeningOneAtATime)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "poppler-utils is missing";
    QTemporaryDir fontes, pasta;
    QStringList arquivos;
    QStringList esperado;
    // 450 files, every seventh of two pages.
    for (int i = 0; i < 450; ++i) {
        const int paginas = i % 7 == 0 ? 2 : 1;
        arquivos << PdfDaFonte(fontes.path(), i, paginas);
        for (int p = 1; p <= paginas; ++p) esperado << QStringLiteral("fonte%1pagina%2").arg(i).arg(p);
    }
    // The merge reads its sources one at a time: with room for 50 more files than the process has
    // open, a merge that kept its sources open would fail.
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &antes), 0);
    rlimit apertado = antes;
    apertado.rlim_cur = rlim_t(ArquivosAbertos() + 50);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &apertado), 0);
    QString juntado, erro;
    try {
        juntado = JuntaPDF(arquivos, QStringLiteral("lote.pdf"), pasta.path());
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    setrlimit(RLIMIT_NOFILE, &antes);
    ASSERT_EQ(erro, QString());
    EXPECT_EQ(tulva::test::PaginasDoPdf(juntado), size_t(esperado.size()));
    EXPECT_EQ(TextosDasPaginas(juntado), esperado);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lote.pdf")})
        << "no partial file is left";
    // A page of the merge draws as its source does.
    auto desenho = [&](const QString& pdf, int pagina) {
        const QString raiz = pasta.filePath(QStringLiteral("desenho"));
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"),
                                                        QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                                                        QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, raiz});
        QFile png(raiz + QStringLiteral(".png"));
        return png.open(QIODevice::ReadOnly) ? png.readAll() : QByteArray();
    };
    const int pagina = int(esperado.indexOf(QStringLiteral("fonte449pagina1"))) + 1;
    const QByteArray fonte = desenho(arquivos.last(), 1);
    EXPECT_FALSE(fonte.isEmpty());
    EXPECT_EQ(desenho(juntado, pagina), fonte);
}

TEST(JuntaPDF, TwoMergesToOneNameAtOnceEachWriteAWholeFile)
{
    QTemporaryDir fontes, pasta;
    const QString uma = tulva::test::PdfDePaginas(fontes.filePath(QStringLiteral("uma.pdf")), 1);
    const QStringList primeiro(60, uma), segundo(90, uma);
    for (int rodada = 0; rodada < 5; ++rodada) {
        SCOPED_TRACE(rodada);
        QString resultado[2], erro[2];
        auto junta = [&](int i) {
            try {
                resultado[i] = JuntaPDF(i == 0 ? primeiro : segundo, QStringLiteral("mesmo.pdf"), pasta.path());
            } catch (const std::exception& e) {
                erro[i] = QString::fromUtf8(e.what());
            }
        };
        std::thread a(junta, 0), b(junta, 1);
        a.join();
        b.join();
        EXPECT_EQ(erro[0], QString());
        EXPECT_EQ(erro[1], QString());
        EXPECT_EQ(resultado[0], pasta.filePath(QStringLiteral("mesmo.pdf")));
        EXPECT_EQ(resultado[1], resultado[0]);
        // The file is the whole of one merge or of the other, never a mix of the two.
        const size_t paginas = tulva::test::PaginasDoPdf(pasta.filePath(QStringLiteral("mesmo.pdf")));
        EXPECT_TRUE(paginas == 60 || paginas == 90) << paginas;
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mesmo.pdf")});
    }
}

TEST(AbreArquivo, StartsTheProgramWithTheFileAsItsOnlyArgument)
{
    QTemporaryDir pasta;
    // A stand-in opener and spooler that write down the arguments they were given.
    const QString registro = pasta.filePath(QStringLiteral("argumentos.txt"));
    const QString programa = pasta.filePath(QStringLiteral("registra.sh"));
    QFile script(programa);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n").arg(registro).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const tulva::test::ConfiguracaoDaVez configuracao(
        {{QStringLiteral("programas/abre_arquivo"), programa}, {QStringLiteral("programas/imprime_arquivo"), programa}});

    const QString perigoso = pasta.filePath(QStringLiteral("nota; rm -rf x $(id).txt"));
    QFile alvo(perigoso);
    ASSERT_TRUE(alvo.open(QIODevice::WriteOnly));
    alvo.close();
    EXPECT_TRUE(AbreArquivo(perigoso));
    EXPECT_TRUE(ImprimeArquivo(perigoso));
    EXPECT_FALSE(AbreArquivo(pasta.filePath(QStringLiteral("nao_existe.pdf"))));
    EXPECT_FALSE(ImprimeArquivo(pasta.path())); // a folder is no file
    EXPECT_FALSE(AbreArquivo(QString()));

    QStringList linhas;
    for (int i = 0; i < 100 && linhas.size() < 2; ++i) {
        QThread::msleep(50);
        QFile f(registro);
        if (f.open(QIODevice::ReadOnly)) linhas = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    EXPECT_EQ(linhas, (QStringList{perigoso, perigoso}));
}

// A checked http address goes to the opener as its only argument; anything else never starts it.
TEST(AbreArquivo, HttpAddressIsCheckedAndHandedToTheOpener)
{
    tulva::test::Programas programas;
    const char* recusados[] = {"https://127.0.0.1:8080/x/", "http://127.0.0.1/x/", "http://127.0.0.1:0/",
                               "http://127.0.0.1:65536/", "http://host:80/a b", "http://u@host:80/",
                               "http://host:80/?q=1", "http://-host:80/", "http://host;id:80/", "", "-h"};
    for (const char* e : recusados) EXPECT_FALSE(AbreEnderecoHttp(QString::fromLatin1(e))) << e;
    EXPECT_TRUE(AbreEnderecoHttp(QStringLiteral("http://emissor.local:8080/tulva-nfe/")));
    EXPECT_TRUE(AbreEnderecoHttp(QStringLiteral("http://10.0.0.5:80")));
    EXPECT_EQ(programas.dados("abre_arquivo", 2),
              (QStringList{"http://emissor.local:8080/tulva-nfe/", "http://10.0.0.5:80"}));
}

// A routine of the process in place of the opener gets the file's absolute name, only for an
// existing regular file, and its answer is the opener's; the printer is left as it was.
TEST(AbreArquivo, ARoutineOfTheProcessTakesThePlaceOfTheOpener)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("boletos.pdf"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QStringList recebidos;
    bool resposta = true;
    DefineAbridorArquivo([&](const QString& a) {
        recebidos << a;
        return resposta;
    });
    EXPECT_TRUE(AbreArquivo(arquivo));
    resposta = false;
    EXPECT_FALSE(AbreArquivo(arquivo));
    EXPECT_FALSE(AbreArquivo(pasta.filePath(QStringLiteral("nao_existe.pdf"))));
    EXPECT_FALSE(AbreArquivo(pasta.path()));
    DefineAbridorArquivo({});
    EXPECT_EQ(recebidos, (QStringList{arquivo, arquivo}));
}

// A program or script by its extension or its first bytes is what the desktop would run.
TEST(AbreDocumentoGravado, WhatTheDesktopWouldRunIsKnownByItsNameOrFirstBytes)
{
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        bool executavel;
    };
    const Caso casos[] = {
        {"nota.pdf", "%PDF-1.4", false},
        {"planilha.XLSX", "PK\x03\x04", false},
        {"sem_extensao", "texto", false},
        {"", "", false},
        {"instala.sh", "echo", true},
        {"C:\\temp\\setup.EXE", "", true},
        {"atalho.desktop", "[Desktop Entry]", true},
        {"macro.vbs", "", true},
        {"pasta/app.jar", "PK", true},
        {"leia.txt", "#!/bin/sh\nrm -rf ~", true}, // a script under a harmless name
        {"foto.jpg", "\x7f" "ELF\x02", true},
        {"documento.doc", "MZ\x90", true},
        {"atalho", "[Desktop Entry]\nExec=sh -c 'rm -rf ~'\n", true},       // a desktop entry without its extension
        {"leia.pdf", "\n# gerado\n  [Desktop Entry]\nType=Application\n", true}, // after blank and comment lines
        {"nota.txt", "Texto com [Desktop Entry] no meio", false},
        {"lista.txt", "# comentario\nitem 1\n[Desktop Entry]\n", false},       // not its first group
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ArquivoExecutavel(QString::fromUtf8(c.nome), c.conteudo), c.executavel) << c.nome;
}

// A stored name keeps only its last part, in this user's private folder (0700); a name of which
// nothing is left, or one that would be a hidden file, is refused and nothing is written.
TEST(AbreDocumentoGravado, AStoredNameKeepsItsPlainLastPartInThePrivateFolder)
{
    QTemporaryDir temporaria;
    const QByteArray antes = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
    struct Caso {
        const char* nome;
        const char* gravado; // nullptr: refused
    };
    const Caso casos[] = {
        {"nota.pdf", "nota.pdf"},
        {"/etc/cron.d/tarefa", "tarefa"},
        {"..\\..\\Windows\\boot.ini", "boot.ini"},
        {"../../.ssh/authorized_keys", "authorized_keys"},
        {"pasta/../recibo 1.pdf", "recibo 1.pdf"},
        {"  espaco.txt  ", "espaco.txt"},
        {"..", nullptr},
        {".", nullptr},
        {"docs/..", nullptr},
        {".bashrc", nullptr},
        {"pasta/.profile", nullptr},
        {"", nullptr},
        {"pasta/", nullptr},
    };
    const QString pasta = PastaPrivadaUsuario();
    struct stat st{};
    ASSERT_EQ(lstat(QFile::encodeName(pasta).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(pasta.startsWith(temporaria.path()));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.gravado) {
            const QString gravado = GravaDocumentoPrivado(QString::fromUtf8(c.nome), "x", QString());
            EXPECT_EQ(gravado, pasta + u'/' + QString::fromUtf8(c.gravado));
            EXPECT_TRUE(QFileInfo(gravado).isFile());
        } else {
            EXPECT_THROW(GravaDocumentoPrivado(QString::fromUtf8(c.nome), "x", QString()), tulva::platform::Error);
        }
    }
    // Only the files named above were written: nothing hidden, nothing outside the folder.
    QStringList feitos = QDir(pasta).entryList(QDir::Files | QDir::Hidden);
    feitos.sort();
    EXPECT_EQ(feitos, (QStringList{QStringLiteral("authorized_keys"), QStringLiteral("boot.ini"), QStringLiteral("espaco.txt"),
                                   QStringLiteral("nota.pdf"), QStringLiteral("recibo 1.pdf"), QStringLiteral("tarefa")}));
    EXPECT_EQ(QDir(temporaria.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QFileInfo(pasta).fileName()});
    qputenv("TMPDIR", antes);
    if (antes.isEmpty()) qunsetenv("TMPDIR");
}

TEST(Bibliotecas, LoadableLibrariesAndWhatThePdfMergeHas)
{
    EXPECT_TRUE(DllCarregavel(QStringLiteral("libqpdf.so.29")) || DllCarregavel(QStringLiteral("libz.so.1")));
    EXPECT_FALSE(DllCarregavel(QStringLiteral("/nao/existe/libjuntapdf.so")));
    tulva::test::ScriptedUi ui;
    EXPECT_TRUE(RegistraDllsPDF(false).contains(QStringLiteral("qpdf")));
    EXPECT_TRUE(ui.messages().isEmpty());
    RegistraDllsPDF(true);
    EXPECT_EQ(ui.messages().size(), 1);
}

// The check tries what the merge uses: with its folder taken by a file it fails, naming it.
TEST(Bibliotecas, TheMergeCheckFailsWhenItsFolderCannotBeMade)
{
    QTemporaryDir temporaria;
    ASSERT_TRUE(temporaria.isValid());
    const QString pasta = temporaria.filePath(QStringLiteral("tulva-pdf-%1").arg(getuid()));
    QFile ocupa(pasta);
    ASSERT_TRUE(ocupa.open(QIODevice::WriteOnly));
    ocupa.close();
    const QByteArray antes = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
    tulva::test::ScriptedUi ui;
    try {
        RegistraDllsPDF(true);
        ADD_FAILURE() << "no exception";
    } catch (const tulva::platform::Error& e) {
        EXPECT_TRUE(e.message().contains(pasta)) << e.message().toStdString();
    }
    EXPECT_TRUE(ui.messages().isEmpty());
    antes.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", antes);
    EXPECT_TRUE(RegistraDllsPDF(false).contains(QStringLiteral("qpdf")));
}

} // namespace
