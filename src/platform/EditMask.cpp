#include "platform/EditMask.h"

namespace tulva::platform {

namespace {

// The mask's parts split at the separators that are not escaped.
QStringList partes(const QString& texto)
{
    QStringList r{QString()};
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char('\\') && i + 1 < texto.size()) {
            r.back() += c;
            r.back() += texto[++i];
        } else if (c == QLatin1Char(';') && r.size() < 3) {
            r.append(QString());
        } else {
            r.back() += c;
        }
    }
    return r;
}

// Characters QLineEdit reads as mask characters: a literal one of them is escaped.
bool especialQt(QChar c) { return QStringLiteral("AaNnXx90Dd#HhBb><!\\;[]{}").contains(c); }

} // namespace

EditMask::EditMask(const QString& text)
{
    if (text.isEmpty()) return;
    const QStringList p = partes(text);
    const QString& mascara = p[0];
    if (p.size() > 1) saveLiterals_ = p[1].trimmed() != QLatin1String("0");
    if (p.size() > 2 && !p[2].isEmpty()) blank_ = p[2][0];
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara[i];
        QString qt; // the place in QLineEdit's form
        Place lugar;
        switch (c.unicode()) {
        case '>':
            if (i + 1 < mascara.size() && mascara[i + 1] == QLatin1Char('<')) {
                ++i;
                inputMask_ += QLatin1Char('!'); // "<>": case as typed again
            } else {
                inputMask_ += c;
            }
            continue;
        case '<': inputMask_ += c; continue;
        case '!': continue; // blanks kept or trimmed: the edit shows them either way
        case 'L': qt = QStringLiteral("A"); lugar.input = lugar.required = true; break;
        case 'l': qt = QStringLiteral("a"); lugar.input = true; break;
        case 'A': qt = QStringLiteral("N"); lugar.input = lugar.required = true; break;
        case 'a': qt = QStringLiteral("n"); lugar.input = true; break;
        case 'C': qt = QStringLiteral("X"); lugar.input = lugar.required = true; break;
        case 'c': qt = QStringLiteral("x"); lugar.input = true; break;
        case '0': qt = QStringLiteral("9"); lugar.input = lugar.required = true; break;
        case '9': qt = QStringLiteral("0"); lugar.input = true; break;
        case '#': qt = QStringLiteral("#"); lugar.input = true; break;
        case '_': lugar.literal = QLatin1Char(' '); qt = QStringLiteral(" "); break;
        case '\\':
            if (i + 1 < mascara.size()) ++i;
            [[fallthrough]];
        default:
            lugar.literal = mascara[i];
            qt = especialQt(mascara[i]) ? QStringLiteral("\\") + mascara[i] : QString(mascara[i]);
            break;
        }
        inputMask_ += qt;
        places_.append(lugar);
    }
    if (places_.isEmpty()) inputMask_.clear();
    else inputMask_ += QLatin1Char(';') + blank_;
}

QString EditMask::value(const QString& shown) const { return valueOf(shown, saveLiterals_); }
QString EditMask::typed(const QString& shown) const { return valueOf(shown, false); }

QString EditMask::valueOf(const QString& shown, bool literals) const
{
    QString r;
    bool digitado = false;
    for (qsizetype i = 0; i < places_.size(); ++i) {
        const Place& p = places_[i];
        const QChar c = i < shown.size() ? shown[i] : blank_;
        if (!p.input) {
            if (literals) r += p.literal;
        } else if (c != blank_ && c != QLatin1Char(' ')) {
            r += c;
            digitado = true;
        } else if (literals) {
            r += QLatin1Char(' ');
        }
    }
    if (!digitado) return {};
    while (r.endsWith(QLatin1Char(' '))) r.chop(1);
    return r;
}

bool EditMask::acceptable(const QString& shown) const
{
    if (value(shown).isEmpty()) return true;
    for (qsizetype i = 0; i < places_.size(); ++i) {
        const QChar c = i < shown.size() ? shown[i] : blank_;
        if (places_[i].required && (c == blank_ || c == QLatin1Char(' '))) return false;
    }
    return true;
}

} // namespace tulva::platform
