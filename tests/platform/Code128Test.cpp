// The Code 128 encoder read back by a real bar-code reader (zbarimg): texts of digits in even and
// odd runs, letters between digits, the symbols' widths, and the characters it refuses.
#include "platform/printing/Code128.h"

#include "platform/Error.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva::platform;

namespace {

// What zbarimg reads off the picture, drawn three pixels a module and 60 rows high.
QString Le(const QImage& barras)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("barras.png"));
    barras.scaled(barras.width() * 3, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(png);
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Scode128.enable"), png});
    if (!p.waitForFinished(60000)) return QStringLiteral("<zbarimg hung>");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(Code128Test, ReaderReadsWhatWasEncoded)
{
    for (const char* texto : {"0000000001701", "1234567890123", "12", "7", "123456", "AB-12345-x", "CT1234567E", "a b"}) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(Le(code128Image(QString::fromLatin1(texto))).toStdString(), texto);
    }
}

TEST(Code128Test, DigitPairsTravelInSetCAndTheCheckSymbolIsWeighted)
{
    // 13 digits: start C, six pairs, a switch to B for the last digit, check and stop.
    const std::vector<int> s = code128Symbols(QStringLiteral("0000000001701"));
    const std::vector<int> esperado{105, 0, 0, 0, 0, 1, 70, 100, 17, 0, 106};
    ASSERT_EQ(s.size(), esperado.size());
    int soma = 105;
    for (size_t i = 1; i + 2 < s.size(); ++i) soma += int(i) * s[i];
    std::vector<int> comCheck = esperado;
    comCheck[s.size() - 2] = soma % 103;
    EXPECT_EQ(s, comCheck);

    for (int v = 0; v <= 106; ++v) {
        int modulos = 0;
        for (QChar c : code128Widths(v)) modulos += c.digitValue();
        EXPECT_EQ(modulos, v == 106 ? 13 : 11) << v;
    }
}

TEST(Code128Test, RefusesCharactersOutsidePrintableAscii)
{
    for (const QString& texto : {QStringLiteral("12\n34"), QString::fromUtf8("AÇÃO")})
        EXPECT_THROW(code128Symbols(texto), Error) << texto.toStdString();
}
