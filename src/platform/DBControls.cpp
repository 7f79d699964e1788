// The data-aware controls.
#include "platform/DBControls.h"

#include "platform/Abort.h"
#include "platform/EditMask.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Uncaught.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTextCursor>

#include <cmath>

namespace tulva::platform {

namespace {

// Gives the focus back to a control whose exit was refused, once the focus change under way
// has finished.
void keepFocus(QWidget* w)
{
    // The call waits in the event queue, so the widget is held through a pointer that reads null
    // if it is deleted before the queue runs.
    QPointer<QWidget> guard(w);
    QMetaObject::invokeMethod(w, [guard] { if (guard) guard->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// DataAware

DataAware::DataAware(QWidget* self) : self_(self) {}

// The connected lambdas capture this object, so they are cut off here, before a later signal from
// the source could call into a destroyed DataAware.
DataAware::~DataAware()
{
    if (source_) QObject::disconnect(source_, nullptr, self_, nullptr);
}

// Moves the control from one source to another: the old connections go first, or both sources
// would drive it, and reload then shows the new source's value. Passing the current source again
// does nothing, which avoids connecting each signal twice. A null source leaves the control
// unbound and loads it with no field.
void DataAware::setDataSource(DataSource* source)
{
    if (source_ == source) return;
    if (source_) QObject::disconnect(source_, nullptr, self_, nullptr);
    source_ = source;
    if (source_) {
        QObject::connect(source_, &DataSource::dataChanged, self_, [this] { reload(); });
        QObject::connect(source_, &DataSource::recordChanged, self_, [this](Field* f) { recordChanged(f); });
        // The typed value reaches the field before the row is posted.
        QObject::connect(source_, &DataSource::updateData, self_, [this] { updateRecord(); });
    }
    reload();
}

// Source and field name may be set in either order: until both are there field() gives null, and
// each setter reloads.
void DataAware::setDataField(const QString& name)
{
    field_ = name;
    reload();
}

// The field is looked up by name on each call and not kept, so closing the dataset or changing its
// fields leaves no stale pointer here. Null means unbound, closed or no such field, and callers
// have to check for it.
Field* DataAware::field() const
{
    if (!source_ || field_.isEmpty()) return nullptr;
    Dataset* ds = source_->dataset();
    if (!ds || !ds->active()) return nullptr;
    return ds->findField(field_);
}

// Shows the field's current value and drops whatever was typed and not yet stored. While loading_
// is set, change signals raised by loadValue are not taken for user input; it is reset on an
// exception too, since edited() would otherwise ignore the user from then on.
void DataAware::reload()
{
    if (entering_) return;
    loading_ = true;
    try {
        loadValue(field());
    } catch (...) {
        loading_ = false;
        throw;
    }
    loading_ = false;
    modified_ = false;
}

// A null field stands for the whole record; a change to some other field is ignored, which keeps
// text being typed here.
void DataAware::recordChanged(Field* f)
{
    // The field changed by the program (or by this control's own store) is shown as it now is.
    if (!f || f == field()) reload();
}

// Called after the user has changed the control. It puts the dataset in edit mode if needed and
// marks the value as modified, but does not store it; updateRecord does that later. False means
// the change did not count, and in the refused cases the field's own value is already back on
// screen.
bool DataAware::edited()
{
    if (loading_) return false;
    if (!source_ || field_.isEmpty()) return false; // not bound: a plain control
    Field* f = field();
    // Only a writable data field of an enabled source accepts input; for anything else the reload
    // below undoes the keystroke.
    const bool refused = !f || f->readOnly || f->kind() != FieldKind::Data || !source_->enabled;
    if (refused) {
        reload();
        return false;
    }
    const DatasetState state = source_->state();
    if (state != DatasetState::Edit && state != DatasetState::Insert) {
        if (!source_->autoEdit) {
            reload();
            return false;
        }
        // Entering edit may show the row afresh (an empty dataset inserts one); what the user
        // has just typed must survive it.
        entering_ = true;
        try {
            // Reloads triggered from inside this call return at once because of entering_, so the
            // typed text is still in the control when the call ends.
            source_->edit();
        } catch (...) {
            // The flag has to be cleared before reload, which does nothing while it is set.
            entering_ = false;
            reload();
            ReportUncaught(std::current_exception());
            return false;
        }
        entering_ = false;
    }
    modified_ = true;
    // The handler runs before the value is stored, so it finds the new value in the control and
    // the old one in the field.
    if (onChange) Guarded([&] { onChange(*self_); });
    return true;
}

// For controls where one click is a complete choice: the value goes to the field at once instead
// of waiting for the exit or the post. If edited() refuses, nothing is stored.
void DataAware::chosen()
{
    if (!edited()) return;
    Guarded([&] { updateRecord(); });
}

// Writes the pending value to the field. It runs on the source's updateData, on exit and after a
// choice, and does nothing unless modified_ is set, so just passing through a control never
// rewrites its field.
void DataAware::updateRecord()
{
    if (!modified_) return;
    Field* f = field();
    if (!f) {
        modified_ = false;
        return;
    }
    const DatasetState state = source_->state();
    // The edit ended in the meantime, for example by a cancel, so the pending value has no row to
    // go to and is dropped.
    if (state != DatasetState::Edit && state != DatasetState::Insert) {
        modified_ = false;
        return;
    }
    storeValue(*f); // throws when the field refuses the value; the control keeps what was typed
    modified_ = false;
}

// The value is stored before the handler runs, so onExit can read it from the field. If the store
// throws, onExit is not called and the exception reaches the caller.
void DataAware::runExit()
{
    updateRecord();
    if (!onExit) return;
    // A handler that saves the window's row reaches this control's exit again, through the
    // save's own exit step for the focused control: that nested run only stores the value, as
    // the handler is already running (running it again would recurse without end).
    static QList<const DataAware*> emCurso;
    if (emCurso.contains(this)) return;
    emCurso.append(this);
    const auto fim = qScopeGuard([this] { emCurso.removeOne(this); });
    onExit(*self_);
}

void DataAware::entered()
{
    // The focus coming back after a refused exit never really left: no second enter.
    if (std::exchange(returning_, false)) return;
    if (onEnter) Guarded([&] { onEnter(*self_); });
}

// Runs the exit steps when the focus really moves to another control. If the store or the handler
// fails, the focus is brought back, and returning_ tells entered() to skip onEnter for that
// return.
void DataAware::left(Qt::FocusReason reason)
{
    // Switching windows or opening a popup does not count as leaving the control. exiting_ stops a
    // focus change made by the exit handler itself from starting a second exit.
    if (exiting_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    exiting_ = true;
    const bool ok = Guarded([&] { runExit(); });
    exiting_ = false;
    if (!ok) {
        returning_ = true;
        keepFocus(self_);
    }
}

// Climbs from the focused widget through its parents, because the focus may sit in an inner
// widget, such as a radio button inside a DBRadioGroup. Null when no data control encloses it.
DataAware* focusedDataControl()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* d = dynamic_cast<DataAware*>(w)) return d;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// DBEdit

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), DataAware(this)
{
    // textEdited is emitted for typing and not for setText, so loading a value does not come back
    // here as an edit.
    connect(this, &QLineEdit::textEdited, this, [this] { edited(); });
}

namespace {

bool campoNumerico(const Field& f)
{
    switch (f.type()) {
    case FieldType::Integer: case FieldType::LargeInt: case FieldType::Float: case FieldType::Numeric:
    case FieldType::Currency: return true;
    default: return false;
    }
}

} // namespace

// Takes the mask from the field first, since setText is shaped by the mask in force. The mask is
// set again only when it differs from the last one.
void DBEdit::loadValue(Field* f)
{
    const QString mascara = f ? f->editMask : QString();
    if (mascara != editMask_) {
        editMask_ = mascara;
        setInputMask(EditMask(mascara).inputMask());
    }
    QString texto = !f ? QString() : showsDisplayText && isReadOnly() ? f->displayText() : f->asString();
    // A number edited through a mask is written as its display format writes it ("000000123"
    // for "000000000"), the places the mask fills.
    if (f && !editMask_.isEmpty() && campoNumerico(*f) && !f->displayFormat.isEmpty()) texto = f->displayText();
    setText(texto);
    if (!editMask_.isEmpty()) return; // the mask gives the length
    const int tamanho = f && f->type() == FieldType::String && f->size() > 0 ? f->size() : 32767;
    // The smaller limit wins: maxChars 10 on a 40-character field allows 10, and maxChars 0 leaves
    // the field's own 40. Fields that are not text, or have no size, get 32767, the line edit's
    // own default.
    setMaxLength(maxChars > 0 ? qMin(maxChars, tamanho) : tamanho);
}

// An incomplete masked text throws before the field is touched, so the field keeps its old value
// and the text stays marked as modified. Empty input clears the field instead of storing an empty
// string.
void DBEdit::storeValue(Field& f)
{
    if (!editMask_.isEmpty()) {
        const EditMask mascara(editMask_);
        const QString mostrado = displayText();
        if (!mascara.acceptable(mostrado))
            throw Error(QStringLiteral("Valor incompleto para o campo %1: preencha todas as posições de \"%2\".")
                            .arg(f.displayLabel.isEmpty() ? f.name() : f.displayLabel, mostrado));
        // A number takes only what was typed: the mask's literals make no number.
        const QString valor = campoNumerico(f) ? mascara.typed(mostrado) : mascara.value(mostrado);
        if (valor.isEmpty()) f.clear();
        else f.setAsString(valor);
        return;
    }
    if (text().isEmpty()) f.clear();
    else f.setAsString(text());
}

void DBEdit::focusInEvent(QFocusEvent* e) { QLineEdit::focusInEvent(e); entered(); }
void DBEdit::focusOutEvent(QFocusEvent* e) { QLineEdit::focusOutEvent(e); left(e->reason()); }

// ---------------------------------------------------------------------------------------------
// DBMemo

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), DataAware(this)
{
    // textChanged also fires when the program sets the text, hence the loading() checks. limitText
    // compares with the length before this change, so length_ is updated only after it.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading()) limitText();
        length_ = toPlainText().size();
        if (!loading()) edited();
    });
}

// With maxChars 10 and 8 characters present, pasting 5 at position 3 gives 13 characters and the
// cursor at 8; the excess of 3 is cut from positions 5 to 8, leaving the first 2 pasted ones.
void DBMemo::limitText()
{
    // What an edit added past the limit goes, just before the cursor where it went in; a text
    // already longer than the limit keeps what it had.
    const int tamanho = toPlainText().size();
    // Text that did not grow is left alone, so an overlong value can still be shortened step by
    // step.
    if (maxChars <= 0 || tamanho <= maxChars || tamanho <= length_) return;
    // For a text that was already 12 long with a limit of 10, one typed character gives an excess
    // of 1, not 3.
    const int excesso = tamanho - std::max(maxChars, length_);
    QTextCursor c = textCursor();
    // With fewer characters before the cursor than must go, the cut is made at the end of the
    // text.
    const int fim = c.position() >= excesso ? c.position() : tamanho;
    c.setPosition(fim - excesso);
    c.setPosition(fim, QTextCursor::KeepAnchor);
    // Without the blocker, removing the excess would emit textChanged and enter this code again.
    const QSignalBlocker bloqueio(this);
    c.removeSelectedText();
    setTextCursor(c);
}

void DBMemo::loadValue(Field* f) { setPlainText(f ? f->asString() : QString()); }

void DBMemo::storeValue(Field& f)
{
    if (toPlainText().isEmpty()) f.clear();
    else f.setAsString(toPlainText());
}

void DBMemo::focusInEvent(QFocusEvent* e) { QPlainTextEdit::focusInEvent(e); entered(); }
void DBMemo::focusOutEvent(QFocusEvent* e) { QPlainTextEdit::focusOutEvent(e); left(e->reason()); }

// ---------------------------------------------------------------------------------------------
// DBComboBox

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), DataAware(this)
{
    connect(this, &QComboBox::activated, this, [this] { chosen(); });
    // The line edit's modified flag tells typing from text set by code. Typed text waits for the
    // exit or the post, while a picked item is stored at once by chosen().
    connect(this, &QComboBox::editTextChanged, this, [this] { if (!loading() && lineEdit() && lineEdit()->isModified()) edited(); });
}

