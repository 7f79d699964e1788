// The line-by-line reader of a bank's return file: records of one width in Windows-1252, checked
// line by line.
#include "bank_files/ArquivoRetorno.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace tulva;
using namespace tulva::bank_files;

namespace {

TEST(ArquivoRetorno, ReadsWindows1252RecordsLineByLine)
{
    QTemporaryDir dir;
    const QByteArray linha = QByteArray(9, 'A') + "\xc7";  // "AAAAAAAAAÇ" in Windows-1252
    const QString registro = QStringLiteral("AAAAAAAAAÇ");
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        QStringList registros; // empty: refused
        QString recusa;        // the end of the refusal's text
        std::vector<Marca> trailer = {};
    } casos[] = {
        {"CR LF", linha + "\r\n" + linha + "\r\n", {registro, registro}, {}},
        {"LF, no final break", linha + "\n" + linha, {registro, registro}, {}},
        {"end-of-file mark", linha + "\r\n\x1a", {registro}, {}},
        // Lines that lost their trailing blanks are read with them.
        {"trailing blanks stripped", "AB\r\n" + linha + "\r\n   \xc7\n" + linha,
         {QStringLiteral("AB        "), registro, QStringLiteral("   Ç      "), registro}, {}},
        {"truncated last line", linha + "\r\n" + linha.left(6), {}, "está incompleto: a linha 2 tem 6 caracteres, e não 10."},
        {"wrong width inside", linha + "\r\n" + linha + "XX\r\n" + linha + "\r\n", {}, "a linha 2 tem 12 caracteres, e não 10."},
        {"far longer line", linha + "\r\n" + QByteArray(5000, 'B') + "\r\n", {}, "a linha 2 passa de 10 caracteres."},
        {"empty line inside", linha + "\r\n\r\n" + linha + "\r\n", {}, "a linha 2 está vazia."},
        {"CR-only line ends", linha + "\r" + linha + "\r" + linha + "\r", {},
         "só por CR (retorno de carro, sem LF), a partir da linha 1: converta-o para linhas terminadas por CR LF."},
        {"empty", "", {}, "O arquivo de retorno está vazio!"},
        // Where the file ends: a ^Z, or the layout's trailer, followed by nothing but blanks.
        {"end-of-file mark, then blanks", linha + "\r\n\x1a\r\n\r\n          \r\n   \r\n", {registro}, {}},
        {"end-of-file mark inside", linha + "\r\n\x1a\r\n" + linha + "\r\n" + linha + "\r\n", {},
         "depois da marca de fim de arquivo (^Z) da linha 2: a linha 3 não está em branco. Pode ser a junção de dois "
         "arquivos: nada foi lido."},
        {"end-of-file mark before a blank line and text", linha + "\r\n\x1a\r\n   \r\nX", {},
         "(^Z) da linha 2: a linha 4 não está em branco. Pode ser a junção de dois arquivos: nada foi lido."},
        {"trailer, then blanks and the mark", "0HEADER\r\n9TRAILER\r\n\r\n   \r\n\x1a", {"0HEADER   ", "9TRAILER  "}, {},
         {{1, "9"}}},
        {"a record after the trailer", "0HEADER\r\n9TRAILER\r\n1DETALHE\r\n", {},
         "depois do seu trailer (linha 2): a linha 3 é mais um registro. Pode ser a junção de dois arquivos, ou o arquivo "
         "ter recebido linhas depois de gerado: nada foi lido.", {{1, "9"}}},
        {"two files joined", "0HEADER\r\n9TRAILER\r\n\r\n0HEADER\r\n9TRAILER\r\n", {},
         "depois do seu trailer (linha 2): a linha 4 é mais um registro. Pode ser a junção de dois arquivos, ou o arquivo "
         "ter recebido linhas depois de gerado: nada foi lido.", {{1, "9"}}},
        // Marks of more than one position, and a line too short to hold them, which is no trailer.
        {"trailer of two marks", "0HEADER\r\n   9\r\n123\r\n1239\r\n", {"0HEADER   ", "   9      ", "123       ", "1239      "}, {},
         {{1, "12"}, {4, "9"}}},
        {"a record after a trailer of two marks", "0HEADER\r\n1239\r\n1\r\n", {}, "linha 3 é mais um registro. Pode ser a junção "
         "de dois arquivos, ou o arquivo ter recebido linhas depois de gerado: nada foi lido.", {{1, "12"}, {4, "9"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile f(dir.filePath("r.ret"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        try {
            const ArquivoRetorno arquivo(f.fileName(), 10, false, 0, c.trailer);
            QStringList lidos;
            std::vector<int> numeros;
            arquivo.percorre([&](const QString& l, int numero) {
                lidos << l;
                numeros.push_back(numero);
            });
            EXPECT_EQ(lidos, c.registros);
            EXPECT_EQ(arquivo.linhas(), c.registros.size());
            EXPECT_EQ(arquivo.primeira(), c.registros.value(0));
            ASSERT_FALSE(numeros.empty());
            EXPECT_EQ(numeros.back(), int(c.registros.size()));
        } catch (const platform::Error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith(c.recusa)) << e.what();
            EXPECT_TRUE(c.registros.isEmpty()) << e.what();
        }
    }
}

} // namespace
