// The common part of every dataset: fields, rows, navigation, editing, filters, order, cached updates.
#include "platform/Dataset.h"

#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tulva::platform {

// ---------------------------------------------------------------------------------------------
// Filter expressions

namespace {

// Orders two values of one field: numbers as numbers, dates as dates, the rest as text.
int compareValues(const QVariant& a, const QVariant& b, bool caseInsensitive)
{
    // A null equals another null and comes before a value, so sorting puts rows without a value
    // first. The case flag matters just for the text comparison at the end.
    if (isNull(a) || isNull(b)) return isNull(a) == isNull(b) ? 0 : (isNull(a) ? -1 : 1);
    const auto number = [](const QVariant& v) {
        return v.metaType() == QMetaType::fromType<Currency>() || v.typeId() == QMetaType::Int
            || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
    };
    const bool curA = a.metaType() == QMetaType::fromType<Currency>();
    const bool curB = b.metaType() == QMetaType::fromType<Currency>();
    // Two Currency values are compared as such; a Currency against another kind of number goes
    // through double further down.
    if (curA && curB) {
        const auto x = a.value<Currency>(), y = b.value<Currency>();
        return x < y ? -1 : (x == y ? 0 : 1);
    }
    if (number(a) && number(b)) {
        // Whole numbers are compared in 64 bits, because a double cannot tell 9007199254740993
        // from 9007199254740992.
        if ((a.typeId() == QMetaType::LongLong || a.typeId() == QMetaType::Int)
            && (b.typeId() == QMetaType::LongLong || b.typeId() == QMetaType::Int)) {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x == y ? 0 : 1);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x == y ? 0 : 1);
    }
    const auto dateish = [](const QVariant& v) { return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime; };
    if (dateish(a) && dateish(b)) {
        // A plain date counts as midnight, so it equals a date-time of the same day at 00:00 and
        // comes before one at 08:00.
        const QDateTime x = a.typeId() == QMetaType::QDate ? QDateTime(a.toDate(), QTime(0, 0)) : a.toDateTime();
        const QDateTime y = b.typeId() == QMetaType::QDate ? QDateTime(b.toDate(), QTime(0, 0)) : b.toDateTime();
        return x < y ? -1 : (x == y ? 0 : 1);
    }
    if (a.typeId() == QMetaType::QByteArray && b.typeId() == QMetaType::QByteArray)
        return a.toByteArray().compare(b.toByteArray());
    // QString::compare goes by character code and not by locale, so with case counted Z sorts
    // before a.
    return textOf(a).compare(textOf(b), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

bool likeMatch(QStringView text, QStringView pattern, Qt::CaseSensitivity cs)
{
    // '%' any run of characters, '_' one character.
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    // On a mismatch the scan returns to the last '%' and lets it take one more character. With
    // text abcb and pattern a%b, the b at index 1 matches but text remains, so starT moves to 2; c
    // does not match b, starT moves to 3, and the last b ends both.
    while (t < text.size()) {
        // Without the '%' test, a percent sign in the text would be consumed as an ordinary match
        // for the wildcard.
        if (p < pattern.size() && (pattern[p] == u'_' || QStringView(pattern).mid(p, 1).compare(text.mid(t, 1), cs) == 0)
            && pattern[p] != u'%') {
            ++t; ++p;
        } else if (p < pattern.size() && pattern[p] == u'%') {
            starP = p++;
            starT = t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'%') ++p;
    // The text is used up, so the match holds if nothing but '%' was left of the pattern: ab fits
    // ab% but not ab_.
    return p == pattern.size();
}

} // namespace

// Parses a filter once, by recursive descent, into a tree that eval walks for each row tested.
// parseOr calls parseAnd, which calls parseUnary, so OR binds loosest: A = 1 OR B = 2 AND C = 3
// becomes Or(A = 1, And(B = 2, C = 3)). The nodes borrow the dataset's Field objects and read
// their values from whatever row the dataset presents at that moment; Dataset::accepts sets that
// row up.
class FilterExpression {
public:
    FilterExpression(const Dataset& ds, const QString& text) : text_(text)
    {
        root_ = parseOr(ds);
        skipBlanks();
        // Text left over after a complete expression, such as a stray closing parenthesis, makes
        // the filter invalid.
        if (pos_ < text_.size()) fail();
    }

    bool eval(bool caseInsensitive) const { return evalNode(*root_, caseInsensitive); }

private:
    // The kind decides which members are set: And and Or use both children, Not uses left, the
    // null tests use field, and Compare uses field, op and literal.
    struct Node {
        enum Kind { And, Or, Not, Compare, IsNull, IsNotNull } kind;
        QString op;
        Field* field = nullptr;
        QVariant literal;
        std::unique_ptr<Node> left, right;
    };

    [[noreturn]] void fail() const { throw Error(QStringLiteral("Filtro inválido: %1").arg(text_)); }

    void skipBlanks() { while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_; }

    // Consumes the word if it comes next, in upper or lower case. On a mismatch just blanks have
    // been skipped, so the caller can go on to try something else at the same place.
    bool keyword(const char* word)
    {
        skipBlanks();
        const QString w = QString::fromLatin1(word);
        if (text_.mid(pos_, w.size()).compare(w, Qt::CaseInsensitive) != 0) return false;
        const qsizetype end = pos_ + w.size();
        // The word has to end here, or a field name such as ORDEM would be read as OR followed by
        // DEM.
        if (end < text_.size() && (text_[end].isLetterOrNumber() || text_[end] == u'_')) return false;
        pos_ = end;
        return true;
    }

    // The tree leans to the left: for a OR b OR c the root's left child is Or(a, b), so evaluation
    // runs from left to right.
    std::unique_ptr<Node> parseOr(const Dataset& ds)
    {
        auto left = parseAnd(ds);
        while (keyword("OR")) {
            auto n = std::make_unique<Node>();
            n->kind = Node::Or;
            n->left = std::move(left);
            n->right = parseAnd(ds);
            left = std::move(n);
        }
        return left;
    }

    std::unique_ptr<Node> parseAnd(const Dataset& ds)
    {
        auto left = parseUnary(ds);
        while (keyword("AND")) {
            auto n = std::make_unique<Node>();
            n->kind = Node::And;
            n->left = std::move(left);
            n->right = parseUnary(ds);
            left = std::move(n);
        }
        return left;
    }

    std::unique_ptr<Node> parseUnary(const Dataset& ds)
    {
        // NOT covers the next unary term alone, so NOT A = 1 AND B = 2 negates just the first
        // comparison. The recursion also accepts a repeated NOT.
        if (keyword("NOT")) {
            auto n = std::make_unique<Node>();
            n->kind = Node::Not;
            n->left = parseUnary(ds);
            return n;
        }
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == u'(') {
            ++pos_;
            // Parentheses start again at the loosest level, so an OR inside them is grouped before
            // an AND outside.
            auto n = parseOr(ds);
            skipBlanks();
            if (pos_ >= text_.size() || text_[pos_] != u')') fail();
            ++pos_;
            return n;
        }
        return parseComparison(ds);
    }

    // Reads a field name. Double quotes or square brackets admit blanks and other characters, and
    // what stands between them is taken literally up to the first closing mark.
    QString name()
    {
        skipBlanks();
        if (pos_ < text_.size() && (text_[pos_] == u'"' || text_[pos_] == u'[')) {
            const QChar close = text_[pos_] == u'"' ? u'"' : u']';
            const qsizetype end = text_.indexOf(close, pos_ + 1);
            if (end < 0) fail();
            QString n = text_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
            return n;
        }
        const qsizetype start = pos_;
        while (pos_ < text_.size() && (text_[pos_].isLetterOrNumber() || text_[pos_] == u'_' || text_[pos_] == u'$')) ++pos_;
        if (pos_ == start) fail();
        return text_.mid(start, pos_ - start);
    }

    // Returns a quoted literal as text and an unquoted one as a number: Currency if it parses as
    // one, otherwise a double.
    QVariant literal()
    {
        skipBlanks();
        if (pos_ >= text_.size()) fail();
        if (text_[pos_] == u'\'') {
            QString out;
            ++pos_;
            while (true) {
                if (pos_ >= text_.size()) fail();
                if (text_[pos_] == u'\'') {
                    // Two quotes in a row stand for one, so 'a''b' yields a'b.
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\'') { out += u'\''; pos_ += 2; continue; }
                    ++pos_;
                    break;
                }
                out += text_[pos_++];
            }
            return out;
        }
        // Gathers the characters a number may contain without looking at their order; a run that
        // neither parser below accepts makes the filter invalid.
        const qsizetype start = pos_;
        while (pos_ < text_.size() && (text_[pos_].isDigit() || text_[pos_] == u'.' || text_[pos_] == u'-' || text_[pos_] == u'+' || text_[pos_] == u',')) ++pos_;
        if (pos_ == start) fail();
        const QString n = text_.mid(start, pos_ - start);
        if (auto c = Currency::parse(n)) return QVariant::fromValue(*c);
        const auto d = parseNumber(n, DecimalComma::Point);
        if (!d) fail();
        return *d;
    }