void DBComboBox::loadValue(Field* f)
{
    const QString text = f ? f->asString() : QString();
    const int at = findText(text);
    // An editable combo can show a value missing from its list; a fixed one shows no selection
    // then, as findText gives -1.
    if (isEditable()) setEditText(text);
    else setCurrentIndex(at);
    if (lineEdit()) lineEdit()->setModified(false);
}

void DBComboBox::storeValue(Field& f)
{
    if (currentText().isEmpty()) f.clear();
    else f.setAsString(currentText());
}

void DBComboBox::focusInEvent(QFocusEvent* e) { QComboBox::focusInEvent(e); entered(); }

void DBComboBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    left(e->reason());
}

// ---------------------------------------------------------------------------------------------
// DBLookupComboBox

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : QComboBox(parent), DataAware(this)
{
    connect(this, &QComboBox::activated, this, [this] { chosen(); });
}

// The list is filled before reload, because loadValue searches the items for the field's key. The
// same order applies each time the list's data changes.
void DBLookupComboBox::setListSource(DataSource* source)
{
    if (list_) disconnect(list_, nullptr, this, nullptr);
    list_ = source;
    if (list_) connect(list_, &DataSource::dataChanged, this, [this] { fillList(); reload(); });
    fillList();
    reload();
}

// Rebuilds the items, each with the display text as caption and the key as its data. Without an
// open dataset or the named fields the list stays empty. The selection is lost, so callers reload
// afterwards.
void DBLookupComboBox::fillList()
{
    blockSignals(true);
    QComboBox::clear();
    Dataset* ds = list_ ? list_->dataset() : nullptr;
    Field* key = ds && ds->active() ? ds->findField(keyField) : nullptr;
    Field* shown = ds && ds->active() ? ds->findField(listField.isEmpty() ? keyField : listField) : nullptr;
    if (key && shown)
        for (int i = 0; i < ds->recordCount(); ++i)
            addItem(shown->displayText(ds->valueAt(i, *shown)), ds->valueAt(i, *key));
    // Qt selects the first item added to an empty combo by itself; this removes that selection,
    // which would show a key the record does not hold.
    setCurrentIndex(-1);
    blockSignals(false);
}

