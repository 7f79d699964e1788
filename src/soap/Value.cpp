// Contract values and lists: slots by descriptor, specified flags, owned children.
#include "soap/Value.h"

#include "platform/Error.h"

namespace tulva::soap {

using platform::Error;

namespace {

// Wording for the kind-mismatch messages of List::checkKind and Value::checked. The switch has no
// default label, so a compiler that warns about unhandled enumerators can point out a Kind added
// later; Undeclared leaves the switch for the final return.
QString NomeDoTipo(Kind k)
{
    switch (k) {
    case Kind::String: return QStringLiteral("texto");
    case Kind::Int: return QStringLiteral("int");
    case Kind::Long: return QStringLiteral("long");
    case Kind::Short: return QStringLiteral("short");
    case Kind::UnsignedByte: return QStringLiteral("unsignedByte");
    case Kind::Boolean: return QStringLiteral("boolean");
    case Kind::Double: return QStringLiteral("double");
    case Kind::Decimal: return QStringLiteral("decimal");
    case Kind::DateTime: return QStringLiteral("dateTime");
    case Kind::AnyType: return QStringLiteral("anyType");
    case Kind::Bytes: return QStringLiteral("base64Binary");
    case Kind::Enumeration: return QStringLiteral("enumeração");
    case Kind::Contract: return QStringLiteral("contrato");
    case Kind::List: return QStringLiteral("lista");
    case Kind::Undeclared: break;
    }
    return QStringLiteral("tipo não declarado");
}

// Null when the datum holds another alternative, which covers an unset slot and a nil (both
// std::monostate). The getters below turn that null into their default. The pointer leads into d
// itself and dies once that datum is replaced.
template <class T>
const T* Get(const Datum& d)
{
    return std::get_if<T>(&d);
}

// Turns an enumeration value's name into its position in the type, the form in which enumerations
// are stored. onde serves just the error text: the list type's name, or "contract.element" when
// called from setEnum.
int Ordinal(const Type& enumeracao, QStringView nome, const QString& onde)
{
    const int i = enumeracao.valueIndex(nome);
    if (i < 0) throw Error(QStringLiteral("%1 não é um valor de %2 (%3).").arg(nome, enumeracao.name, onde));
    return i;
}

} // namespace

std::optional<Decimal> Decimal::parse(QStringView text)
{
    // xs:decimal: (+|-)? (digits (. digits?)? | . digits)
    qsizetype i = 0;
    // At most one sign is consumed, so in "+-5" the scan stops at the second sign and the text is
    // refused.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype inteiros = 0, fracao = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i, ++inteiros;
    // Digits are optional on either side of the point: "7." counts 1 and 0, "-.5" counts 0 and 1,
    // and both are accepted.
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i, ++fracao;
    }
    // The whole text must have been consumed and hold at least one digit. "1e3" stops at i = 1 of
    // 3 and a leading space stops at 0, so both give nullopt; "." is consumed entirely but counts
    // 0 + 0 digits.
    if (i != text.size() || inteiros + fracao == 0) return std::nullopt;
    Decimal d;
    // Kept character for character, sign and trailing zeros included, so the defaulted operator==
    // finds "1.0" and "1.00" different.
    d.text_ = text.toString();
    return d;
}

// ---- List

List::List(const Type& listType) : type_(&listType)
{
    // checkKind and itemType dereference item without a test, so a list type lacking one is
    // refused here. The list keeps a pointer to listType, which must therefore outlive it.
    if (listType.kind != Kind::List || !listType.item) throw Error(QStringLiteral("%1 não é um tipo de lista.").arg(listType.name));
}

// Defaulted here rather than in the header, where Value is still incomplete at List's definition:
// destroying an item may delete a Value.
List::List(List&&) noexcept = default;
List& List::operator=(List&&) noexcept = default;
List::~List() = default;

// Takes the datum as it comes. One whose alternative does not match the item type would later read
// as the default, since the getters look for their own alternative.
void List::appendDatum(Datum&& d) { items_.push_back(std::move(d)); }

void List::checkKind(Kind k) const
{
    // Kinds must match exactly, with no widening: appendInt on a list of long raises instead of
    // storing the number.
    if (type_->item->kind != k)
        throw Error(QStringLiteral("Os itens de %1 são do tipo %2, não %3.").arg(type_->name, NomeDoTipo(type_->item->kind), NomeDoTipo(k)));
}

