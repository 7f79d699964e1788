// A dataset's field: its value read and written as text, number, date or money.
#include "platform/Field.h"

#include "platform/Dataset.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

#include <QRegularExpression>

#include <climits>
#include <cmath>

namespace tulva::platform {

namespace {

bool isCurrency(const QVariant& v) { return v.metaType() == QMetaType::fromType<Currency>(); }

QString floatText(double d)
{
    // Up to 15 significant digits (every digit a double holds exactly), with the decimal comma.
    QString s = QString::number(d, 'g', 15);
    if (s.contains(u'e')) s = QString::number(d, 'f', 15).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return s.replace(u'.', u',');
}

[[noreturn]] void refuse(const Field& f, const QVariant& v)
{
    throw Error(QStringLiteral("'%1' não é um valor válido para o campo %2").arg(textOf(v), f.name()));
}

std::optional<QDateTime> parseDateTime(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(format));
        if (dt.isValid()) return dt;
    }
    const QDateTime iso = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (iso.isValid()) return iso;
    return std::nullopt;
}

} // namespace

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

QString textOf(const QVariant& v)
{
    if (isNull(v)) return {};
    if (isCurrency(v)) return v.value<Currency>().toString(u',');
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: return floatText(v.toDouble());
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0)) return dt.toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

QString formatNumber(const QString& mask, double value)
{
    QString m = mask;
    const bool percent = m.endsWith(u'%');
    if (percent) { m.chop(1); value *= 100; }
    // A text after the number's own characters ("#,##0.0000 UN") is written after the number.
    qsizetype fim = m.size();
    while (fim > 0 && !QStringView(u"#0,.").contains(m.at(fim - 1))) --fim;
    const QString sufixo = m.mid(fim);
    m.truncate(fim);
    const qsizetype point = m.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(m.size() - point - 1);
    const bool thousands = m.contains(u',');
    // The mask's ',' asks for thousands separators: '.' in the library's format, ',' for decimals.
    QString digits = QString::number(std::fabs(value), 'f', decimals);
    QString whole = digits.section(u'.', 0, 0);
    // Each '0' of the whole part is a digit always shown: "#00000" writes 221 as 00221.
    const qsizetype minimo = (point < 0 ? m : m.left(point)).count(u'0');
    if (whole.size() < minimo) whole = QString(minimo - whole.size(), u'0') + whole;
    const QString fraction = decimals ? digits.section(u'.', 1, 1) : QString();
    if (thousands)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, u'.');
    QString out = whole;
    if (decimals) out += u',' + fraction;
    if (value < 0 && QString(digits).remove(u'0').remove(u'.').size() > 0) out.prepend(u'-');
    return (percent ? out + u'%' : out) + sufixo;
}

Field::Field(Dataset* dataset, QString name, FieldType type, int size, FieldKind kind)
    : dataset_(dataset), name_(std::move(name)), type_(type), size_(size), kind_(kind)
{
    if (kind_ != FieldKind::Data) providerFlags = ProviderFlags::none();
}

QVariant Field::value() const
{
    if (kind_ == FieldKind::Lookup) {
        if (!lookupDataset) return {};
        QVariantList keys;
        for (const QString& k : keyFields.split(u';', Qt::SkipEmptyParts)) keys << dataset_->field(k.trimmed()).value();
        return lookupDataset->lookup(lookupKeyFields, keys, lookupResultField);
    }
    return dataset_->valueOf(*this);
}

QVariant Field::oldValue() const { return dataset_->oldValueOf(*this); }

bool Field::isNull() const
{
    if (kind_ != FieldKind::Lookup) return dataset_->isNullOf(*this);
    const QVariant v = value();
    return !v.isValid() || v.isNull();
}

void Field::setValue(const QVariant& v) { dataset_->setValueOf(*this, v); }

