#include "platform/printing/Code128.h"

#include "platform/Error.h"

#include <array>

namespace tulva::platform {

namespace {

// Widths of bar, space, bar, space, bar, space for each symbol value; the stop has a seventh bar.
constexpr std::array<const char*, 107> kWidths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

constexpr int kCodeB = 100;
constexpr int kCodeC = 99;
constexpr int kStartB = 104;
constexpr int kStartC = 105;
constexpr int kStop = 106;
constexpr int kQuiet = 10;

bool digit(QChar c) { return c >= u'0' && c <= u'9'; }

// Digits from position i on.
qsizetype digitRun(const QString& text, qsizetype i)
{
    qsizetype n = 0;
    while (i + n < text.size() && digit(text[i + n])) ++n;
    return n;
}

} // namespace

std::vector<int> code128Symbols(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].unicode() < 32 || text[i].unicode() > 126)
            throw Error(QStringLiteral("O caractere %1 da posição %2 não cabe num código de barras Code 128.")
                            .arg(text[i]).arg(i + 1));

    std::vector<int> s;
    // Set C pays when a run of at least four digits (two at the whole text's end) can be paired.
    const auto comecaC = [&](qsizetype i) {
        const qsizetype run = digitRun(text, i);
        return run >= 4 || (run >= 2 && run % 2 == 0 && i + run == text.size());
    };
    bool emC = !text.isEmpty() && comecaC(0);
    s.push_back(emC ? kStartC : kStartB);
    qsizetype i = 0;
    while (i < text.size()) {
        if (emC) {
            if (digitRun(text, i) >= 2) {
                s.push_back(text.mid(i, 2).toInt());
                i += 2;
                continue;
            }
            s.push_back(kCodeB);
            emC = false;
        }
        if (comecaC(i)) {
            // An odd run leaves its first digit in set B, so that the rest pairs.
            if (digitRun(text, i) % 2 == 1) {
                s.push_back(text[i].unicode() - 32);
                ++i;
            }
            s.push_back(kCodeC);
            emC = true;
            continue;
        }
        s.push_back(text[i].unicode() - 32);
        ++i;
    }
    int soma = s.front();
    for (size_t k = 1; k < s.size(); ++k) soma += int(k) * s[k];
    s.push_back(soma % 103);
    s.push_back(kStop);
    return s;
}

QString code128Widths(int symbol)
{
    if (symbol < 0 || symbol >= int(kWidths.size()))
        throw Error(QStringLiteral("Símbolo %1 fora do Code 128.").arg(symbol));
    return QString::fromLatin1(kWidths[size_t(symbol)]);
}

QImage code128Image(const QString& text)
{
    const std::vector<int> simbolos = code128Symbols(text);
    std::vector<bool> modulos(kQuiet, false);
    for (int v : simbolos) {
        const char* w = kWidths[size_t(v)];
        for (int k = 0; w[k]; ++k)
            modulos.insert(modulos.end(), size_t(w[k] - '0'), k % 2 == 0);
    }
    modulos.insert(modulos.end(), kQuiet, false);

    QImage imagem(int(modulos.size()), 1, QImage::Format_RGB32);
    for (int x = 0; x < imagem.width(); ++x)
        imagem.setPixel(x, 0, modulos[size_t(x)] ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return imagem;
}

} // namespace tulva::platform
