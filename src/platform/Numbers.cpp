#include "platform/Numbers.h"

#include <QString>

namespace tulva::platform {

std::optional<double> parseDecimal(QStringView text)
{
    QString s = text.trimmed().toString();
    if (s.isEmpty()) return std::nullopt;
    s.replace(u',', u'.');
    qsizetype i = (s[0] == u'-' || s[0] == u'+') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i].isDigit() && s[i].unicode() < 0x80) digits = true;
        else if (s[i] == u'.' && !point) point = true;
        else return std::nullopt;
    }
    if (!digits) return std::nullopt;
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace tulva::platform