// The check stands before the comma operator, so a mismatch throws before the list grows. Int,
// Long and enumeration items all go into the qint64 alternative, the one toLong looks for.
void List::appendText(const QString& v) { checkKind(Kind::String), items_.emplace_back(v); }
void List::appendInt(qint32 v) { checkKind(Kind::Int), items_.emplace_back(qint64(v)); }
void List::appendLong(qint64 v) { checkKind(Kind::Long), items_.emplace_back(v); }
void List::appendBoolean(bool v) { checkKind(Kind::Boolean), items_.emplace_back(v); }
void List::appendDouble(double v) { checkKind(Kind::Double), items_.emplace_back(v); }
void List::appendDecimal(const Decimal& v) { checkKind(Kind::Decimal), items_.emplace_back(v); }
void List::appendDateTime(const QDateTime& v) { checkKind(Kind::DateTime), items_.emplace_back(v); }
void List::appendEnum(QStringView valueName)
{
    checkKind(Kind::Enumeration);
    items_.emplace_back(qint64(Ordinal(*type_->item, valueName, type_->name)));
}
void List::appendAny(const QVariant& v)
{
    checkKind(Kind::AnyType);
    // A null variant becomes a nil item instead of being dropped, so the positions of the other
    // items hold.
    if (v.isNull()) items_.emplace_back(std::monostate());
    else items_.emplace_back(std::make_unique<QVariant>(v));
}

// The item getters do not check the kind: a nil item or one of another alternative gives the
// default. The index is not checked either and must lie in 0 to size() - 1.
QString List::text(qsizetype i) const
{
    const QString* s = Get<QString>(at(i));
    return s ? *s : QString();
}
qint32 List::toInt(qsizetype i) const { return qint32(toLong(i)); }
qint64 List::toLong(qsizetype i) const
{
    const qint64* v = Get<qint64>(at(i));
    return v ? *v : 0;
}
bool List::toBoolean(qsizetype i) const
{
    const bool* v = Get<bool>(at(i));
    return v && *v;
}
double List::toDouble(qsizetype i) const
{
    const double* v = Get<double>(at(i));
    return v ? *v : 0.0;
}
std::optional<Decimal> List::decimal(qsizetype i) const
{
    const Decimal* v = Get<Decimal>(at(i));
    return v ? std::optional<Decimal>(*v) : std::nullopt;
}
std::optional<QDateTime> List::dateTime(qsizetype i) const
{
    const QDateTime* v = Get<QDateTime>(at(i));
    return v ? std::optional<QDateTime>(*v) : std::nullopt;
}
// Goes through toLong, so a nil item counts as ordinal 0 and gives the first name. An ordinal
// beyond the type's values gives an empty text.
QString List::enumName(qsizetype i) const
{
    const qint64 o = toLong(i);
    return o >= 0 && o < itemType().values.size() ? itemType().values[o] : QString();
}
QVariant List::any(qsizetype i) const
{
    const auto* v = Get<std::unique_ptr<QVariant>>(at(i));
    return v && *v ? **v : QVariant();
}

Value& List::appendNew()
{
    checkKind(Kind::Contract);
    auto novo = std::make_unique<Value>(*type_->item);
    // Taken before the move empties novo. The reference survives later appends, because a growing
    // vector relocates the unique_ptr and not the Value it points to.
    Value& r = *novo;
    items_.emplace_back(std::move(novo));
    return r;
}

Value* List::append(std::unique_ptr<Value> item)
{
    checkKind(Kind::Contract);
    // Types are compared by address: the item must have been built from the very Type object the
    // list refers to, not from an equal copy. On a mismatch the item is freed with the parameter
    // and the list stays as it was.
    if (item && &item->type() != type_->item)
        throw Error(QStringLiteral("Os itens de %1 são %2, não %3.").arg(type_->name, type_->item->name, item->type().name));
    Value* r = item.get();
    if (item) items_.emplace_back(std::move(item));
    else items_.emplace_back(std::monostate());
    return r;
}

const Value* List::contract(qsizetype i) const
{
    const auto* v = Get<std::unique_ptr<Value>>(at(i));
    return v ? v->get() : nullptr;
}

Value* List::contract(qsizetype i)
{
    // Accesses items_ directly because at() gives const access. Null for a nil item.
    auto* v = std::get_if<std::unique_ptr<Value>>(&items_[size_t(i)]);
    return v ? v->get() : nullptr;
}

// ---- Value

Value::Value(const Type& contract) : type_(&contract), slots_(contract.elements.size())
{
    // slots_ has one entry per element of the type, which is what lets an index from elementIndex
    // address both vectors.
    if (contract.kind != Kind::Contract) throw Error(QStringLiteral("%1 não é um contrato.").arg(contract.name));
}