    std::unique_ptr<Node> parseComparison(const Dataset& ds)
    {
        auto n = std::make_unique<Node>();
        const QString fieldName = name();
        n->field = ds.findField(fieldName);
        if (!n->field) throw Error(QStringLiteral("Campo %1 do filtro não encontrado").arg(fieldName));
        if (keyword("IS")) {
            // keyword consumes the NOT if it is there, so the test for NULL on the next line
            // serves both forms.
            n->kind = keyword("NOT") ? Node::IsNotNull : Node::IsNull;
            if (!keyword("NULL")) fail();
            return n;
        }
        n->kind = Node::Compare;
        if (keyword("LIKE")) {
            n->op = QStringLiteral("LIKE");
        } else {
            skipBlanks();
            // The two-character operators come first: if < were tried before <=, the = would be
            // left over for literal() to stumble on.
            for (const char* op : {"<>", "<=", ">=", "=", "<", ">"}) {
                const QString o = QString::fromLatin1(op);
                if (text_.mid(pos_, o.size()) == o) { n->op = o; pos_ += o.size(); break; }
            }
            if (n->op.isEmpty()) fail();
        }
        n->literal = literal();
        return n;
    }

    // Evaluates a node against the row the dataset presents at the moment. And and Or skip their
    // right side when the left one settles the result.
    bool evalNode(const Node& n, bool ci) const
    {
        switch (n.kind) {
        case Node::And: return evalNode(*n.left, ci) && evalNode(*n.right, ci);
        case Node::Or: return evalNode(*n.left, ci) || evalNode(*n.right, ci);
        case Node::Not: return !evalNode(*n.left, ci);
        case Node::IsNull: return n.field->isNull();
        case Node::IsNotNull: return !n.field->isNull();
        case Node::Compare: break;
        }
        const QVariant v = n.field->value();
        // A comparison with a null field value is false whatever the operator. There is no third
        // truth value: on a null A, A <> 1 rejects the row, but NOT A = 1 accepts it, because Not
        // inverts the plain false.
        if (isNull(v)) return false;
        const Qt::CaseSensitivity cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if (n.op == u"LIKE") return likeMatch(textOf(v), n.literal.toString(), cs);
        QVariant lit = n.literal;
        // A quoted literal compared with a field that is not text goes through the field's own
        // conversion, so that compareValues gets two values of a kind. If the conversion fails,
        // the row does not pass, even for <>.
        if (lit.typeId() == QMetaType::QString && n.field->type() != FieldType::String && n.field->type() != FieldType::Memo) {
            try { lit = n.field->convert(lit); } catch (const Error&) { return false; }
        }
        const int c = compareValues(v, lit, ci);
        if (n.op == u"=") return c == 0;
        if (n.op == u"<>") return c != 0;
        if (n.op == u"<") return c < 0;
        if (n.op == u"<=") return c <= 0;
        if (n.op == u">") return c > 0;
        return c >= 0;
    }

    QString text_;
    qsizetype pos_ = 0;
    std::unique_ptr<Node> root_;
};

// ---------------------------------------------------------------------------------------------
// RowImage

QVariant RowImage::value(const QString& field) const
{
    const Field& f = dataset_.field(field);
    // A lookup field has no slot in the row, so there is no stored value to return.
    if (f.kind() == FieldKind::Lookup) return {};
    return row_.values[f.slot_];
}

QVariant RowImage::oldValue(const QString& field) const
{
    const Field& f = dataset_.field(field);
    // A row being inserted has no earlier values.
    if (f.kind() == FieldKind::Lookup || kind_ == UpdateKind::Insert) return {};
    return row_.old(f.slot_);
}

// For an insert or a delete a field counts as changed without a comparison. For a modification
// compareValues decides, so an integer 5 and a double 5.0 are equal, while a null against a value
// is a change.
bool RowImage::changed(const QString& field) const
{
    if (kind_ != UpdateKind::Modify) return true;
    const QVariant a = value(field), b = oldValue(field);
    if (isNull(a) || isNull(b)) return isNull(a) != isNull(b);
    return compareValues(a, b, false) != 0;
}

// ---------------------------------------------------------------------------------------------
// Dataset

Dataset::Dataset(QObject* parent) : QObject(parent) { registerCurrencyType(); }

Dataset::~Dataset()
{
    // The pointers are cleared directly because setDataset would erase from sources_ during this
    // loop and emit a signal from each source.
    for (DataSource* s : sources_) s->dataset_ = nullptr;
}

void Dataset::checkActive() const
{
    if (state_ == DatasetState::Inactive)
        throw Error(QStringLiteral("Operação não permitida em um conjunto de dados fechado (%1)").arg(objectName()));
}

Field& Dataset::field(int index) const
{
    if (index < 0 || index >= fieldCount()) throw Error(QStringLiteral("Campo de índice %1 não existe em %2").arg(index).arg(objectName()));
    return *fields_[index];
}