QVariant DBLookupComboBox::keyValue() const { return currentIndex() < 0 ? QVariant() : itemData(currentIndex()); }

void DBLookupComboBox::loadValue(Field* f)
{
    int at = -1;
    if (f && !f->isNull()) {
        const QString key = f->asString();
        // Keys are compared as text, so a key held under another integer type still matches. With
        // duplicate keys the first row wins, and a key not in the list shows blank.
        for (int i = 0; i < count() && at < 0; ++i)
            if (textOf(itemData(i)) == key) at = i;
    }
    setCurrentIndex(at);
}

void DBLookupComboBox::storeValue(Field& f) { f.setValue(keyValue()); }

void DBLookupComboBox::focusInEvent(QFocusEvent* e) { QComboBox::focusInEvent(e); entered(); }

void DBLookupComboBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    left(e->reason());
}

// ---------------------------------------------------------------------------------------------
// DBDateEdit

DBDateEdit::DBDateEdit(QWidget* parent) : QDateEdit(parent), DataAware(this)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    // The smallest date stands for "no date" and shows blank.
    setMinimumDate(QDate(1752, 9, 14));
    setSpecialValueText(QStringLiteral(" "));
    setDate(minimumDate());
    // Connected after the initial setDate, so construction is not taken for an edit. dateChanged
    // also fires for dates set by code, hence the loading() check.
    connect(this, &QDateEdit::dateChanged, this, [this] { if (!loading()) edited(); });
}