QVariant Field::convert(const QVariant& v) const
{
    if (!v.isValid() || v.isNull()) return {};
    const bool text = v.typeId() == QMetaType::QString;
    switch (type_) {
    case FieldType::String: case FieldType::Memo: case FieldType::Unknown: {
        QString s = text ? v.toString() : textOf(v);
        // The product's SQL was written for a database where an empty text is Null; a field
        // keeps that rule, so "IS NULL" finds what the user emptied.
        if (s.isEmpty()) return {};
        if (dataset_->truncateStrings_ && size_ > 0 && s.size() > size_) s.truncate(size_);
        return s;
    }
    case FieldType::Integer: case FieldType::LargeInt: {
        qint64 n = 0;
        if (text) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty()) return {};
            bool ok = false;
            n = s.toLongLong(&ok);
            if (!ok) refuse(*this, v);
        } else if (isCurrency(v)) {
            n = static_cast<qint64>(std::nearbyint(v.value<Currency>().toDouble()));
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            const double d = v.toDouble();
            if (!std::isfinite(d) || std::fabs(d) > 9.2e18) refuse(*this, v);
            n = static_cast<qint64>(std::nearbyint(d)); // half to even (banker's rounding)
        } else {
            bool ok = false;
            n = v.toLongLong(&ok);
            if (!ok) refuse(*this, v);
        }
        if (type_ == FieldType::Integer) {
            if (n < INT_MIN || n > INT_MAX) refuse(*this, v);
            return static_cast<int>(n);
        }
        return static_cast<qlonglong>(n);
    }
    case FieldType::Float: {
        if (text) {
            if (v.toString().trimmed().isEmpty()) return {};
            const auto d = parseDecimal(v.toString());
            if (!d) refuse(*this, v);
            return *d;
        }
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok || !std::isfinite(d)) refuse(*this, v);
        return d;
    }
    case FieldType::Numeric: case FieldType::Currency: {
        if (isCurrency(v)) return v;
        if (text) {
            if (v.toString().trimmed().isEmpty()) return {};
            if (auto c = Currency::parse(v.toString())) return QVariant::fromValue(*c);
            if (type_ == FieldType::Numeric)
                if (auto d = parseDecimal(v.toString())) return *d;
            refuse(*this, v);
        }
        switch (v.typeId()) {
        case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        case QMetaType::Long: case QMetaType::Short: {
            const qlonglong n = v.toLongLong();
            if (std::llabs(n) < 900000000000000LL) return QVariant::fromValue(Currency::fromUnits(n * Currency::kScale));
            return static_cast<double>(n);
        }
        default: break;
        }
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok || !std::isfinite(d)) refuse(*this, v);
        // A money column rounds to its four decimals; a NUMERIC keeps the double it was given.
        if (type_ == FieldType::Currency) return QVariant::fromValue(Currency::fromDouble(d));
        return d;
    }
    case FieldType::Boolean: {
        if (text) {
            const QString s = v.toString().trimmed().toUpper();
            if (s.isEmpty()) return {};
            if (s.startsWith(u'T') || s.startsWith(u'Y') || s.startsWith(u'S') || s == u"1") return true;
            if (s.startsWith(u'F') || s.startsWith(u'N') || s == u"0") return false;
            refuse(*this, v);
        }
        return v.toBool();
    }
    case FieldType::Date: {
        if (v.typeId() == QMetaType::QDate) return v;
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
        if (text) {
            if (v.toString().trimmed().isEmpty()) return {};
            if (auto dt = parseDateTime(v.toString())) return dt->date();
        }
        refuse(*this, v);
    }
    case FieldType::DateTime: {
        if (v.typeId() == QMetaType::QDateTime) return v;
        if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
        if (text) {
            if (v.toString().trimmed().isEmpty()) return {};
            if (auto dt = parseDateTime(v.toString())) return *dt;
        }
        refuse(*this, v);
    }
    case FieldType::Time: {
        if (v.typeId() == QMetaType::QTime) return v;
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().time();
        if (text) {
            const QTime t = QTime::fromString(v.toString().trimmed(), Qt::ISODateWithMs);
            if (t.isValid()) return t;
        }
        refuse(*this, v);
    }
    case FieldType::Blob:
        if (v.typeId() == QMetaType::QByteArray) return v;
        if (text) return v.toString().toUtf8();
        refuse(*this, v);
    }
    return v;
}

QString Field::asString() const { return textOf(value()); }

qint64 Field::asLargeInt() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull()) return 0;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        bool ok = false;
        const qint64 n = s.toLongLong(&ok);
        if (ok) return n;
        if (auto d = parseDecimal(s)) return static_cast<qint64>(std::nearbyint(*d));
        refuse(*this, v);
    }
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1 : 0;
    if (isCurrency(v) || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return static_cast<qint64>(std::nearbyint(v.toDouble()));
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (!ok) refuse(*this, v);
    return n;
}

int Field::asInteger() const { return static_cast<int>(asLargeInt()); }

double Field::asFloat() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull()) return 0;
    if (v.typeId() == QMetaType::QString) {
        if (v.toString().trimmed().isEmpty()) return 0;
        if (auto d = parseDecimal(v.toString())) return *d;
        refuse(*this, v);
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) refuse(*this, v);
    return d;
}

Currency Field::asCurrency() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull()) return {};
    if (isCurrency(v)) return v.value<Currency>();
    if (v.typeId() == QMetaType::QString) {
        if (auto c = Currency::parse(v.toString())) return *c;
        if (auto d = parseDecimal(v.toString())) return Currency::fromDouble(*d);
        refuse(*this, v);
    }
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return Currency::fromUnits(v.toLongLong()) * Currency::kScale;
    return Currency::fromDouble(asFloat());
}

QDate Field::asDate() const { return asDateTime().date(); }

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QString:
        if (auto dt = parseDateTime(v.toString())) return *dt;
        break;
    default: break;
    }
    refuse(*this, v);
}

bool Field::asBoolean() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull()) return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toUpper();
        if (s.startsWith(u'T') || s.startsWith(u'Y') || s.startsWith(u'S') || s == u"1") return true;
        if (s.isEmpty() || s.startsWith(u'F') || s.startsWith(u'N') || s == u"0") return false;
        refuse(*this, v);
    }
    if (isCurrency(v)) return v.value<Currency>().units() != 0;
    return v.toBool();
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
    return asString().toUtf8();
}

QString Field::displayText() const { return displayText(value()); }

QString Field::displayText(const QVariant& v) const
{
    if (!v.isValid() || v.isNull()) return {};
    if (!displayFormat.isEmpty()) {
        switch (type_) {
        case FieldType::Float: case FieldType::Numeric: case FieldType::Currency:
        case FieldType::Integer: case FieldType::LargeInt: {
            if (isCurrency(v)) return formatNumber(displayFormat, v.value<Currency>().toDouble());
            const double d = v.typeId() == QMetaType::QString ? parseDecimal(v.toString()).value_or(0) : v.toDouble();
            return formatNumber(displayFormat, d);
        }
        case FieldType::Date: case FieldType::DateTime: {
            // The library's display masks: "dd/mm/yyyy hh:nn" (mm is the month, nn the minutes).
            QString f = displayFormat;
            f.replace(QStringLiteral("mm/"), QStringLiteral("MM/")).replace(QStringLiteral("/mm"), QStringLiteral("/MM"));
            f.replace(QStringLiteral("hh:nn"), QStringLiteral("HH:mm")).replace(QStringLiteral("nn"), QStringLiteral("mm"));
            const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
            return dt.toString(f);
        }
        default: break;
        }
    }
    return textOf(v);
}

} // namespace tulva::platform
