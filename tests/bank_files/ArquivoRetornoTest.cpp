// The line-by-line reader of a bank's return file: records of one width in Windows-1252, checked
// line by line.
#include "bank_files/ArquivoRetorno.h"
#include "platform/DatabaseError.h"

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
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile f(dir.filePath("r.ret"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        try {
            const ArquivoRetorno arquivo(f.fileName(), 10);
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
