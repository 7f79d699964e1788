// The normalisation of the texts of boleto boxes and barcode fields.
#include "boleto/TextoBoleto.h"

#include "platform/Error.h"
#include "platform/Numbers.h"

#include <QLocale>

namespace tulva::boleto {

namespace {

bool permitido(char16_t c)
{
    if (c == u' ' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
        return true;
    switch (c) {
    case u'`': case u'~': case u'\'': case u'"': case u'!': case u'@': case u'#': case u'$':
    case u'%': case u'^': case u'&': case u'*': case u'(': case u')': case u'_': case u'-':
    case u'+': case u'=': case u'|': case u'/': case u'\\': case u'{': case u'}': case u'[':
    case u']': case u':': case u';': case u',': case u'.': case u'<': case u'>':
        return true;
    default:
        return false;
    }
}

char16_t semAcento(char16_t c)
{
    if (c >= 0xC0 && c <= 0xC4) return u'A';
    if (c == 0xC7) return u'C';
    if (c >= 0xC8 && c <= 0xCB) return u'E';
    if (c >= 0xCC && c <= 0xCF) return u'I';
    if (c == 0xD1) return u'N';
    if (c >= 0xD2 && c <= 0xD6) return u'O';
    if (c >= 0xD9 && c <= 0xDC) return u'U';
    return u' ';
}

bool digitoOuLetraLatina(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

} // namespace

QString AjustaTextoBoleto(QStringView texto, int tamanho, bool preencherDireita, QChar preenchimento)
{
    if (!digitoOuLetraLatina(preenchimento)) preenchimento = u' ';
    preenchimento = preenchimento.toUpper();
    if (tamanho < 0) tamanho = 0;

    // Character by character, so that the text never changes length (an upper case that would
    // spell a letter with two, as "ß", leaves it alone, and it becomes a blank).
    const QStringView t = texto.trimmed();
    const qsizetype k = std::min<qsizetype>(t.size(), tamanho);
    const qsizetype origem = preencherDireita ? 0 : t.size() - k;   // the first or the last k characters
    QString s(tamanho, preenchimento);
    QChar* destino = s.data() + (preencherDireita ? 0 : tamanho - k);
    for (qsizetype i = 0; i < k; ++i) {
        char16_t c = t[origem + i].unicode();
        if (c >= u'a' && c <= u'z') c = c - u'a' + u'A';
        else if (c >= 0x80) c = QChar(c).toUpper().unicode();
        destino[i] = QChar(permitido(c) ? c : semAcento(c));
    }
    return s;
}

QString RemoveZerosEsquerdaBoleto(QStringView texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'-' || (c >= u'1' && c <= u'9')) return texto.mid(i).toString();
    }
    return {};
}

QString MascaraTextoBoleto(QStringView texto, QStringView mascara)
{
    // Only the mask part matters here: the stored texts hold the data characters alone.
    QStringView m = mascara;
    QChar branco = u' ';
    if (const qsizetype p = mascara.indexOf(u';'); p >= 0) {
        m = mascara.left(p);
        const qsizetype q = mascara.indexOf(u';', p + 1);
        if (q >= 0 && q + 1 < mascara.size()) branco = mascara[q + 1];
    }
    bool direita = false;
    if (m.startsWith(u'!')) {
        direita = true;
        m = m.mid(1);
    }

    struct Posicao { bool dado; QChar literal; };
    std::vector<Posicao> posicoes;
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == u'\\' && i + 1 < m.size()) {
            posicoes.push_back({false, m[++i]});
        } else if (QStringView(u"#09AaCcLl").contains(c)) {
            posicoes.push_back({true, {}});
        } else if (c == u'>' || c == u'<') {
            continue;   // case switches do not take a position
        } else {
            posicoes.push_back({false, c});
        }
    }
    qsizetype vagas = 0;
    for (const auto& p : posicoes) vagas += p.dado ? 1 : 0;

    // Right alignment fills the last positions with the text's last characters.
    qsizetype falta = direita ? std::max<qsizetype>(0, vagas - texto.size()) : 0;
    qsizetype i = direita ? std::max<qsizetype>(0, texto.size() - vagas) : 0;
    QString out;
    for (const auto& p : posicoes) {
        if (!p.dado) { out += p.literal; continue; }
        if (falta > 0) { --falta; out += branco; continue; }
        out += i < texto.size() ? texto[i++] : branco;
    }
    return out;
}

QString ModuloHsbc(QStringView Valor1, QStringView Valor2, QStringView Valor3)
{
    double soma = 0;
    for (QStringView v : {Valor1, Valor2, Valor3}) {
        const auto n = platform::parseDecimal(v);
        if (!n) throw platform::Error(QStringLiteral("\"%1\" não é um número válido").arg(v.toString()));
        soma += *n;
    }
    return QLocale().toString(soma, 'g', 15);
}

} // namespace tulva::boleto
