#pragma once

#include "platform/Currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

namespace tulva::platform {

class Dataset;

// What a field holds. Numeric is the server's NUMERIC: exact (a Currency) when it has at most
// four decimals, else a double; Currency is a money column of an in-memory dataset.
enum class FieldType { Unknown, String, Memo, Integer, LargeInt, Float, Numeric, Currency, Boolean, Date, Time, DateTime, Blob };

enum class FieldKind { Data, Calculated, Lookup };

// How a provider uses a field when it writes a client dataset's changes back: written in
// inserts and updates (update), compared in the WHERE of an update or delete (where), part of
// the key that locates the row (key).
struct ProviderFlags {
    bool update = true;
    bool where = true;
    bool key = false;
    static constexpr ProviderFlags none() { return {false, false, false}; }
    friend bool operator==(const ProviderFlags&, const ProviderFlags&) = default;
};

// One column of a dataset, read and written on the dataset's current row. Reading a Null gives
// neutral values, so that a window never tests for Null first: "" as text, 0 as a number, false,
// an invalid date.
// Texts of numbers use the library's decimal comma ("1234,5"), dates "dd/MM/yyyy".
class Field {
public:
    Field(Dataset* dataset, QString name, FieldType type, int size, FieldKind kind);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const QString& name() const { return name_; }
    FieldType type() const { return type_; }
    FieldKind kind() const { return kind_; }
    int size() const { return size_; }  // characters of a text, 0 when unlimited
    int precision() const { return precision_; }
    int scale() const { return scale_; }
    Dataset& dataset() const { return *dataset_; }
    int slot() const { return slot_; } // where a row keeps the value; -1 for lookup fields
    bool isBlob() const { return type_ == FieldType::Blob || type_ == FieldType::Memo; }

    QVariant value() const; // Null is an invalid QVariant
    void setValue(const QVariant& value);
    bool isNull() const;
    void clear() { setValue(QVariant()); }
    // The value the row had when it was read (or last committed): what the update statement
    // receives as OLD_<name>. Null for an inserted row.
    QVariant oldValue() const;

    QString asString() const;
    int asInteger() const;
    qint64 asLargeInt() const;
    double asFloat() const;
    Currency asCurrency() const;
    QDate asDate() const;
    QDateTime asDateTime() const;
    bool asBoolean() const;
    QByteArray asBytes() const; // blob contents
    void setAsString(const QString& v) { setValue(v); }
    void setAsInteger(int v) { setValue(v); }
    void setAsLargeInt(qint64 v) { setValue(v); }
    void setAsFloat(double v) { setValue(v); }
    void setAsCurrency(Currency v) { setValue(QVariant::fromValue(v)); }
    void setAsDate(const QDate& v) { setValue(v); }
    void setAsDateTime(const QDateTime& v) { setValue(v); }
    void setAsBoolean(bool v) { setValue(v); }
    void setAsBytes(const QByteArray& v) { setValue(v); }

    // The value as a grid shows it: displayFormat applied to numbers ("#,##0.00") and dates.
    QString displayText() const;
    // The same for a value of this field taken from any row (a grid paints rows it is not on).
    QString displayText(const QVariant& value) const;

    // Settings a window gives its fields.
    ProviderFlags providerFlags;
    bool required = false;
    bool readOnly = false;
    bool visible = true;
    QString displayLabel;
    QString displayFormat;
    // What a bound DBEdit lets be typed, in the masks' form "mask;save;blank" ("LLL 0A00",
    // "99-9999-99;0;_"): 0 a digit, 9 an optional digit, L/l a letter, A/a a letter or digit,
    // C/c any character (the capital required), > < upper and lower case, \ the next character as
    // it stands, anything else a literal. save 0 stores only what was typed (the literals left
    // out), otherwise the text as shown; blank is the character of an empty place ("_" unset).
    // EditMask.h reads it.
    QString editMask;
    // Lookup fields: the value of lookupResultField in the row of lookupDataset whose
    // lookupKeyFields equal this dataset's keyFields (names separated by ';'). The lookup
    // dataset must live as long as this field (both belong to the same window).
    Dataset* lookupDataset = nullptr;
    QString keyFields;
    QString lookupKeyFields;
    QString lookupResultField;

    // Field events: onValidate may refuse a value by throwing (the value is not stored);
    // onChange runs after a value is stored.
    std::function<void(Field&)> onValidate;
    std::function<void(Field&)> onChange;

    // Converts a value to what this field stores; throws Error naming the field when it cannot.
    QVariant convert(const QVariant& value) const;

private:
    friend class Dataset;
    friend class RowImage;
    Dataset* dataset_;
    QString name_;
    FieldType type_;
    int size_;
    FieldKind kind_;
    int precision_ = 0;
    int scale_ = 0;
    int slot_ = -1;           // position of the value in a row
    bool persistent_ = false; // defined by the program, not by what a query returned
    bool openedOnce_ = false;
};

// Whether a value is Null as the datasets, the database and the callers give it: an invalid
// QVariant (no value at all) or a null one.
bool isNull(const QVariant& value);
// The library's text of a value (decimal comma, dd/MM/yyyy); "" for Null.
QString textOf(const QVariant& value);
// Formats a number with one of the library's display masks ("#,##0.00", ",0.000", "0.00%").
QString formatNumber(const QString& mask, double value);

} // namespace tulva::platform