// Outside a load this goes through dateChanged and so counts as an edit of the field.
void DBDateEdit::clear() { setDate(minimumDate()); }

void DBDateEdit::loadValue(Field* f)
{
    const QDate d = f && !f->isNull() ? f->asDate() : QDate();
    // A null or invalid date is shown as the minimum date, which storeValue writes back as null.
    setDate(d.isValid() ? d : minimumDate());
}

void DBDateEdit::storeValue(Field& f)
{
    if (isBlank()) f.clear();
    else f.setAsDate(date());
}

void DBDateEdit::keyPressEvent(QKeyEvent* e)
{
    // Delete or Backspace over the whole text blanks the date (the spin box would only clear a
    // section and keep the rest).
    if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && !isReadOnly()
        && (lineEdit()->selectedText() == lineEdit()->text() || isBlank())) {
        clear();
        return;
    }
    QDateEdit::keyPressEvent(e);
}

void DBDateEdit::focusInEvent(QFocusEvent* e) { QDateEdit::focusInEvent(e); entered(); }

void DBDateEdit::focusOutEvent(QFocusEvent* e)
{
    QDateEdit::focusOutEvent(e);
    left(e->reason());
}

// ---------------------------------------------------------------------------------------------
// DBCheckBox

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent), DataAware(this)
{
    // clicked is not emitted by setChecked, so loading a value does not store it again.
    connect(this, &QCheckBox::clicked, this, [this] { chosen(); });
}

