// Tests that the drawn bars scan back to the barcode's 44 digits.
#include "boleto/Titulo.h"

#include "boleto/BoletoTestSupport.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace tulva::boleto;
using tulva::boleto::test::TituloPadrao;

namespace {

// The picture as a page places it: the bars scaled up whole pixels (a printer never draws a bar
// of one screen pixel) on white with the quiet zone a reader needs on either side.
QImage NaPagina(const QImage& barras, int escala)
{
    const int margem = 20 * escala;
    QImage pagina(barras.width() * escala + 2 * margem, barras.height() * escala + 2 * margem, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter p(&pagina);
    p.drawImage(QRect(margem, margem, barras.width() * escala, barras.height() * escala), barras);
    return pagina;
}

QString Le(const QString& arquivo)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), arquivo});
    if (!zbar.waitForFinished(30000)) return QStringLiteral("(zbarimg did not finish)");
    return QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
}

TEST(CodigoBarrasImagem, TheBarsScanBackToTheSame44Digits)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        << "zbar-tools is missing (scripts/ensure-deps installs it)";
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());

    struct Caso { const char* banco; const char* carteira; const char* nossoNumero; };
    const Caso casos[] = {{"341", "109", "12345678"}, {"237", "09", "2"}, {"104", "", "14000000000000123"}};
    for (const Caso& c : casos) {
        TgbTitulo t = TituloPadrao(c.banco);
        t.Carteira = QString::fromLatin1(c.carteira);
        t.NossoNumero = QString::fromLatin1(c.nossoNumero);
        const TgbCobCodBar codigo = t.CodigoBarra();
        for (int escala : {1, 2}) {
            const QString arquivo = pasta.filePath(QStringLiteral("barras-%1-%2.png").arg(QString::fromLatin1(c.banco)).arg(escala));
            ASSERT_TRUE(NaPagina(codigo.Imagem(), escala).save(arquivo));
            // zbar prefixes nothing in raw mode; the symbol is interleaved 2 of 5.
            EXPECT_EQ(Le(arquivo), codigo.Codigo) << c.banco << " scale " << escala;
        }
    }
}

} // namespace