// Searches in field order without regard to case, so the first field wins when a result has two
// columns of the same name. Gives nullptr for an unknown name, where field(name) throws.
Field* Dataset::findField(const QString& name) const
{
    for (const auto& f : fields_)
        if (f->name().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

Field& Dataset::field(const QString& name) const
{
    Field* f = findField(name);
    if (!f) throw Error(QStringLiteral("%1: campo '%2' não encontrado").arg(objectName(), name));
    return *f;
}

QStringList Dataset::fieldNames() const
{
    QStringList out;
    for (const auto& f : fields_) out << f->name();
    return out;
}

// Rows carry one value for each slot that endFieldDefs hands out, so a field added to an open
// dataset would have no place in the rows already loaded.
Field& Dataset::addField(const QString& name, FieldType type, int size)
{
    if (active()) throw Error(QStringLiteral("Campos só podem ser definidos com %1 fechado").arg(objectName()));
    if (findField(name)) throw Error(QStringLiteral("Campo %1 duplicado em %2").arg(name, objectName()));
    fields_.push_back(std::make_unique<Field>(this, name, type, size, FieldKind::Data));
    return *fields_.back();
}

// Uses addField for its checks and then changes the kind. Unlike a lookup field, a calculated one
// gets a slot in the row, which computeCalc fills.
Field& Dataset::addCalcField(const QString& name, FieldType type, int size)
{
    Field& f = addField(name, type, size);
    f.kind_ = FieldKind::Calculated;
    f.providerFlags = ProviderFlags::none();
    return f;
}

// The lookup dataset is kept by address and not owned, so it has to outlive the use of this field.
// The field lists are stored as text and resolved when a value is looked up.
Field& Dataset::addLookupField(const QString& name, FieldType type, int size, Dataset& lookup,
                               const QString& keyFields, const QString& lookupKeyFields, const QString& resultField)
{
    Field& f = addField(name, type, size);
    f.kind_ = FieldKind::Lookup;
    f.providerFlags = ProviderFlags::none();
    f.lookupDataset = &lookup;
    f.keyFields = keyFields;
    f.lookupKeyFields = lookupKeyFields;
    f.lookupResultField = resultField;
    return f;
}

// Starts a round of field definitions. defineField ticks off known fields in defined_, which runs
// parallel to fields_, and endFieldDefs settles the result. If defining_ is still set after
// openCursor, open and refresh call endFieldDefs themselves.
void Dataset::beginFieldDefs()
{
    defined_.assign(fields_.size(), false);
    definedOrder_.clear();
    defining_ = true;
}

Field& Dataset::defineField(const QString& name, FieldType type, int size, int precision, int scale)
{
    for (size_t i = 0; i < fields_.size(); ++i) {
        Field& f = *fields_[i];
        // The defined_ test gives a repeated column name a field of its own: for columns ID and
        // ID, the first takes the existing field and the second falls through to a new one.
        if (f.kind() == FieldKind::Data && f.name().compare(name, Qt::CaseInsensitive) == 0 && !defined_[i]) {
            defined_[i] = true;
            // A field the program defined keeps its own type and size unless the type was left
            // Unknown; other fields take both from the new result. Precision and scale come from
            // the result in either case.
            if (f.type_ == FieldType::Unknown || !f.persistent_) { f.type_ = type; f.size_ = size; }
            f.precision_ = precision;
            f.scale_ = scale;
            definedOrder_.push_back(&f);
            return f;
        }
    }
    auto f = std::make_unique<Field>(this, name, type, size, FieldKind::Data);
    f->precision_ = precision;
    f->scale_ = scale;
    // Fields read from the server come before the calculated and lookup fields.
    auto at = std::find_if(fields_.begin(), fields_.end(), [](const auto& x) { return x->kind() != FieldKind::Data; });
    const auto pos = at - fields_.begin();
    fields_.insert(at, std::move(f));
    // The mark goes in at the same position as the field, or the marks behind it would no longer
    // line up with fields_.
    defined_.insert(defined_.begin() + pos, true);
    definedOrder_.push_back(fields_[pos].get());
    return *fields_[pos];
}

void Dataset::endFieldDefs()
{
    // Data fields the new result no longer has go, unless defined by the program.
    for (size_t i = fields_.size(); i-- > 0;)
        if (fields_[i]->kind() == FieldKind::Data && !defined_[i] && !fields_[i]->persistent_) fields_.erase(fields_.begin() + i);
    // The result's fields in the result's order, as a field's index names its column: a dataset
    // opened again on another statement that shares a column name with the last one would
    // otherwise keep that column where the last statement had it. Fields the program defined
    // that the result lacks follow, then the calculated and lookup fields.
    std::vector<std::unique_ptr<Field>> ordenados;
    ordenados.reserve(fields_.size());
    for (Field* f : definedOrder_)
        for (auto& p : fields_)
            if (p.get() == f) ordenados.push_back(std::move(p));
    // Fields already moved out are null by now, so this pass and the next one pick up what is
    // left.
    for (auto& p : fields_)
        if (p && p->kind() == FieldKind::Data) ordenados.push_back(std::move(p));
    for (auto& p : fields_)
        if (p) ordenados.push_back(std::move(p));
    fields_ = std::move(ordenados);
    definedOrder_.clear();
    slots_ = 0;
    // Slots index the values of a row. Two data fields, a calculated one and a lookup get 0, 1, 2
    // and -1, and slots_ ends at 3.
    for (auto& f : fields_) f->slot_ = f->kind() == FieldKind::Lookup ? -1 : slots_++;
    defined_.clear();
    defining_ = false;
}

// Pads or cuts the values to slots_, which leaves the slots of calculated fields empty for
// computeCalc. Because endFieldDefs sets slots_, an openCursor that adds rows has to call it
// first.
Row& Dataset::addRow(std::vector<QVariant> values)
{
    auto row = std::make_unique<Row>();
    values.resize(slots_);
    row->values = std::move(values);
    row->id = ++nextId_;
    rows_.push_back(std::move(row));
    return *rows_.back();
}

// view_ points at the rows, so both are emptied together. Without rows the cursor is -1 and the
// dataset is at both ends at once.
void Dataset::clearRows()
{
    rows_.clear();
    view_.clear();
    cur_ = -1;
    bof_ = eof_ = true;
}

// Loads fields and rows through openCursor, then calculates, filters and sorts them. The state
// becomes Browse after loading has succeeded, so a failure in openCursor leaves the dataset
// inactive and without rows.
void Dataset::open()
{
    if (active()) return;
    fire(beforeOpen);
    // Fields defined before the first open are the program's own and survive every reopen.
    for (auto& f : fields_) if (!f->openedOnce_) f->persistent_ = true;
    clearRows();
    try {
        beginFieldDefs();
        openCursor();
        if (defining_) endFieldDefs();
    } catch (...) {
        defined_.clear();
        defining_ = false;
        clearRows();
        closeCursor();
        throw;
    }
    for (auto& f : fields_) f->openedOnce_ = true;
    state_ = DatasetState::Browse;
    bool calc = false;
    for (auto& f : fields_) calc = calc || f->kind() == FieldKind::Calculated;
    // Calculated values are stored in the rows before the view is built, because filter and sort
    // order read them from there.
    if (calc && onCalcFields)
        for (auto& r : rows_) computeCalc(r->values);
    modified_ = false;
    rebuild();
    cur_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
    notify(Notice::State);
    notify(Notice::Data);
    fire(afterOpen);
    if (!isEmpty()) fire(afterScroll);
}

// Posts and applies nothing: an edit in progress and pending cached updates are dropped along with
// the rows.
void Dataset::close()
{
    if (!active()) return;
    fire(beforeClose);
    closeCursor();
    buffer_.clear();
    editRow_ = nullptr;
    clearRows();
    state_ = DatasetState::Inactive;
    modified_ = false;
    notify(Notice::State);
    notify(Notice::Data);
    fire(afterClose);
}

// --- values

QVariant Dataset::valueOf(const Field& f) const
{
    if (f.slot_ < 0) return {};
    // The state decides where a value comes from: the edit buffer, the row calcValues_ points to
    // while a calculation or a filter runs, or the current row of the view. Handlers can therefore
    // use ordinary field access in these situations.
    switch (state_) {
    case DatasetState::Edit: case DatasetState::Insert:
        if (calcValues_) return (*calcValues_)[f.slot_];
        return buffer_[f.slot_];
    case DatasetState::CalcFields: case DatasetState::Filter:
        return (*calcValues_)[f.slot_];
    case DatasetState::Browse:
        if (cur_ < 0 || cur_ >= static_cast<int>(view_.size())) return {};
        return view_[cur_]->values[f.slot_];
    default:
        return {};
    }
}

// In Browse the stored value is tested in place, which spares the copy that valueOf would make.
bool Dataset::isNullOf(const Field& f) const
{
    if (state_ == DatasetState::Browse && f.slot_ >= 0) {
        if (cur_ < 0 || cur_ >= static_cast<int>(view_.size())) return true;
        return isNull(view_[cur_]->values[f.slot_]);
    }
    return isNull(valueOf(f));
}

QVariant Dataset::oldValueOf(const Field& f) const
{
    if (f.slot_ < 0) return {};
    switch (state_) {
    case DatasetState::Insert: return {};
    // A row inserted under cached updates has no old value, even when it is edited again after
    // being posted.
    case DatasetState::Edit: return editRow_->status == UpdateStatus::Inserted ? QVariant() : editRow_->old(f.slot_);
    case DatasetState::Browse:
        if (cur_ < 0) return {};
        return view_[cur_]->status == UpdateStatus::Inserted ? QVariant() : view_[cur_]->old(f.slot_);
    default: return valueOf(f);
    }
}

// Reads a visible row without moving the cursor. In Edit the current row shows its buffer; in
// Insert the buffer belongs to the new row, so the row at cur_ still shows its stored values.
QVariant Dataset::valueAt(int row, const Field& f) const
{
    if (row < 0 || row >= static_cast<int>(view_.size())) return {};
    if (row == cur_ && (state_ == DatasetState::Edit || state_ == DatasetState::Browse)) return valueOf(f);
    const Row& r = *view_[row];
    if (f.kind() == FieldKind::Lookup) {
        if (!f.lookupDataset) return {};
        // The keys are taken from the requested row, not from the current one, so that a grid can
        // show lookup values for its other rows.
        QVariantList keys;
        for (Field* k : fieldList(f.keyFields)) keys << (k->slot_ < 0 ? QVariant() : r.values[k->slot_]);
        return f.lookupDataset->lookup(f.lookupKeyFields, keys, f.lookupResultField);
    }
    if (f.slot_ < 0) return {};
    return r.values[f.slot_];
}

Bookmark Dataset::bookmarkAt(int row) const
{
    return row < 0 || row >= static_cast<int>(view_.size()) ? 0 : view_[row]->id;
}

// Tells where the new row belongs among the visible ones. With 5 rows and cur_ at 2 it is 2 for an
// insert and 5 for an append; outside Insert it is -1.
int Dataset::insertPosition() const
{
    if (state_ != DatasetState::Insert) return -1;
    return appending_ || cur_ < 0 ? static_cast<int>(view_.size()) : cur_;
}

// In CalcFields the value goes straight into the row being calculated, without validation or
// signals. In Edit and Insert it goes into the buffer, and the stored row stays untouched until
// post.
void Dataset::setValueOf(Field& f, const QVariant& value)
{
    if (f.kind() == FieldKind::Lookup) throw Error(QStringLiteral("O campo %1 é de consulta e não pode ser alterado").arg(f.name()));
    if (state_ == DatasetState::CalcFields) {
        if (f.kind() != FieldKind::Calculated) throw Error(QStringLiteral("Só campos calculados podem ser alterados no cálculo (%1)").arg(f.name()));
        (*calcValues_)[f.slot_] = f.convert(value);
        return;
    }
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw Error(QStringLiteral("%1 não está em modo de edição ou inclusão").arg(objectName()));
    if (f.readOnly) throw Error(QStringLiteral("O campo %1 não pode ser modificado").arg(f.name()));
    QVariant converted = f.convert(value);
    // The validation handler reads the field through the dataset, so the new value has to be in
    // the buffer before it runs. If the handler throws, the previous value is put back and
    // modified_ stays as it was.
    QVariant previous = std::exchange(buffer_[f.slot_], converted);
    if (f.onValidate) {
        try {
            f.onValidate(f);
        } catch (...) {
            buffer_[f.slot_] = previous;
            throw;
        }
    }
    modified_ = true;
    if (f.onChange) f.onChange(f);
    // Skipped for a calculated field, because computeCalc clears such fields first and would wipe
    // the value just set.
    if (f.kind() == FieldKind::Data) computeCalc(buffer_);
    notify(Notice::Record, &f);
}

// Runs onCalcFields on the given values, which may be a stored row or the edit buffer. Without a
// handler or a calculated field the values are left as they are.
void Dataset::computeCalc(std::vector<QVariant>& values)
{
    if (!onCalcFields) return;
    bool any = false;
    // Former results are cleared first, so a field the handler does not set ends up null instead
    // of stale.
    for (auto& f : fields_)
        if (f->kind() == FieldKind::Calculated) { values[f->slot_] = QVariant(); any = true; }
    if (!any) return;
    // State and target are saved as a pair and restored on an exception too: a calculation started
    // by a change in Edit has to return to Edit, with the reads going to the buffer again.
    const DatasetState saved = state_;
    std::vector<QVariant>* savedValues = calcValues_;
    state_ = DatasetState::CalcFields;
    calcValues_ = &values;
    try {
        onCalcFields(*this);
    } catch (...) {
        state_ = saved;
        calcValues_ = savedValues;
        throw;
    }
    state_ = saved;
    calcValues_ = savedValues;
}

// --- view, filter, order

bool Dataset::accepts(const Row& row)
{
    // A row deleted under cached updates stays in rows_ while it is pending, but is hidden whether
    // or not a filter is on.
    if (row.status == UpdateStatus::Deleted) return false;
    if (!filtered_ || (!filterExpr_ && !onFilterRecord)) return true;
    const DatasetState saved = state_;
    std::vector<QVariant>* savedValues = calcValues_;
    state_ = DatasetState::Filter;
    // Points valueOf at the row under test. The row is not changed through this pointer by field
    // assignments, since setValueOf refuses them in the Filter state.
    calcValues_ = const_cast<std::vector<QVariant>*>(&row.values);
    bool accept = true;
    try {
        if (filterExpr_) accept = filterExpr_->eval(filterCaseInsensitive_);
        // The handler sees just the rows the expression accepts. It starts with accept set to
        // true, so a handler that leaves it alone keeps the row.
        if (accept && onFilterRecord) onFilterRecord(*this, accept);
    } catch (...) {
        state_ = saved;
        calcValues_ = savedValues;
        throw;
    }
    state_ = saved;
    calcValues_ = savedValues;
    return accept;
}

// Builds the view again from rows_ with the present filter and order. The cursor follows the row
// in keep or, without one, the row it stands on, so a new sort order does not change the current
// row.
void Dataset::rebuild(const Row* keep)
{
    if (!keep && cur_ >= 0 && cur_ < static_cast<int>(view_.size())) keep = view_[cur_];
    const int oldCur = cur_;
    view_.clear();
    view_.reserve(rows_.size());
    // The view holds plain pointers. They survive growth of rows_, because that vector owns its
    // rows through unique_ptr and the rows themselves do not move.
    for (auto& r : rows_)
        if (accepts(*r)) view_.push_back(r.get());
    if (!indexFields_.isEmpty()) {
        const std::vector<Field*> keys = fieldList(indexFields_);
        // A stable sort leaves rows with equal keys in the order of rows_. Text keys are compared
        // with case counted.
        std::stable_sort(view_.begin(), view_.end(), [&](const Row* a, const Row* b) {
            for (Field* f : keys) {
                if (f->slot_ < 0) continue;
                const int c = compareValues(a->values[f->slot_], b->values[f->slot_], false);
                if (c) return c < 0;
            }
            return false;
        });
    }
    const int at = keep ? viewIndexOf(keep) : -1;
    if (at >= 0) cur_ = at;
    else cur_ = view_.empty() ? -1 : std::clamp(oldCur, 0, static_cast<int>(view_.size()) - 1);
    // An end flag set earlier holds just while the cursor is on the last row; rows added behind it
    // or a new order clear the flag.
    if (view_.empty()) bof_ = eof_ = true;
    else if (eof_ && cur_ != static_cast<int>(view_.size()) - 1) eof_ = false;
}

// internalPost compares these lists before and after an edit to find out whether the row may have
// to move. Without an index both are empty and so equal.
std::vector<QVariant> Dataset::indexKeys(const Row& row) const
{
    std::vector<QVariant> keys;
    if (indexFields_.isEmpty()) return keys;
    for (Field* f : fieldList(indexFields_))
        keys.push_back(f->slot_ < 0 ? QVariant() : row.values[f->slot_]);
    return keys;
}

int Dataset::viewIndexOf(const Row* row) const
{
    for (size_t i = 0; i < view_.size(); ++i)
        if (view_[i] == row) return static_cast<int>(i);
    return -1;
}

void Dataset::setFilter(const QString& expression)
{
    std::unique_ptr<FilterExpression> compiled;
    // Compiled before a member changes, so an invalid expression throws and leaves the former
    // filter in place. Blank text removes the expression.
    if (!expression.trimmed().isEmpty()) compiled = std::make_unique<FilterExpression>(*this, expression);
    filterText_ = expression;
    filterExpr_ = std::move(compiled);
    if (active() && filtered_) {
        checkBrowseMode();
        rebuild();
        notify(Notice::Data);
    }
}

void Dataset::setFiltered(bool on)
{
    if (filtered_ == on) return;
    // An edit has to be posted or cancelled before the view is rebuilt beneath it.
    if (active()) checkBrowseMode();
    filtered_ = on;
    if (active()) {
        rebuild();
        // Switching the filter on goes to the first accepted row; switching it off stays on the
        // current one.
        if (on && !view_.empty()) { cur_ = 0; bof_ = true; eof_ = false; }
        notify(Notice::Data);
    }
}

void Dataset::setFilterCaseInsensitive(bool on)
{
    filterCaseInsensitive_ = on;
    if (active() && filtered_) { rebuild(); notify(Notice::Data); }
}

void Dataset::setIndexFieldNames(const QString& fields)
{
    if (!fields.isEmpty()) fieldList(fields); // unknown names are refused at once
    indexFields_ = fields;
    if (active()) { checkBrowseMode(); rebuild(); notify(Notice::Data); }
}

// Splits at semicolons and trims blanks, so "A; B" names two fields and an empty text none. An
// unknown name throws through field().
std::vector<Field*> Dataset::fieldList(const QString& names) const
{
    std::vector<Field*> out;
    for (const QString& n : names.split(u';', Qt::SkipEmptyParts)) out.push_back(&field(n.trimmed()));
    return out;
}

// --- navigation

void Dataset::scrollTo(int index)
{
    fire(beforeScroll);
    cur_ = index;
    // A jump clears both flags, even when it lands on the first or last row; first, last and
    // moveBy are what set them.
    bof_ = eof_ = false;
    fire(afterScroll);
    notify(Notice::Data);
}

void Dataset::first()
{
    checkActive();
    checkBrowseMode();
    fire(beforeScroll);
    cur_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
    fire(afterScroll);
    notify(Notice::Data);
}

void Dataset::last()
{
    checkActive();
    checkBrowseMode();
    fire(beforeScroll);
    cur_ = static_cast<int>(view_.size()) - 1;
    // Set at once here, whereas moveBy sets it after a step beyond the last row.
    eof_ = true;
    bof_ = view_.empty();
    fire(afterScroll);
    notify(Notice::Data);
}

// Returns how far the cursor really moved. With 5 rows and cur_ at 3, moveBy(4) aims at 7, stops
// at 4, sets eof_ and returns 1. Landing exactly on the last row does not set eof_; the next step
// forward does, and returns 0. That lets a loop up to eof handle the last row too.
int Dataset::moveBy(int distance)
{
    checkActive();
    checkBrowseMode();
    if (distance == 0 || (distance > 0 && eof_) || (distance < 0 && bof_)) return 0;
    fire(beforeScroll);
    bof_ = eof_ = false;
    const int count = static_cast<int>(view_.size());
    int target = cur_ + distance;
    if (target >= count) { target = count - 1; eof_ = true; }
    if (target < 0) { target = count ? 0 : -1; bof_ = true; }
    if (count == 0) bof_ = eof_ = true;
    const int moved = target - cur_;
    cur_ = target;
    fire(afterScroll);
    notify(Notice::Data);
    return moved;
}

// Counts from 1 in the order of the view, so a filter or a sort can change a row's number. It is
// -1 without a current row and during an insert.
int Dataset::recNo() const
{
    if (state_ == DatasetState::Insert || cur_ < 0) return -1;
    return cur_ + 1;
}

void Dataset::setRecNo(int recNo)
{
    checkActive();
    checkBrowseMode();
    if (recNo < 1 || recNo > recordCount()) throw Error(QStringLiteral("Registro %1 fora do intervalo de %2").arg(recNo).arg(objectName()));
    scrollTo(recNo - 1);
}

// Gives the id of the row and not its position, so it still leads to the row after a new sort
// order. 0 stands for no row.
Bookmark Dataset::bookmark() const
{
    if (state_ == DatasetState::Insert || cur_ < 0) return 0;
    return view_[cur_]->id;
}

// Searches the view, so the bookmark of a row the filter hides counts as invalid until the row
// shows again.
bool Dataset::bookmarkValid(Bookmark bookmark) const
{
    for (const Row* r : view_)
        if (r->id == bookmark) return true;
    return false;
}

void Dataset::gotoBookmark(Bookmark bookmark)
{
    checkActive();
    checkBrowseMode();
    for (size_t i = 0; i < view_.size(); ++i)
        if (view_[i]->id == bookmark) { scrollTo(static_cast<int>(i)); return; }
    throw Error(QStringLiteral("Registro não encontrado em %1").arg(objectName()));
}

// Compares the fields with the sought values pairwise, so both lists need the same length and each
// field a slot. A null matches another null and nothing else; an empty field list matches whatever
// row it is given.
bool Dataset::matches(const std::vector<QVariant>& values, const std::vector<Field*>& fields,
                      const QVariantList& sought, LocateOptions options) const
{
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& f = *fields[i];
        const QVariant& v = values[f.slot_];
        const QVariant& s = sought[static_cast<qsizetype>(i)];
        if (isNull(s) || isNull(v)) {
            if (isNull(s) != isNull(v)) return false;
            continue;
        }
        if (f.type() == FieldType::String || f.type() == FieldType::Memo) {
            const QString a = v.toString(), b = textOf(s);
            const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
            // With partialKey the field has to begin with the sought text: abc fits ab, but ab
            // does not fit abc. The option has no effect on fields that are not text.
            if (options.partialKey ? !a.startsWith(b, cs) : a.compare(b, cs) != 0) return false;
            continue;
        }
        QVariant converted;
        // A sought value that cannot be converted to the field's type is a mismatch and not an
        // error.
        try { converted = f.convert(s); } catch (const Error&) { return false; }
        if (compareValues(v, converted, options.caseInsensitive) != 0) return false;
    }
    return true;
}

// Moves to the first match in view order. When nothing matches the cursor stays, although an edit
// in progress has been posted or cancelled by then.
bool Dataset::locate(const QString& fields, const QVariantList& values, LocateOptions options)
{
    checkActive();
    checkBrowseMode();
    const std::vector<Field*> list = fieldList(fields);
    if (list.size() != static_cast<size_t>(values.size()))
        throw Error(QStringLiteral("Localização com %1 campos e %2 valores").arg(list.size()).arg(values.size()));
    for (Field* f : list)
        if (f->slot_ < 0) throw Error(QStringLiteral("O campo %1 não serve para localizar").arg(f->name()));
    for (size_t i = 0; i < view_.size(); ++i)
        if (matches(view_[i]->values, list, values, options)) { scrollTo(static_cast<int>(i)); return true; }
    return false;
}

// Tries the given position first, which saves a search when the caller already knows where the row
// should be. If that row does not match or the number is out of range, it falls back to a full
// locate.
bool Dataset::locateAt(int recNo, const QString& field, const QVariant& value)
{
    checkActive();
    checkBrowseMode();
    if (recNo >= 1 && recNo <= recordCount()) {
        const std::vector<Field*> list = fieldList(field);
        if (list.size() == 1 && list[0]->slot_ >= 0 && matches(view_[recNo - 1]->values, list, QVariantList{value}, {})) {
            scrollTo(recNo - 1);
            return true;
        }
    }
    return locate(field, value);
}

// Reads from the first matching row without moving the cursor or ending an edit. One result field
// gives its value, several give a list in the order asked for. Rows hidden by a filter are not
// found, and values still in an edit buffer are not seen.
QVariant Dataset::lookup(const QString& keyFields, const QVariantList& values, const QString& resultFields) const
{
    if (!active()) return {};
    const std::vector<Field*> keys = fieldList(keyFields);
    if (keys.size() != static_cast<size_t>(values.size())) return {};
    const std::vector<Field*> results = fieldList(resultFields);
    for (const Row* r : view_) {
        if (!matches(r->values, keys, values, {})) continue;
        if (results.size() == 1) return results[0]->slot_ < 0 ? QVariant() : r->values[results[0]->slot_];
        QVariantList out;
        for (Field* f : results) out << (f->slot_ < 0 ? QVariant() : r->values[f->slot_]);
        return out;
    }
    return {};
}

// --- editing

void Dataset::checkBrowseMode()
{
    checkActive();
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return;
    // Controls hand over what they hold first, because that can set modified_, which decides
    // between post and cancel. An exception from post passes on, so the caller's move or rebuild
    // does not take place.
    notify(Notice::UpdateData);
    if (modified_) post();
    else cancel();
}

// Prepares an empty buffer for a new row; rows_ is not touched until post, and cur_ stays on the
// row that was current.
void Dataset::beginInsert(bool append)
{
    checkActive();
    checkBrowseMode();
    if (!canModify()) throw Error(QStringLiteral("%1 é somente leitura").arg(objectName()));
    fire(beforeInsert);
    fire(beforeScroll);
    // insertAt_ is a position in rows_, not in the view, which may be filtered or sorted: if the
    // first visible row is rows_[3], the new row goes in at 3.
    if (append || cur_ < 0) {
        insertAt_ = rows_.size();
    } else {
        const Row* current = view_[cur_];
        insertAt_ = 0;
        while (insertAt_ < rows_.size() && rows_[insertAt_].get() != current) ++insertAt_;
    }
    buffer_.assign(slots_, QVariant());
    editRow_ = nullptr;
    appending_ = append || cur_ < 0;
    state_ = DatasetState::Insert;
    modified_ = false;
    try {
        fire(onNewRecord);
        computeCalc(buffer_);
        // Defaults alone are no change: a new row that only holds them is cancelled, not
        // posted, when the user moves away.
        modified_ = false;
    } catch (...) {
        // A refused new row leaves no trace.
        state_ = DatasetState::Browse;
        buffer_.clear();
        modified_ = false;
        throw;
    }
    notify(Notice::State);
    notify(Notice::Data);
    fire(afterInsert);
    fire(afterScroll);
}

void Dataset::insert() { beginInsert(false); }
void Dataset::append() { beginInsert(true); }

// On an empty view there is nothing to edit, so a new row is begun instead.
void Dataset::edit()
{
    checkActive();
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) return;
    if (view_.empty()) { insert(); return; }
    if (!canModify()) throw Error(QStringLiteral("%1 é somente leitura").arg(objectName()));
    fire(beforeEdit);
    editRow_ = view_[cur_];
    // Changes go into this copy, so cancel can simply drop it. editRow_ remembers which row post
    // has to write to.
    buffer_ = editRow_->values;
    state_ = DatasetState::Edit;
    modified_ = false;
    notify(Notice::State);
    fire(afterEdit);
}