// A Value moved from by construction keeps its type pointer but has no slots left, so its elements
// must not be read or set until it is assigned a new value.
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
// The slots' objects (nested contracts, lists and their items) go with their holder, in element
// order, each list's items before the list.
Value::~Value() = default;

int Value::index(QStringView element) const
{
    const int i = type_->elementIndex(element);
    if (i < 0) throw Error(QStringLiteral("O contrato %1 não tem o elemento %2.").arg(type_->name, element));
    return i;
}

bool Value::specified(int i) const
{
    // A required element answers true even when nothing was stored in it, so the flag
    // distinguishes set from unset just for optional elements.
    return !isOptional(type_->elements[size_t(i)].occurs) || slots_[size_t(i)].specified;
}

// Common gate of the named getters and setters: resolves the name, then demands the exact kind, so
// toInt on a Long element raises instead of converting. The index returned is valid for slots_.
int Value::checked(QStringView element, Kind k) const
{
    const int i = index(element);
    const Kind tem = type_->elements[size_t(i)].type->kind;
    if (tem != k)
        throw Error(QStringLiteral("O elemento %1 de %2 é do tipo %3, não %4.").arg(element, type_->name, NomeDoTipo(tem), NomeDoTipo(k)));
    return i;
}

// The check runs before store, so a wrong name or kind leaves the slot's value and flag unchanged.
void Value::put(QStringView element, Kind k, Datum&& d) { store(checked(element, k), std::move(d)); }

void Value::setText(QStringView e, const QString& v) { put(e, Kind::String, v); }
// The integer kinds share the qint64 alternative; the matching getter casts back to the element's
// width.
void Value::setInt(QStringView e, qint32 v) { put(e, Kind::Int, qint64(v)); }
void Value::setLong(QStringView e, qint64 v) { put(e, Kind::Long, v); }
void Value::setShort(QStringView e, qint16 v) { put(e, Kind::Short, qint64(v)); }
void Value::setUnsignedByte(QStringView e, quint8 v) { put(e, Kind::UnsignedByte, qint64(v)); }
void Value::setBoolean(QStringView e, bool v) { put(e, Kind::Boolean, v); }
void Value::setDouble(QStringView e, double v) { put(e, Kind::Double, v); }
void Value::setDecimal(QStringView e, std::optional<Decimal> v)
{
    // Both branches reach store, so nullopt also marks the element specified. decimal() returns
    // nullopt for unset and nil alike; for an optional element stored() tells them apart.
    if (v) put(e, Kind::Decimal, std::move(*v));
    else put(e, Kind::Decimal, std::monostate());
}
void Value::setDateTime(QStringView e, std::optional<QDateTime> v)
{
    // An optional that holds an invalid QDateTime is an error, not a nil: a nil has to be asked
    // for with nullopt.
    if (v && !v->isValid()) throw Error(QStringLiteral("Data e hora inválida para %1 de %2.").arg(e, type_->name));
    if (v) put(e, Kind::DateTime, *v);
    else put(e, Kind::DateTime, std::monostate());
}
void Value::setBytes(QStringView e, const QByteArray& v) { put(e, Kind::Bytes, v); }
void Value::setAny(QStringView e, const QVariant& v)
{
    if (v.isNull()) put(e, Kind::AnyType, std::monostate());
    else put(e, Kind::AnyType, std::make_unique<QVariant>(v));
}
void Value::setEnum(QStringView e, QStringView valueName)
{
    const int i = checked(e, Kind::Enumeration);
    store(i, qint64(Ordinal(*type_->elements[size_t(i)].type, valueName, type_->name + u'.' + e.toString())));
}
void Value::setOrdinal(QStringView e, int ordinal)
{
    const int i = checked(e, Kind::Enumeration);
    const Type& t = *type_->elements[size_t(i)].type;
    // Valid ordinals run from 0 to size - 1: with three values, 2 is accepted and 3 raises.
    if (ordinal < 0 || ordinal >= t.values.size())
        throw Error(QStringLiteral("%1 não é um ordinal de %2 (%3.%4).").arg(ordinal).arg(t.name, type_->name, e));
    store(i, qint64(ordinal));
}

Value* Value::setContract(QStringView e, std::unique_ptr<Value> v)
{
    const int i = checked(e, Kind::Contract);
    const Type* t = type_->elements[size_t(i)].type;
    // Same identity test by address as in List::append. It precedes store, so after a mismatch the
    // element still holds its former contract, while the one handed over is freed.
    if (v && &v->type() != t)
        throw Error(QStringLiteral("O elemento %1 de %2 é um %3, não %4.").arg(e, type_->name, t->name, v->type().name));
    Value* r = v.get();
    if (v) store(i, std::move(v));
    else store(i, std::monostate());
    return r;
}