void DBCheckBox::loadValue(Field* f)
{
    bool on = false;
    if (f && !f->isNull()) {
        const QVariant v = f->value();
        // A boolean is compared with valueChecked and not taken as it stands: if valueChecked is
        // false, a false field shows a checked box. Other types compare as text without regard to
        // case, so "s" matches "S"; null is unchecked.
        if (v.typeId() == QMetaType::Bool) on = v.toBool() == valueChecked.toBool();
        else on = textOf(v).compare(textOf(valueChecked), Qt::CaseInsensitive) == 0;
    }
    setChecked(on);
}

void DBCheckBox::storeValue(Field& f) { f.setValue(isChecked() ? valueChecked : valueUnchecked); }

void DBCheckBox::focusInEvent(QFocusEvent* e) { QCheckBox::focusInEvent(e); entered(); }
void DBCheckBox::focusOutEvent(QFocusEvent* e) { QCheckBox::focusOutEvent(e); left(e->reason()); }

// ---------------------------------------------------------------------------------------------
// DBRadioGroup

DBRadioGroup::DBRadioGroup(QWidget* parent) : QGroupBox(parent), DataAware(this), group_(new QButtonGroup(this))
{
    new QGridLayout(this);
    connect(group_, &QButtonGroup::idClicked, this, [this] { chosen(); });
}

// Replaces the buttons and gives each its caption's index as id; place, loadValue and storeValue
// rely on that id. The reload at the end checks the button that fits the current record.
void DBRadioGroup::setItems(const QStringList& captions, const QStringList& values)
{
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    items_ = captions;
    values_ = values;
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], this);
        group_->addButton(b, i);
    }
    place();
    reload();
}

void DBRadioGroup::setColumns(int columns)
{
    // At least one column is kept, since place() divides by this number.
    columns_ = qMax(1, columns);
    place();
}

// Fills column by column, with the row count rounded up. Five buttons in two columns give (5 + 2 -
// 1) / 2 = 3 rows, so button 3 goes to row 0 of column 1.
void DBRadioGroup::place()
{
    auto* grade = static_cast<QGridLayout*>(layout());
    const auto botoes = group_->buttons();
    const int linhas = qMax(1, int((botoes.size() + columns_ - 1) / columns_));
    for (QAbstractButton* b : botoes) {
        grade->removeWidget(b);
        const int i = group_->id(b);
        grade->addWidget(b, i % linhas, i / linhas);
    }
}