// Controls store their values before the state is tested. If writing fails, state and buffer stay
// as they are, so the user can correct the values and post again.
void Dataset::post()
{
    checkActive();
    notify(Notice::UpdateData);
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return;
    fire(beforePost);
    // Checked after beforePost, so that a handler can still fill in a missing value. Calculated
    // and lookup fields are not checked.
    for (auto& f : fields_) {
        if (f->kind() == FieldKind::Data && f->required && isNull(buffer_[f->slot_]))
            throw Error(QStringLiteral("O campo '%1' precisa de um valor").arg(f->displayLabel.isEmpty() ? f->name() : f->displayLabel));
    }
    // Repeats the write until it succeeds or the handler gives up: Fail passes the error on, Abort
    // turns it into a silent stop, and another answer tries again. An Abort thrown during the
    // write goes straight through, without asking the handler.
    for (;;) {
        try {
            internalPost();
            break;
        } catch (const Abort&) {
            throw;
        } catch (const std::exception& e) {
            const ErrorAction action = onPostError ? onPostError(*this, e) : ErrorAction::Fail;
            if (action == ErrorAction::Fail) throw;
            if (action == ErrorAction::Abort) throw Abort();
        }
    }
    notify(Notice::State);
    notify(Notice::Data);
    fire(afterPost);
}