// Calling this again for the same element frees the earlier contract, and references or pointers
// to it dangle. To go on filling an existing one, fetch it with contract().
Value& Value::newContract(QStringView e)
{
    const int i = checked(e, Kind::Contract);
    auto novo = std::make_unique<Value>(*type_->elements[size_t(i)].type);
    Value& r = *novo;
    store(i, std::move(novo));
    return r;
}

List& Value::newList(QStringView e)
{
    const int i = checked(e, Kind::List);
    auto nova = std::make_unique<List>(*type_->elements[size_t(i)].type);
    List& r = *nova;
    // The former list is destroyed here with its items, so pointers into them end too.
    store(i, std::move(nova));
    return r;
}

QString Value::text(QStringView e) const
{
    const QString* s = Get<QString>(datum(checked(e, Kind::String)));
    return s ? *s : QString();
}
qint32 Value::toInt(QStringView e) const
{
    const qint64* v = Get<qint64>(datum(checked(e, Kind::Int)));
    return v ? qint32(*v) : 0;
}
qint64 Value::toLong(QStringView e) const
{
    const qint64* v = Get<qint64>(datum(checked(e, Kind::Long)));
    return v ? *v : 0;
}
qint16 Value::toShort(QStringView e) const
{
    const qint64* v = Get<qint64>(datum(checked(e, Kind::Short)));
    return v ? qint16(*v) : 0;
}
quint8 Value::toUnsignedByte(QStringView e) const
{
    const qint64* v = Get<qint64>(datum(checked(e, Kind::UnsignedByte)));
    return v ? quint8(*v) : 0;
}
bool Value::toBoolean(QStringView e) const
{
    const bool* v = Get<bool>(datum(checked(e, Kind::Boolean)));
    return v && *v;
}
double Value::toDouble(QStringView e) const
{
    const double* v = Get<double>(datum(checked(e, Kind::Double)));
    return v ? *v : 0.0;
}
std::optional<Decimal> Value::decimal(QStringView e) const
{
    const Decimal* v = Get<Decimal>(datum(checked(e, Kind::Decimal)));
    return v ? std::optional<Decimal>(*v) : std::nullopt;
}
std::optional<QDateTime> Value::dateTime(QStringView e) const
{
    const QDateTime* v = Get<QDateTime>(datum(checked(e, Kind::DateTime)));
    return v ? std::optional<QDateTime>(*v) : std::nullopt;
}
QByteArray Value::bytes(QStringView e) const
{
    const QByteArray* v = Get<QByteArray>(datum(checked(e, Kind::Bytes)));
    return v ? *v : QByteArray();
}
QVariant Value::any(QStringView e) const
{
    const auto* v = Get<std::unique_ptr<QVariant>>(datum(checked(e, Kind::AnyType)));
    return v && *v ? **v : QVariant();
}
int Value::ordinal(QStringView e) const
{
    const qint64* v = Get<qint64>(datum(checked(e, Kind::Enumeration)));
    return v ? int(*v) : 0;
}
QString Value::enumName(QStringView e) const
{
    const int i = checked(e, Kind::Enumeration);
    // An unset or nil element has no qint64 and is read as ordinal 0, the first value, in
    // agreement with ordinal().
    const qint64* v = Get<qint64>(datum(i));
    return type_->elements[size_t(i)].type->values.value(v ? int(*v) : 0);
}
const Value* Value::contract(QStringView e) const
{
    const auto* v = Get<std::unique_ptr<Value>>(datum(checked(e, Kind::Contract)));
    return v ? v->get() : nullptr;
}
Value* Value::contract(QStringView e)
{
    // Changes made through this pointer need no new flag: a contract enters a slot through
    // store(), which has already marked it specified.
    auto* v = std::get_if<std::unique_ptr<Value>>(&slots_[size_t(checked(e, Kind::Contract))].value);
    return v ? v->get() : nullptr;
}
const List* Value::list(QStringView e) const
{
    const auto* v = Get<std::unique_ptr<List>>(datum(checked(e, Kind::List)));
    return v ? v->get() : nullptr;
}

// Does not create a list: null means unset or nil, and newList must come first when items are to
// be added.
List* Value::list(QStringView e)
{
    auto* v = std::get_if<std::unique_ptr<List>>(&slots_[size_t(checked(e, Kind::List))].value);
    return v ? v->get() : nullptr;
}

} // namespace tulva::soap