QString DBRadioGroup::valueOf(int index) const
{
    if (index < 0) return {};
    // The value list may be shorter than the captions: with three captions and two values, the
    // third button stores its own caption.
    return index < values_.size() ? values_[index] : items_.value(index);
}

int DBRadioGroup::itemIndex() const { return group_->checkedId(); }

void DBRadioGroup::setItemIndex(int index)
{
    // click() follows the same path as the user's choice, so the value is also stored. An index
    // without a button changes nothing.
    if (QAbstractButton* b = group_->button(index)) b->click();
}

void DBRadioGroup::loadValue(Field* f)
{
    int at = -1;
    if (f && !f->isNull()) {
        const QString v = f->asString();
        for (int i = 0; i < items_.size() && at < 0; ++i)
            if (valueOf(i) == v) at = i;
    }
    // An exclusive group cannot show "none" while a button is checked.
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons()) b->setChecked(group_->id(b) == at);
    group_->setExclusive(true);
}

void DBRadioGroup::storeValue(Field& f)
{
    const int at = itemIndex();
    if (at < 0) f.clear();
    else f.setAsString(valueOf(at));
}

// ---------------------------------------------------------------------------------------------
// TNumEdit

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent), DataAware(this)
{
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, [this] { edited(); });
}

// Blank text, or text equal to the control's object name, counts as 0. Other text that is no
// number throws, which makes storeValue refuse it.
double TNumEdit::Value() const
{
    const QString t = text().trimmed();
    if (t.isEmpty() || t == objectName()) return 0;
    const auto d = parseTypedDecimal(t);
    if (!d) throw Error(QStringLiteral("'%1' não é um valor numérico válido").arg(t));
    return *d;
}

// Rounds to Decimals places and writes a comma before the decimals, with dots between thousands if
// ShowSeparator is set: 1234567.891 with 2 decimals becomes "1.234.567,89". As it uses setText,
// the control is not marked as modified.
void TNumEdit::setValue(double value)
{
    QString t = QString::number(value, 'f', qMax(0, Decimals));
    QString whole = t.section(u'.', 0, 0);
    const QString fraction = Decimals > 0 ? t.section(u'.', 1, 1) : QString();
    const bool negative = whole.startsWith(u'-');
    // The sign is taken off before grouping, or "-123" would count as four characters and get a
    // dot after the sign.
    if (negative) whole.remove(0, 1);
    if (ShowSeparator)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, u'.');
    setText((negative ? QStringLiteral("-") : QString()) + whole + (Decimals > 0 ? u',' + fraction : QString()));
}

void TNumEdit::loadValue(Field* f)
{
    if (!f) return; // unbound, it keeps what the program wrote into it
    if (f->isNull()) setText(QString());
    else setValue(f->asFloat());
}

void TNumEdit::storeValue(Field& f)
{
    if (text().trimmed().isEmpty()) f.clear();
    else f.setAsFloat(Value());
}

void TNumEdit::focusInEvent(QFocusEvent* e) { QLineEdit::focusInEvent(e); entered(); }

void TNumEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // Equal limits turn the range check off. It runs before left(), so a handler that corrects the
    // text changes what is then stored.
    if (MaxValue > MinValue && OnOutOfRange) {
        bool outside = false;
        try {
            const double v = Value();
            // Text that is no number raises no range event; a pending one is refused when left()
            // tries to store it.
            outside = v < MinValue || v > MaxValue;
        } catch (const std::exception&) {
        }
        if (outside) Guarded([&] { OnOutOfRange(*this); });
    }
    left(e->reason());
}

// ---------------------------------------------------------------------------------------------
// DBText

DBText::DBText(QWidget* parent) : QLabel(parent), DataAware(this) {}

void DBText::loadValue(Field* f) { setText(f ? f->displayText() : QString()); }

} // namespace tulva::platform