void Dataset::internalPost()
{
    if (state_ == DatasetState::Edit) {
        Row* row = editRow_;
        // Taken before the values are replaced, for the test below on whether the row can stay
        // where it is.
        const std::vector<QVariant> keysBefore = indexKeys(*row);
        if (!modified_) {
            // Nothing changed: nothing to write, nothing pending.
        } else if (cachedUpdates_) {
            // The original is saved at the first change alone, so after several edits the row is
            // still compared with the values it had before them. A pending insert that is edited
            // stays an insert and keeps its place in the change order.
            if (row->status == UpdateStatus::Unmodified) {
                row->original = row->values;
                row->status = UpdateStatus::Modified;
                row->changeSeq = ++changeSeq_;
            }
            row->values = buffer_;
        } else {
            // writeRow gets a copy holding both the new and the old values. The row itself changes
            // after the write, so a failed write leaves it intact for another try.
            Row image = *row;
            image.values = buffer_;
            image.original = row->values;
            writeRow(image, UpdateKind::Modify);
            row->values = buffer_;
        }
        computeCalc(row->values);
        state_ = DatasetState::Browse;
        buffer_.clear();
        editRow_ = nullptr;
        modified_ = false;
        // Only the row's own values can move it or take it out of the view: still accepted, at
        // its place, with the same index keys, the view stays as it is, without a pass over the
        // other rows (a mark posted in a list of 200,000 rows re-read them all).
        const bool stays = cur_ >= 0 && cur_ < static_cast<int>(view_.size()) && view_[cur_] == row && accepts(*row)
                           && indexKeys(*row) == keysBefore;
        if (!stays) rebuild(row);
        return;
    }
    auto row = std::make_unique<Row>();
    row->values = buffer_;
    row->id = ++nextId_;
    if (cachedUpdates_) {
        row->status = UpdateStatus::Inserted;
        row->changeSeq = ++changeSeq_;
    } else {
        // Written before the row joins rows_, so a refused insert leaves the list as it was. Each
        // new attempt takes a new id.
        writeRow(*row, UpdateKind::Insert);
    }
    computeCalc(row->values);
    const Row* posted = row.get();
    // The position is capped at the present size, in case rows_ has become shorter since insertAt_
    // was recorded.
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(std::min(insertAt_, rows_.size())), std::move(row));
    state_ = DatasetState::Browse;
    buffer_.clear();
    modified_ = false;
    rebuild(posted);
}

