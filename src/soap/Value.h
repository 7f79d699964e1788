#pragma once

// A data contract's value: one slot per element of its catalogue type, in wire order, each with
// its specified flag. Nested contracts, lists and the variants of anyType are owned by the slot
// that holds them (std::unique_ptr) and destroyed with it; decimals and dateTimes are held by
// value. A setter stores its value and marks the element specified; replacing an object frees
// the one it replaces, so every object has exactly one holder.

#include "soap/Catalogue.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tulva::soap {

class Value;
class List;

// A decimal held as its exact text in the xs:decimal form (optional sign, digits, optional point
// and fraction digits): written as given, never through a binary float.
class Decimal {
public:
    static std::optional<Decimal> parse(QStringView text); // nullopt when the text is not xs:decimal
    const QString& text() const { return text_; }
    friend bool operator==(const Decimal&, const Decimal&) = default;

private:
    QString text_;
};

// What a slot or a list item holds: nothing (an unset object, a nil), a text, an integer (int,
// long, short, unsignedByte, an enumeration's ordinal), a flag, a double, a decimal, a dateTime, bytes, the variant of
// an anyType, a contract or a list.
using Datum = std::variant<std::monostate, QString, qint64, bool, double, Decimal, QDateTime, QByteArray, std::unique_ptr<QVariant>,
                           std::unique_ptr<Value>, std::unique_ptr<List>>;

// The items of a list element, of the list type's item type, in order.
class List {
public:
    explicit List(const Type& listType);
    List(List&&) noexcept;
    List& operator=(List&&) noexcept;
    ~List();

    const Type& type() const { return *type_; }
    const Type& itemType() const { return *type_->item; }
    qsizetype size() const { return qsizetype(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

    // Items of a list of texts, numbers, flags, decimals, dateTimes, enumeration values or
    // variants; an item of another kind than the list's raises platform::Error.
    void appendText(const QString& v);
    void appendInt(qint32 v);
    void appendLong(qint64 v);
    void appendBoolean(bool v);
    void appendDouble(double v);
    void appendDecimal(const Decimal& v);
    void appendDateTime(const QDateTime& v);
    void appendEnum(QStringView valueName); // a name the enumeration does not list raises Error
    void appendAny(const QVariant& v);
    QString text(qsizetype i) const;
    qint32 toInt(qsizetype i) const;
    qint64 toLong(qsizetype i) const;
    bool toBoolean(qsizetype i) const;
    double toDouble(qsizetype i) const;
    std::optional<Decimal> decimal(qsizetype i) const;
    std::optional<QDateTime> dateTime(qsizetype i) const;
    QString enumName(qsizetype i) const;
    QVariant any(qsizetype i) const;

    // Items of a list of contracts: a new item, owned by the list; or one handed over (null: a
    // nil item).
    Value& appendNew();
    Value* append(std::unique_ptr<Value> item);
    const Value* contract(qsizetype i) const;
    Value* contract(qsizetype i);

    const Datum& at(qsizetype i) const { return items_[size_t(i)]; }
    void appendDatum(Datum&& d); // the reader's append: no kind check

private:
    void checkKind(Kind k) const;
    const Type* type_;
    std::vector<Datum> items_;
};

class Value {
public:
    explicit Value(const Type& contract); // every element unset
    Value(Value&&) noexcept;
    Value& operator=(Value&&) noexcept;
    ~Value();

    const Type& type() const { return *type_; }
    // The element's index; a name the contract lacks raises platform::Error (names are matched
    // case-sensitively, as on the wire).
    int index(QStringView element) const;

    // Whether the element was set (or read from a reply): the specified flag the writer consults
    // for an optional element. A required element is always written.
    bool stored(QStringView element) const { return specified(index(element)); }

    // Setters store the value and mark the element specified, also when it equals the default.
    // A setter of another kind than the element's raises platform::Error.
    void setText(QStringView element, const QString& v);
    void setInt(QStringView element, qint32 v);
    void setLong(QStringView element, qint64 v);
    void setShort(QStringView element, qint16 v);
    void setUnsignedByte(QStringView element, quint8 v);
    void setBoolean(QStringView element, bool v);
    void setDouble(QStringView element, double v);
    void setDecimal(QStringView element, std::optional<Decimal> v);   // nullopt: specified with no value (nil)
    void setDateTime(QStringView element, std::optional<QDateTime> v); // nullopt: specified with no value (nil)
    void setBytes(QStringView element, const QByteArray& v);
    void setAny(QStringView element, const QVariant& v);               // a null variant: nil
    void setEnum(QStringView element, QStringView valueName);          // a name the enumeration does not list raises Error
    void setOrdinal(QStringView element, int ordinal);
    // A nested contract handed over (null: specified with no contract, nil); the one it replaces is
    // freed. Returns the stored contract.
    Value* setContract(QStringView element, std::unique_ptr<Value> v);
    Value& newContract(QStringView element);  // a new contract of the element's type, stored
    List& newList(QStringView element);       // a new empty list stored (the one it replaces freed)

    // Getters read the default of an unset element: empty text, 0, false, the first enumeration
    // value, no object, an empty list.
    QString text(QStringView element) const;
    qint32 toInt(QStringView element) const;
    qint64 toLong(QStringView element) const;
    qint16 toShort(QStringView element) const;
    quint8 toUnsignedByte(QStringView element) const;
    bool toBoolean(QStringView element) const;
    double toDouble(QStringView element) const;
    std::optional<Decimal> decimal(QStringView element) const;
    std::optional<QDateTime> dateTime(QStringView element) const;
    QByteArray bytes(QStringView element) const;
    QVariant any(QStringView element) const;
    QString enumName(QStringView element) const;
    int ordinal(QStringView element) const;
    const Value* contract(QStringView element) const;
    Value* contract(QStringView element);
    const List* list(QStringView element) const; // null when none is held (unset or nil)
    List* list(QStringView element);

    // By index, for the writer, the reader and generic walkers.
    bool specified(int i) const;
    const Datum& datum(int i) const { return slots_[size_t(i)].value; }
    void store(int i, Datum&& d) // the reader's setter: no kind check, the element marked specified
    {
        slots_[size_t(i)].value = std::move(d);
        slots_[size_t(i)].specified = true;
    }

private:
    struct Slot {
        Datum value;
        bool specified = false;
    };
    int checked(QStringView element, Kind k) const;
    void put(QStringView element, Kind k, Datum&& d);
    const Type* type_;
    std::vector<Slot> slots_;
};

} // namespace tulva::soap