// Neither edit nor beginInsert moves cur_, so dropping the buffer is enough to be back on the
// former row with its stored values.
void Dataset::cancel()
{
    checkActive();
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return;
    fire(beforeCancel);
    state_ = DatasetState::Browse;
    buffer_.clear();
    editRow_ = nullptr;
    modified_ = false;
    notify(Notice::State);
    notify(Notice::Data);
    fire(afterCancel);
}

// While inserting there is no stored row yet, so deleting just cancels. While editing, the changes
// in the buffer are discarded and the stored row is deleted.
void Dataset::remove()
{
    checkActive();
    if (state_ == DatasetState::Insert) { cancel(); return; }
    if (state_ == DatasetState::Edit) {
        state_ = DatasetState::Browse;
        buffer_.clear();
        editRow_ = nullptr;
        modified_ = false;
    }
    if (view_.empty()) throw Error(QStringLiteral("Não há registro para excluir em %1").arg(objectName()));
    if (!canModify()) throw Error(QStringLiteral("%1 é somente leitura").arg(objectName()));
    fire(beforeDelete);
    fire(beforeScroll);
    // Works like the loop in post. internalDelete writes before it changes the lists, so a retry
    // after a failed write starts from the same row.
    for (;;) {
        try {
            internalDelete();
            break;
        } catch (const Abort&) {
            throw;
        } catch (const std::exception& e) {
            const ErrorAction action = onDeleteError ? onDeleteError(*this, e) : ErrorAction::Fail;
            if (action == ErrorAction::Fail) throw;
            if (action == ErrorAction::Abort) throw Abort();
        }
    }
    notify(Notice::Data);
    fire(afterDelete);
    fire(afterScroll);
}

void Dataset::internalDelete()
{
    Row* row = view_[cur_];
    const int at = cur_;
    // Under cached updates the row is marked and kept, so that the deletion can still be applied
    // or reverted. A row already modified keeps its original and its place in the change order. A
    // pending insert was not written yet and simply disappears.
    if (cachedUpdates_ && row->status != UpdateStatus::Inserted) {
        if (row->status == UpdateStatus::Unmodified) {
            row->original = row->values;
            row->changeSeq = ++changeSeq_;
        }
        row->status = UpdateStatus::Deleted;
    } else {
        if (!cachedUpdates_) writeRow(*row, UpdateKind::Delete);
        rows_.erase(std::find_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r.get() == row; }));
    }
    view_.erase(view_.begin() + at);
    // The row that moves up into the gap becomes current, or the new last one if the end was
    // deleted.
    const Row* next = at < static_cast<int>(view_.size()) ? view_[at] : (view_.empty() ? nullptr : view_.back());
    rebuild(next);
    // With 5 rows, deleting at 4 leaves 4 and sets eof_; deleting at 2 leaves it clear. This
    // overrides what rebuild decided.
    eof_ = view_.empty() || at >= static_cast<int>(view_.size());
    bof_ = view_.empty();
}

// Does nothing by default, which suits rows kept in memory alone. An implementation that does
// write reports failure by throwing, and that reaches the error handlers of post and remove.
void Dataset::writeRow(const Row&, UpdateKind) {}

// --- cached updates

void Dataset::setCachedUpdates(bool on)
{
    if (cachedUpdates_ == on) return;
    // Refused while rows are pending, because later posts would be written at once next to changes
    // still waiting to be applied.
    if (!on && updatesPending()) throw Error(QStringLiteral("%1 tem alterações pendentes").arg(objectName()));
    cachedUpdates_ = on;
}

// Looks through rows_ instead of the view, since deleted rows and rows hidden by the filter can be
// pending too.
bool Dataset::updatesPending() const
{
    for (const auto& r : rows_)
        if (r->status != UpdateStatus::Unmodified) return true;
    return false;
}

UpdateStatus Dataset::updateStatus() const
{
    if (state_ == DatasetState::Insert) return UpdateStatus::Inserted;
    if (cur_ < 0) return UpdateStatus::Unmodified;
    return view_[cur_]->status;
}

// Orders the rows by their first change. If A is modified, B inserted and A modified again, A
// still comes before B, because changeSeq is not renewed by the second edit.
std::vector<const Row*> Dataset::pendingRows() const
{
    std::vector<const Row*> out;
    for (const auto& r : rows_)
        if (r->status != UpdateStatus::Unmodified) out.push_back(r.get());
    std::stable_sort(out.begin(), out.end(), [](const Row* a, const Row* b) { return a->changeSeq < b->changeSeq; });
    return out;
}

// Throws by default, so applying cached updates fails openly for a dataset that has no way to
// store them.
void Dataset::applyRow(const Row&, UpdateKind)
{
    throw Error(QStringLiteral("%1 não tem como gravar suas alterações").arg(objectName()));
}

// Writes the pending rows in the order they were changed. It does not clear their marks itself:
// commitUpdates does that, so the caller can wait until its own transaction has succeeded.
void Dataset::applyUpdates()
{
    checkActive();
    checkBrowseMode();
    const std::vector<const Row*> pending = pendingRows();
    if (pending.empty()) return;
    const auto kindOf = [](const Row* r) {
        return r->status == UpdateStatus::Inserted ? UpdateKind::Insert
             : r->status == UpdateStatus::Deleted  ? UpdateKind::Delete : UpdateKind::Modify;
    };
    Connection* c = updateConnection();
    if (!c) {
        for (const Row* r : pending) applyRow(*r, kindOf(r));
        return;
    }
    // If one row fails, the destructor undoes the rows written before it. Inside a transaction of
    // the caller this is a savepoint, and the caller still decides about the whole.
    Transaction t(*c);
    for (const Row* r : pending) applyRow(*r, kindOf(r));
    t.commit();
}

// Makes the present values the new starting point: a deleted row is now really erased, while
// another one loses its original and its change number.
void Dataset::markCommitted(const Row* row)
{
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r.get() == row; });
    if (it == rows_.end()) return;
    if ((*it)->status == UpdateStatus::Deleted) {
        rows_.erase(it);
        return;
    }
    (*it)->status = UpdateStatus::Unmodified;
    (*it)->original.clear();
    (*it)->changeSeq = 0;
}

void Dataset::commitUpdates()
{
    checkActive();
    checkBrowseMode();
    // A visible row is not a deleted one, so markCommitted does not destroy it and the pointer
    // remains usable for rebuild.
    const Row* keep = cur_ >= 0 ? view_[cur_] : nullptr;
    for (const Row* r : pendingRows()) markCommitted(r);
    rebuild(keep);
}

// Takes back a pending change. An inserted row is destroyed, so the reference must not be used
// afterwards; a modified or deleted one gets its original values back and is calculated anew.
void Dataset::revertRow(Row& row)
{
    if (row.status == UpdateStatus::Inserted) {
        rows_.erase(std::find_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r.get() == &row; }));
        return;
    }
    if (!row.original.empty()) row.values = std::move(row.original);
    row.original.clear();
    row.status = UpdateStatus::Unmodified;
    row.changeSeq = 0;
    computeCalc(row.values);
}

void Dataset::cancelUpdates()
{
    if (!active()) return;
    cancel();
    const Row* keep = cur_ >= 0 ? view_[cur_] : nullptr;
    if (keep && keep->status == UpdateStatus::Inserted) keep = nullptr;
    // Collected first, because revertRow can erase from rows_ and would upset a loop running over
    // it.
    std::vector<Row*> pending;
    for (auto& r : rows_)
        if (r->status != UpdateStatus::Unmodified) pending.push_back(r.get());
    for (Row* r : pending) revertRow(*r);
    rebuild(keep);
    notify(Notice::Data);
}

void Dataset::commitRecord()
{
    checkActive();
    checkBrowseMode();
    if (cur_ < 0) return;
    Row* row = view_[cur_];
    markCommitted(row);
    rebuild(row);
}

void Dataset::revertRecord()
{
    checkActive();
    cancel();
    if (cur_ < 0) return;
    Row* row = view_[cur_];
    const int at = cur_;
    revertRow(*row);
    // revertRow may have destroyed the row, so the view is emptied before rebuild can take a
    // pointer from it. The cursor then goes by position: if the last of 5 rows is gone, 4 becomes
    // 3.
    view_.clear();
    cur_ = at;
    rebuild();
    notify(Notice::Data);
}

// Compares contents, whereas modified_ records that an assignment took place: setting a field to
// the value it already had gives false here. In a new row a data field with a default already
// counts as a change.
bool Dataset::rowChanged() const
{
    if (state_ == DatasetState::Insert) {
        for (const auto& f : fields_)
            if (f->kind() == FieldKind::Data && !isNull(buffer_[f->slot_])) return true;
        return false;
    }
    if (state_ != DatasetState::Edit) return false;
    for (const auto& f : fields_) {
        if (f->kind() != FieldKind::Data) continue;
        const QVariant now = buffer_[f->slot_];
        const QVariant before = editRow_->status == UpdateStatus::Inserted ? QVariant() : editRow_->old(f->slot_);
        // Blobs are compared byte by byte and other values by their text. The null test is
        // separate, so that an empty value still differs from a null.
        if (f->isBlob()) {
            if (isNull(now) != isNull(before) || now.toByteArray() != before.toByteArray()) return true;
        } else if (textOf(now) != textOf(before) || isNull(now) != isNull(before)) {
            return true;
        }
    }
    return false;
}

void Dataset::refresh()
{
    checkActive();
    checkBrowseMode();
    if (updatesPending()) throw Error(QStringLiteral("Grave ou cancele as alterações de %1 antes de atualizá-lo").arg(objectName()));
    // Back to the same row by its key when the fields say which is the key, else by position.
    std::vector<Field*> keys;
    for (auto& f : fields_)
        if (f->kind() == FieldKind::Data && f->providerFlags.key) keys.push_back(f.get());
    QVariantList keyValues;
    // Read before clearRows, while the current row still exists.
    for (Field* f : keys) keyValues << f->value();
    const int position = cur_;
    // Keeps controls from reading the dataset while its rows are gone; the notices are made up for
    // by enableControls.
    disableControls();
    try {
        clearRows();
        closeCursor();
        beginFieldDefs();
        openCursor();
        if (defining_) endFieldDefs();
        for (auto& r : rows_) computeCalc(r->values);
        rebuild();
        int at = -1;
        if (!keys.empty())
            for (size_t i = 0; i < view_.size() && at < 0; ++i)
                if (matches(view_[i]->values, keys, keyValues, {})) at = static_cast<int>(i);
        // Without a key match the old position is used, limited to the new rows: from position 7
        // with 5 rows left it is 4. If there was no current row, the first one is taken.
        if (at < 0) at = std::min(position, static_cast<int>(view_.size()) - 1);
        cur_ = view_.empty() ? -1 : std::max(at, 0);
        bof_ = cur_ <= 0;
        eof_ = view_.empty();
    } catch (...) {
        // Balances the disableControls above, or the controls would stay silent after a failed
        // refresh.
        enableControls();
        throw;
    }
    enableControls();
}

// --- data sources

void Dataset::disableControls() { ++disabled_; }

// Calls nest: after two calls of disableControls the second enableControls sends the signals, and
// then just if a notice was held back. A surplus call has no effect.
void Dataset::enableControls()
{
    if (disabled_ > 0 && --disabled_ == 0 && pendingNotice_) {
        pendingNotice_ = false;
        notify(Notice::State);
        notify(Notice::Data);
    }
}

void Dataset::notifyDataChanged() { notify(Notice::Data); }

void Dataset::notify(Notice notice, Field* field)
{
    if (disabled_ > 0) {
        // The held-back notices are not queued. One flag stands for them, and enableControls
        // answers with a State and a Data notice, which make the controls read everything again.
        pendingNotice_ = true;
        return;
    }
    // A copy: a handler may attach or detach sources.
    const std::vector<DataSource*> sources = sources_;
    for (DataSource* s : sources) {
        if (!s->enabled) continue;
        switch (notice) {
        case Notice::Data: emit s->dataChanged(); break;
        case Notice::Record: emit s->recordChanged(field); break;
        case Notice::State: emit s->stateChanged(); break;
        case Notice::UpdateData: emit s->updateData(); break;
        }
    }
}

// Walks the dataset with its own cursor, so an edit in progress is posted or cancelled, scroll
// events fire, and the cursor ends on the first row. Rows hidden by a filter are not included.
double sumOf(Dataset& dataset, const QString& field)
{
    double total = 0;
    for (dataset.first(); !dataset.eof(); dataset.next()) total += valueOrZero(dataset.field(field).value());
    dataset.first();
    return total;
}

} // namespace tulva::platform
